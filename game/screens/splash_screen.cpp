// State 0, the splash screen (stand-in): the opening picture until a key, a click or 7.5 seconds.
#include "game/screens/splash_screen.h"

#include "game/screens/screen_drawing.h"
#include "game/shell/state_machine.h"

namespace qm {

void splashProc(Game& game, int lag) {
    if (game.input.escPressed) {
        game.input.escPressed = false;
        switchState(game, 1);
    }
    if (takeButton1(game)) switchState(game, 1);
    drawBackdrop(game, game.meniulist, "vantrel");
    drawScreenText(game, 0, "Splash screen - Enter, click or Esc: title menu");
    game.splash.splashMs += lag;
    if (game.splash.splashMs > 7500) switchState(game, 1);
}

}  // namespace qm
