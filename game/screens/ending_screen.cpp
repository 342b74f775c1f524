// Screen 12, the ending screen: a full-screen picture and a second one rising from the bottom.
#include "game/screens/ending_screen.h"

#include "game/game.h"
#include "game/screens/picture_drawing.h"
#include "game/shell/state_machine.h"

namespace qm {

namespace {

constexpr double kRisePerMs = 0.05;
constexpr double kRestY = 200.0;

}  // namespace

void endingReset(Game& game) { game.state.ending.endingTextY = 480.0; }

// Only Esc leaves, back to the main menu; there is no pointer on this screen.
void endingProc(Game& game, int lag) {
    double& y = game.state.ending.endingTextY;
    drawPicture(game, game.services.perslist, "terminat", 0, 0);
    y -= kRisePerMs * lag;
    if (y < kRestY) y = kRestY;
    drawPicture(game, game.services.perslist, "termina", 125, static_cast<int>(y));
    if (game.state.input.escPressed) {
        frontEndReset(game);
        switchState(game, ScreenId::MainMenu);
    }
}

}  // namespace qm
