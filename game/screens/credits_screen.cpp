// State 7, the credits (stand-in): who made the game, until Esc.
#include "credits_screen.h"

#include "screen_drawing.h"
#include "state_machine.h"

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
