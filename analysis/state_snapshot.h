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

// How much of a state a hash tells apart.
enum class HashDetail {
    // Everything that decides what can still happen: the grid's tiles, the phases of the tiles
    // whose timing matters (timed traps, vanishing circuits), the things in motion, the counters
    // and the player; the random source only while enemies (which draw from it) are about. The
    // level's clock is left out, so the same situation reached later is the same state.
    Exact,
    // The same, but empty cells, dust and circuits (eaten, vanishing or whole) are one ground,
    // and the random source is left out: states that differ only in which ground the player has
    // dug, or in what the enemies will draw next, count as one. The search for a win may take
    // that (it rarely loses a win by it, and gains much); a proof of loss may not.
    Coarse,
    // Only what stands still: the coarse ground and the other tiles, the player's cell, lives,
    // infotrons and bombs; not the enemies, the random source or anything in motion. Reaching
    // the situation of a state on a winning line is taken as a sign that the line can be taken
    // up again: it may call a lost state winnable, never the reverse.
    Situation,
};

std::uint64_t stateHash(const SearchState& state, HashDetail detail = HashDetail::Exact);

}  // namespace qm
