// One step of the level being played, on plain values: it reports what happened as events.
#include "game/world/world_step.h"

namespace qm {

WorldEvents stepWorld(World& world, const WorldRequests& requests, int lag) {
    WorldEvents events;
    if (!requests.paused) world.elapsedMs += lag;
    if (requests.abort) {
        world.levelOutcome = LevelOutcome::Aborted;
        events.ended = LevelOutcome::Aborted;
    } else if (requests.finish) {
        world.levelOutcome = LevelOutcome::Made;
        events.ended = LevelOutcome::Made;
    }
    return events;
}

}  // namespace qm
