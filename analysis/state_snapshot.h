// A compact copy of a play state for the search to keep many of, and the hash that tells two situations apart.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "analysis/search_state.h"

namespace qm {

// The part of a play state that play changes, kept small: the level's cells (with the ring) as
// tile codes, the few cells whose animation phase or pattern differ from nothing, the lists and
// the counters. What play never changes (the header, the layers, the drawing offsets) stays in
// the base state it is restored over.
struct StateSnapshot {
    std::vector<std::int32_t> tiles;  // rows 0..H+1, columns 0..W+1, row by row
    struct CellExtra {
        std::uint32_t index;
        std::int32_t pattern;
        double animTime;
    };
    std::vector<CellExtra> extras;
    std::vector<MovingObject> falling;
    std::vector<Enemy> enemies;
    std::vector<std::int32_t> turnSign;
    std::vector<Explosion> explosions;
    std::vector<DroppedBomb> droppedBombs;
    std::int32_t infotronsCollected = 0;
    std::int32_t bombsCarried = 0;
    std::int32_t livesLeft = 0;
    double elapsedMs = 0;
    LevelOutcome levelOutcome = LevelOutcome::None;
    LevelEndings endings;
    PlayerState player;
    Random random;

    std::size_t bytes() const;
};

// Captures and restores states of one level, over a base state of that level (its start).
class SnapshotCodec {
public:
    explicit SnapshotCodec(const SearchState& base);

    StateSnapshot capture(const SearchState& state) const;
    // Turns `state` (a state of the same level) into the captured one.
    void restore(const StateSnapshot& snapshot, SearchState& state) const;

private:
    int lastRow_ = 0;
    int lastCol_ = 0;
    std::vector<std::int32_t> basePattern_;
};

// A hash of everything in a state that decides what can still happen in it: the grid's tiles,
// the phases of the tiles whose timing matters (timed traps, vanishing circuits), the things in
// motion, the counters and the player. The level's clock is left out, so that the same
// situation reached later is the same state; the random source counts only while enemies (which
// draw from it) are about. A `coarse` hash leaves out the phases of the vanishing circuits too:
// states that differ only in how soon a circuit already eaten disappears count as one, which
// the search for a win may take (it loses little) and a proof of loss may not.
std::uint64_t stateHash(const SearchState& state, bool coarse = false);

}  // namespace qm
