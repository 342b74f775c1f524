// The frame driver and the window's surface, focus and timer handlers.
#include "game/shell/frame_driver.h"

#include <string>

#include "game/shell/messages.h"
#include "game/shell/state_machine.h"

namespace qm {

namespace {

constexpr int kCheatBannerMs = 1000;

}  // namespace

void frameTick(Game& game, int lag) {
    if (!game.window.surfaceReady()) return;
    game.inputDevice.update();
    ageMessages(game.messages, lag);
    if (game.shell.stateProc) game.shell.stateProc(game, lag);
    if (game.input.showFps) {
        game.surface.textOut(0, 0, "FPS: " + std::to_string(game.frameTimer.frameRate()), FontSpec{"Arial", 12},
                             rgb(255, 255, 255));
    }
    drawMessages(game);
    InputFlags& in = game.input;
    if (in.cheatMode && in.cheatBannerMs < kCheatBannerMs) {
        in.cheatBannerMs += lag;
        if (const PictureItem* banner = game.perslist.find("chatenabled")) game.surface.draw(*banner, 0, 266, 10);
    }
}

void surfaceInitialize(Game& game) {
    frontEndReset(game);
    // The first initialise follows window creation: what creation told the player stays on screen.
    for (int number : game.shell.startupNotices) showMessage(game, number);
    game.shell.startupNotices.clear();
    game.shell.timerEnabled = true;
    game.window.showPointer(false);
}

void surfaceFinalize(Game& game) {
    game.shell.timerEnabled = false;
}

void timerActivate(Game& game) {
    game.window.setCaption(kAppTitle);
}

void timerDeactivate(Game& game) {
    game.window.setCaption(std::string(kAppTitle) + " [Pause]");
}

}  // namespace qm
