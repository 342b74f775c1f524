// The screen state machine: which procedure runs each frame, switching between screens, and the front-end reset.
#pragma once

#include "game/shell/game.h"

namespace qm {

inline constexpr int kStateCount = 13;  // states 0..12; 4 is no state

// The procedure of state n, or nullptr for 4 and values outside 0..12.
StateProc stateProcedure(int n);

// Stops the frame timer, installs state n's procedure with its entry work (state 0 clears
// splashMs, state 3 clears keyA) and starts the timer again. 4 and unknown values keep the
// installed procedure. The new procedure runs from the next frame.
void switchState(Game& game, int n);

// Puts every front-end screen back to its entry values and empties the message queue.
void frontEndReset(Game& game);

// State 1: back to the front end, then the title menu.
void frontEndReturnProc(Game& game, int lag);
// State 5: starts level selectedLevel and goes to play.
void startLevelProc(Game& game, int lag);
// State 8: leaves the game by closing the window.
void leaveGameProc(Game& game, int lag);

}  // namespace qm
