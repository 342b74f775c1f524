// Whether a play state is proven lost: out of lives, or by the sound bounds the game keeps beside the world.
#include "analysis/level_loss.h"

#include "analysis/play_actions.h"
#if __has_include("game/world/level_bounds.h")
#include "game/world/level_bounds.h"
#define QM_HAVE_LEVEL_BOUNDS 1
#endif

namespace qm {

std::optional<std::string> provenLoss(const SearchState& state) {
    if (levelWon(state)) return std::nullopt;
    if (playerOutOfLives(state)) return "the player is out of lives";
#ifdef QM_HAVE_LEVEL_BOUNDS
    return levelLostReason(state.world, state.player);
#else
    return std::nullopt;
#endif
}

}  // namespace qm
