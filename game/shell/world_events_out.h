// Turns what a world step reported into service calls: sounds played and messages shown.
#pragma once

#include "game/world/world_events.h"

namespace qm {

struct Game;

void applyWorldEvents(Game& game, const WorldEvents& events);

}  // namespace qm
