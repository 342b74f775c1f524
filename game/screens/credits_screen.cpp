// Screen 7, the credits: a tall picture scrolls up at 50 pixels a second and stops at its end.
#include "game/screens/credits_screen.h"

#include "game/game.h"
#include "game/screens/picture_drawing.h"
#include "game/shell/state_machine.h"

namespace qm {

namespace {

constexpr double kScrollPerMs = 0.05;
constexpr double kCreditsEndY = -1200.0;

}  // namespace

void creditsReset(Game& game) { game.state.credits.creditsY = 480.0; }

void creditsProc(Game& game, int lag) {
    double& y = game.state.credits.creditsY;
    drawMenuPicture(game, "informatii", 0, 0);
    y -= kScrollPerMs * lag;
    if (y < kCreditsEndY) y = kCreditsEndY;
    drawMenuPicture(game, "credits", 250, static_cast<int>(y));
    drawMenuPicture(game, "informatii2", 0, 0);
    // Clicks do nothing here.
    game.state.inputBits.clear(InputBit::Button1);
    if (game.state.input.escPressed) switchState(game, ScreenId::FrontEndReturn);
    drawPointer(game);
}

}  // namespace qm
