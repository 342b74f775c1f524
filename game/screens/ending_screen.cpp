// State 12, the ending screen (stand-in): the closing picture until Esc.
#include "game/screens/ending_screen.h"

#include "game/screens/screen_drawing.h"
#include "game/shell/state_machine.h"

namespace qm {

void endingProc(Game& game, int /*lag*/) {
    drawBackdrop(game, game.perslist, "terminat");
    drawScreenText(game, 0, "The end - Esc: main menu");
    if (game.input.escPressed) {
        frontEndReset(game);
        switchState(game, 3);
        game.input.escPressed = false;
    }
}

}  // namespace qm
