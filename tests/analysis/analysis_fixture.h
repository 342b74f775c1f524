// Small levels for the analyser's tests, loaded into a play state as the game loads them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analysis/frame_keys.h"
#include "analysis/search_state.h"
#include "tests/game/world/scene.h"

namespace qm::test {

// The play state of a level drawn as a map (tests/game/world/scene.h gives the characters).
inline std::unique_ptr<SearchState> stateOfMap(const std::vector<std::string>& rows, std::int32_t needed = 0,
                                               std::uint64_t seed = 1) {
    auto state = makeSearchState();
    state->random.seed(seed);
    const FrameRules rules = frameRulesFor(300);
    const LevelRecord level = levelFromMap(rows, needed);
    std::string error;
    EXPECT_TRUE(levelFitsWorld(level, error)) << error;
    loadLevelIntoWorld(state->world, state->player, level, {}, rules.anim(), state->random);
    return state;
}

// Plays runs of keys on a copy of the state and gives the state they end in.
inline std::unique_ptr<SearchState> played(const SearchState& from, const std::vector<KeyRun>& runs,
                                           const FrameRules& rules) {
    std::unique_ptr<SearchState> s = copySearchState(from);
    for (const KeyRun& run : runs)
        for (int i = 0; i < run.frames; ++i) stepFrame(*s, rules, run.keys);
    return s;
}

// A one-way port into a closed pocket beside the way to the exit: stepping right at the start
// leaves the player shut in. The way that wins goes down and round.
inline const std::vector<std::string> kPocketBesideTheWay = {
    "####E#",
    "P>.#.#",
    ".###.#",
    "i....#",
};

// The same level with the port an open cell: the pocket can be left again, so no step loses.
inline const std::vector<std::string> kNoPocket = {
    "####E#",
    "P..#.#",
    ".###.#",
    "i....#",
};

}  // namespace qm::test
