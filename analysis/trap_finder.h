// The trap finder: states a careless player reaches one action away from a winning line, or close to the start, from which the level can no longer be won.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "analysis/frame_keys.h"
#include "analysis/search_state.h"
#include "game/world/world_events.h"

namespace qm {

// A state on a winning line where the player can start a step, and how many of the line's frames lead to it.
struct LinePoint {
    std::unique_ptr<SearchState> state;
    long long lineFrames = 0;
};

struct TrapLimits {
    double seconds = 60;
    std::size_t memoryBytes = std::size_t{1536} << 20;
    int startDepth = 2;          // actions from the start looked at, whatever the line does
    double perStateSeconds = 4;  // the most one state's search may take
};

// A state reached by a wrong action (or a few actions from the start) and what is known of it.
struct TrapCandidate {
    long long lineFrames = 0;  // frames of the line before the actions
    std::vector<KeyRun> tail;  // the frames after them that reach the state
    std::string reason;        // why the level is lost, or why that could not be told
    std::vector<TipCue> notices;  // the notices the game gave on the way there
    bool exitInView = false;   // an exit is on the screen in that state
    int col = 0;               // where the player stands
    int row = 0;
    double elapsedMs = 0;      // the level's clock there
};

struct TrapReport {
    std::vector<TrapCandidate> traps;      // proven lost: a bound, or a search that tried everything
    std::vector<TrapCandidate> undecided;  // no win found, but the search ran out before it proved none
    std::size_t statesChecked = 0;
    double seconds = 0;
    bool outOfTime = false;  // not every candidate could be looked at
};

// Looks for traps around a winning line. `line` holds the line's states where the player can
// start a step, the first being the start of play.
TrapReport findTraps(const std::vector<LinePoint>& line, const FrameRules& rules, const TrapLimits& limits);

}  // namespace qm
