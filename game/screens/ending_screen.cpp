// Screen 12, the ending screen (stand-in): the closing picture until Esc.
#include "game/screens/ending_screen.h"

#include "game/game.h"
#include "game/screens/screen_drawing.h"
#include "game/shell/state_machine.h"

namespace qm {

void endingReset(Game& game) { game.state.ending = EndingState{}; }

void endingProc(Game& game, int /*lag*/) {
    drawBackdrop(game, game.services.perslist, "terminat");
    drawScreenText(game, 0, "The end - Esc: main menu");
    if (game.state.input.escPressed) {
        frontEndReset(game);
        switchState(game, ScreenId::MainMenu);
    }
}

}  // namespace qm
