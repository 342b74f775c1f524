// The screen state machine: switching between the screens of the table, and the front-end reset.
#pragma once

#include "game/shell/screen_id.h"
#include "game/shell/shell_state.h"

namespace qm {

struct Game;

// Stops the frame timer, installs the screen's frame procedure with its entry work and starts
// the timer again. ScreenId::None and numbers without a screen keep the installed procedure.
// The new procedure runs from the next frame.
void switchState(Game& game, ScreenId screen);

// Puts every front-end screen back to its entry values, through each screen's reset in the
// order of the table, and clears the key flags and the message queue.
void frontEndReset(Game& game);

// Screen 1: back to the front end, then the title menu.
void frontEndReturnProc(Game& game, int lag);
// Screen 8: leaves the game by closing the window.
void leaveGameProc(Game& game, int lag);

}  // namespace qm
