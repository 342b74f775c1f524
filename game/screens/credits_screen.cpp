// State 7, the credits (stand-in): who made the game, until Esc.
#include "game/screens/credits_screen.h"

#include "game/screens/screen_drawing.h"
#include "game/shell/state_machine.h"

namespace qm {

void creditsProc(Game& game, int /*lag*/) {
    takeButton1(game);
    if (game.input.escPressed) {
        game.input.escPressed = false;
        switchState(game, 1);
    }
    drawBackdrop(game, game.meniulist, "informatii");
    drawScreenText(game, 0, "Credits - Esc: back");
}

}  // namespace qm
