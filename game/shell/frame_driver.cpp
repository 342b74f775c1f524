// The frame driver: a frame's input, the screen, the overlays; and the window's surface and focus handlers.
#include "game/shell/frame_driver.h"

#include <string>
#include <vector>

#include "game/game.h"
#include "game/shell/input_handlers.h"
#include "game/shell/messages.h"
#include "game/shell/screen_table.h"
#include "game/shell/settings_files.h"
#include "game/shell/state_machine.h"

namespace qm {

namespace {

constexpr int kCheatBannerMs = 1000;

void drawOverlays(Game& game, int lag) {
    Surface& surface = game.services.surface;
    InputFlags& in = game.state.input;
    if (in.showFps) {
        surface.textOut(0, 0, "FPS: " + std::to_string(game.services.frameTimer.frameRate()), FontSpec{"Arial", 12},
                        rgb(255, 255, 255));
    }
    drawMessages(game);
    if (in.cheatMode && in.cheatBannerMs < kCheatBannerMs) {
        in.cheatBannerMs += lag;
        if (const PictureItem* banner = game.services.perslist.find("chatenabled")) surface.draw(*banner, 0, 266, 10);
    }
}

// A start-up notice that has left the queue after its whole time on screen has been read: the
// resets no longer bring it back.
void forgetReadNotices(Game& game) {
    if (!game.state.shell.startupNoticesDue) return;
    const Messages& m = game.state.messages;
    std::erase_if(game.state.shell.startupNotices, [&m](int number) {
        for (int i = 0; i < m.queueLength; ++i)
            if (m.msgQueue[i].number == number) return false;
        return true;
    });
}

// The input this frame takes: what waited behind a typed character first, then what came since.
// The main menu reads one typed character a frame (a name being typed): there, from the second
// character on (from the first, while an earlier one is still unread) the input waits. Elsewhere
// every character acts as it comes.
FrameInput inputForNow(Game& game, const FrameInput& input) {
    InputFlags& in = game.state.input;
    FrameInput now = std::move(in.waitingInput);
    now.events.insert(now.events.end(), input.events.begin(), input.events.end());
    in.waitingInput.clear();
    if (game.state.shell.screen == ScreenId::MainMenu) in.waitingInput = holdBackCharacters(now, in.lastChar == 0 ? 1 : 0);
    return now;
}

}  // namespace

void runFrame(Game& game, const FrameInput& input, int lag) {
    const FrameInputSplit split = splitForFrame(inputForNow(game, input));
    for (const InputEvent& event : split.beforeFrame) applyEvent(game, event);
    const bool drawable = game.services.window.surfaceReady();
    if (drawable) {
        ageMessages(game.state.messages, lag);
        forgetReadNotices(game);
        if (game.state.shell.stateProc) game.state.shell.stateProc(game, lag);
        savePlayerFilesOnChange(game);
        drawOverlays(game, lag);
    }
    for (const InputEvent& event : split.afterFrame) applyEvent(game, event);
    if (drawable) clearInputEdges(game.state.input);
}

void applyInput(Game& game, const FrameInput& input) {
    for (const InputEvent& event : inputForNow(game, input).events) applyEvent(game, event);
}

void surfaceInitialize(Game& game) {
    frontEndReset(game);
    game.state.shell.timerEnabled = true;
    game.services.window.showPointer(false);
}

void surfaceFinalize(Game& game) {
    game.state.shell.timerEnabled = false;
}

void timerActivate(Game& game) {
    game.services.window.setCaption(kAppTitle);
}

void timerDeactivate(Game& game) {
    game.services.window.setCaption(std::string(kAppTitle) + " [Pause]");
    // No frame runs until focus comes back. A screen with a pause sign shows it at once, drawn
    // over the picture as it stands, so that the pause shows where the caption cannot be seen
    // (full screen); nothing moves and no timer counts.
    if (!game.services.window.surfaceReady() || !game.state.shell.screen) return;
    const ScreenEntry* entry = findScreen(*game.state.shell.screen);
    if (!entry || !entry->drawPaused) return;
    entry->drawPaused(game);
    drawOverlays(game, 0);
}

}  // namespace qm
