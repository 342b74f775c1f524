// Moving enemies: crawlers that turn on the spot and sparks that turn at once, both following walls.
#pragma once

#include "game/world/play_context.h"

namespace qm {

// Gives every enemy in the list its turn for this frame, in list order.
void updateEnemies(PlayContext& ctx, int dt);

}  // namespace qm
