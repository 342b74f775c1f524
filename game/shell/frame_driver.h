// The frame driver and the window's surface, focus and timer handlers.
#pragma once

#include "game/shell/game.h"

namespace qm {

// One frame: refresh the input bits, age the messages, run the screen, then draw the FPS text,
// the message overlay and the cheat banner. Skipped while the surface cannot be drawn on.
void frameTick(Game& game, int lag);

// The drawing surface was (re)created: front-end reset, timer on, pointer hidden. The first
// time, the messages window creation queued are queued again.
void surfaceInitialize(Game& game);
// The drawing surface is going away: timer off.
void surfaceFinalize(Game& game);

// The application gained or lost focus: the caption says so (the timer stops by itself).
void timerActivate(Game& game);
void timerDeactivate(Game& game);

}  // namespace qm
