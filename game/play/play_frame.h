// One whole playing frame as the playing screen runs it: the world's advance unless paused, the tile animation, then the ending tests.
#pragma once

#include <functional>

#include "game/play/play_step.h"
#include "game/world/tile_animation.h"

namespace qm {

// What a playing frame reported: the advance's events (none while paused) and the ending tests'.
struct PlayFrameEvents {
    bool advanced = false;  // the world was advanced (the game was not paused)
    WorldEvents advance;
    WorldEvents endings;
};

// Runs one playing frame of dt milliseconds on plain values, in the playing screen's order:
// advanceWorld unless `requests.paused`, then the animation of the grid's tiles (which the
// playfield's drawing runs every frame, paused or not), then checkEndings. `beforeEndings`, when
// given, runs between the tile animation and the ending tests with the advance's events: the
// playing screen draws there. The game and the level analyser both step play through here, so the
// two cannot drift apart.
PlayFrameEvents playFrame(World& world, PlayerState& player, Random& random, const PlayerControls& controls,
                          EndingRequests& requests, const PlaySettings& settings, const AnimTables& anim, int dt,
                          const std::function<void(const PlayFrameEvents&)>& beforeEndings = nullptr);

}  // namespace qm
