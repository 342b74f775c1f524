// Falling, rolling and pushed objects: balls, infotrons and charges moving one cell at a time.
#pragma once

#include "game/world/play_context.h"

namespace qm {

// Starts the moves the grid and this frame's push flags allow, moves every object, crushes
// what lies under a falling one, and writes the objects that arrived back into the grid.
void updateMovingObjects(PlayContext& ctx, int dt);

}  // namespace qm
