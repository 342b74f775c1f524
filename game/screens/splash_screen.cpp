// Screen 0, the splash screen (stand-in): the opening picture until a key, a click or 7.5 seconds.
#include "game/screens/splash_screen.h"

#include "game/game.h"
#include "game/screens/screen_drawing.h"
#include "game/shell/state_machine.h"

namespace qm {

void splashEnter(Game& game) { game.state.splash.splashMs = 0; }

void splashProc(Game& game, int lag) {
    if (game.state.input.escPressed) switchState(game, ScreenId::FrontEndReturn);
    if (takeButton1(game)) switchState(game, ScreenId::FrontEndReturn);
    drawBackdrop(game, game.services.meniulist, "vantrel");
    drawScreenText(game, 0, "Splash screen - Enter, click or Esc: title menu");
    game.state.splash.splashMs += lag;
    if (game.state.splash.splashMs > 7500) switchState(game, ScreenId::FrontEndReturn);
}

}  // namespace qm
