// Whether a play state is proven lost: out of lives, or by the sound bounds the game keeps beside the world.
#include "analysis/level_loss.h"

#include "analysis/play_actions.h"
#include "game/world/level_bounds.h"

namespace qm {

std::optional<std::string> provenLoss(const SearchState& state) {
    if (levelWon(state)) return std::nullopt;
    if (playerOutOfLives(state)) return "the player is out of lives";
    return levelLostReason(state.world, state.player);
}

}  // namespace qm
