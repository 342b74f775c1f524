// The frame driver: a frame's input, the screen, the overlays; and the window's surface and focus handlers.
#pragma once

#include "platform/frame_input.h"

namespace qm {

struct Game;

// One frame: applies the frame's input in arrival order (a release of a control pressed in
// the same input waits until after the frame), ages the messages, runs the screen, draws the
// FPS text, the message overlay and the cheat banner, then clears the one-frame key flags. A
// roster or best times that the frame changed are saved before the overlays are drawn.
// While the surface cannot be drawn on, only the input is applied.
void runFrame(Game& game, const FrameInput& input, int lag);

// Input that arrives while no frame can run (the application is inactive): applied at once.
void applyInput(Game& game, const FrameInput& input);

// The drawing surface was (re)created: front-end reset, timer on, pointer hidden. The first
// time, the messages window creation queued are queued again.
void surfaceInitialize(Game& game);
// The drawing surface is going away: timer off.
void surfaceFinalize(Game& game);

// The application gained or lost focus: the caption says so (the timer stops by itself). On
// losing it, a screen with a pause sign is drawn again with the sign showing.
void timerActivate(Game& game);
void timerDeactivate(Game& game);

}  // namespace qm
