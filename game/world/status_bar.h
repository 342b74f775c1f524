// The status bar under the playfield: its picture, the pause sign and the counters of bombs, infotrons, time and lives.
#pragma once

#include "game/world/world.h"
#include "platform/picture_list.h"
#include "platform/surface.h"

namespace qm {

// Draws "status" at (0, 401), "pause" at (258, 216) while paused, then the counters. A counter
// shows two digits; values above 99 show as 99 (the clock as 99:59) and values below 0 as 00.
void drawStatusBar(Surface& surface, const World& world, const PictureList& pers, bool paused);

}  // namespace qm
