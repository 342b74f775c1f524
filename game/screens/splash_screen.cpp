// Screen 0, the splash screen: the opening picture, its jingle after a second, then the title menu.
#include "game/screens/splash_screen.h"

#include "game/game.h"
#include "game/screens/picture_drawing.h"
#include "game/shell/sound_cues.h"
#include "game/shell/state_machine.h"

namespace qm {

namespace {

constexpr double kJingleAtMs = 1000;
constexpr double kSplashEndMs = 7500;

}  // namespace

void splashEnter(Game& game) { game.state.splash.splashMs = 0; }

void splashProc(Game& game, int lag) {
    SplashState& splash = game.state.splash;
    // Esc lets the jingle play on into the title menu; a click or a button-1 key stops it.
    if (game.state.input.escPressed) switchState(game, ScreenId::FrontEndReturn);
    InputBits& bits = game.state.inputBits;
    if (bits.isSet(InputBit::Button1)) {
        switchState(game, ScreenId::FrontEndReturn);
        bits.clear(InputBit::Button1);
        stopSound(game, "vantrel");
    }
    // A switch takes effect from the next frame: this one still draws and still counts.
    drawMenuPicture(game, "vantrel", 0, 0);
    splash.splashMs += lag;
    if (splash.splashMs > kJingleAtMs && !splash.splashSoundPlayed) {
        playSound(game, "vantrel");
        splash.splashSoundPlayed = true;
    }
    if (splash.splashMs > kSplashEndMs) switchState(game, ScreenId::FrontEndReturn);
}

}  // namespace qm
