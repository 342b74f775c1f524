// Screen 7, the credits (stand-in): who made the game, until Esc.
#include "game/screens/credits_screen.h"

#include "game/game.h"
#include "game/screens/screen_drawing.h"
#include "game/shell/state_machine.h"

namespace qm {

void creditsReset(Game& game) { game.state.credits = CreditsState{}; }

void creditsProc(Game& game, int /*lag*/) {
    takeButton1(game);
    if (game.state.input.escPressed) switchState(game, ScreenId::FrontEndReturn);
    drawBackdrop(game, game.services.meniulist, "informatii");
    drawScreenText(game, 0, "Credits - Esc: back");
}

}  // namespace qm
