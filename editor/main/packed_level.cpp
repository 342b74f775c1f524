// Packing a level's grid into runs of equal cells and back.
#include "editor/main/packed_level.h"

namespace qm {

// Only neighbouring equal cells merge: a grid A A A B A becomes runs (A,3), (B,1), (A,1).
PackedLevel PackedLevel::of(const EditorLevel& level) {
    PackedLevel packed;
    packed.properties_ = LevelProperties::of(level);
    for (const LevelCell& cell : level.grid) {
        if (!packed.runs_.empty() && packed.runs_.back().cell == cell)
            ++packed.runs_.back().count;
        else
            packed.runs_.push_back({cell, 1});
    }
    // Capacities are trimmed because memoryBytes counts capacity, so it reports what the packed
    // level really keeps.
    packed.runs_.shrink_to_fit();
    packed.properties_.tileSetFile.shrink_to_fit();
    packed.properties_.levelName.shrink_to_fit();
    return packed;
}

EditorLevel PackedLevel::unpack() const {
    EditorLevel level;
    properties_.applyTo(level);
    // Each run appends count copies of its cell, so an empty run list gives an empty grid.
    for (const Run& run : runs_) level.grid.insert(level.grid.end(), run.count, run.cell);
    return level;
}

std::size_t PackedLevel::memoryBytes() const {
    return runs_.capacity() * sizeof(Run) + properties_.tileSetFile.capacity() + properties_.levelName.capacity();
}

}  // namespace qm
