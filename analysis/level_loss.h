// Whether a play state is proven lost: out of lives, or by the sound bounds the game keeps beside the world.
#pragma once

#include <optional>
#include <string>

#include "analysis/search_state.h"

namespace qm {

// Why the level can no longer be won from this state, when that is proven; nothing when it may
// still be won. Cheap enough to ask of every state the search visits.
std::optional<std::string> provenLoss(const SearchState& state);

}  // namespace qm
