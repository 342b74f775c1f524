// One step of the level being played, on plain values: it reports what happened as events.
#pragma once

#include "game/world/world.h"
#include "game/world/world_events.h"

namespace qm {

// What the player asks of the level this frame.
struct WorldRequests {
    bool paused = false;
    bool abort = false;    // Esc
    bool finish = false;   // button 1: the level counts as made (until the level itself runs)
};

// Advances the level's clock unless paused and ends the level when asked to.
WorldEvents stepWorld(World& world, const WorldRequests& requests, int lag);

}  // namespace qm
