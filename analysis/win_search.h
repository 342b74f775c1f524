// The search for a win: best-first over the states where the player can start a step, on copies of the game's own play state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "analysis/frame_keys.h"
#include "analysis/search_state.h"
#include "analysis/state_snapshot.h"

namespace qm {

// Actions a search can be told to do without.
inline constexpr std::uint8_t kWithoutSnap = 1;     // Space and a direction
inline constexpr std::uint8_t kWithoutBomb = 2;     // laying a bomb
inline constexpr std::uint8_t kWithoutPush = 4;     // a step that pushes a pebble or a charge
inline constexpr std::uint8_t kWithoutConsole = 8;  // a step against a console

struct SearchLimits {
    double seconds = 60;
    std::size_t memoryBytes = std::size_t{1536} << 20;  // what the kept states may take
    // Offer waits of a single frame, so that every moment a step could start is tried. Slower;
    // needed to prove that no win exists.
    bool everyFrame = false;
    // Actions the search does without (kWithout... bits), to show that a level needs them.
    std::uint8_t without = 0;
    // States known to be winnable (those a winning line passes through), by their hash of
    // knownDetail: reaching one counts as a win.
    const std::unordered_set<std::uint64_t>* knownWinnable = nullptr;
    HashDetail knownDetail = HashDetail::Exact;
};

enum class SearchEnd {
    Won,          // a winning line was found
    Exhausted,    // every state reachable was looked at: no win exists (see winIsImpossible)
    OutOfTime,
    OutOfMemory,
};

struct SearchOutcome {
    SearchEnd end = SearchEnd::OutOfTime;
    std::vector<KeyRun> runs;  // Won: the frames from the given state to the win
    double winElapsedMs = 0;   // Won: the level's clock when the exit was reached
    std::size_t states = 0;    // distinct states met
    double seconds = 0;
    // Exhausted: whether every input the player could give was tried, so that the search proves
    // the level lost. Bombs laid in the middle of a step are not tried, so a search from a state
    // with bombs to lay or to collect proves nothing.
    bool complete = false;
    bool reachedKnown = false;  // Won by reaching a state known to be winnable, not the exit
};

// Searches the player's inputs from `start` (in any state of play; frames without a key run
// first until the player can start a step) for a line that reaches the exit.
SearchOutcome searchForWin(const SearchState& start, const FrameRules& rules, const SearchLimits& limits);

}  // namespace qm
