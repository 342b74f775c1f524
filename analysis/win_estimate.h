// How far a play state seems from a win, in walking steps: the order in which the search looks at states (a guess, never a proof).
#pragma once

#include <cstdint>
#include <vector>

#include "analysis/search_state.h"

namespace qm {

// Estimates for the states of one level. The walking distances between the level's cells are
// worked out once, on the level as it starts; each state then adds the path from the player as
// things stand now.
class WinEstimator {
public:
    explicit WinEstimator(const SearchState& start);

    // The path to the nearest infotron, then from each infotron to the nearest one left until
    // enough are held, then to the cell below an exit: a tour a player could take, in steps, over
    // the cells it could pass (loose objects counting extra, as they must be moved first).
    double estimate(const SearchState& state) const;

private:
    int width_ = 0;
    int height_ = 0;
    bool explosives_ = false;              // walls a blast empties count as passable, at a cost
    bool table_ = false;                   // the level is small enough for the table of distances
    std::vector<std::uint16_t> distance_;  // between playable cells, by index, on the level as it starts
    std::uint16_t distanceBetween(int from, int to) const;
    int indexOf(int col, int row) const { return (row - 1) * width_ + (col - 1); }
};

}  // namespace qm
