// The screen state machine: switching between the screens of the table, and the front-end reset.
#include "game/shell/state_machine.h"

#include "game/game.h"
#include "game/shell/messages.h"
#include "game/shell/screen_table.h"

namespace qm {

void switchState(Game& game, ScreenId screen) {
    ShellState& shell = game.state.shell;
    shell.timerEnabled = false;
    if (const ScreenEntry* entry = findScreen(screen)) {
        shell.stateProc = entry->frame;
        shell.screen = screen;
        if (entry->enter) entry->enter(game);
    }
    shell.timerEnabled = true;
}

void frontEndReset(Game& game) {
    for (const ScreenEntry& entry : screenTable())
        if (entry.reset) entry.reset(game);
    InputFlags& in = game.state.input;
    in.spaceHeld = false;
    in.enterPressed = false;
    in.upPressed = false;
    in.downPressed = false;
    clearMessages(game.state.messages);
    // What window creation had to tell the player outlives the resets until it has been read.
    if (game.state.shell.startupNoticesDue)
        for (int number : game.state.shell.startupNotices) showMessage(game, number);
}

void frontEndReturnProc(Game& game, int /*lag*/) {
    game.state.shell.startupNoticesDue = true;
    frontEndReset(game);
    switchState(game, ScreenId::TitleMenu);
}

void leaveGameProc(Game& game, int /*lag*/) {
    game.services.window.closeWindow();
}

}  // namespace qm
