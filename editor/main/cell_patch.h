// The cells one edit changed in a level's grid, kept compactly: their places and the values that are not in the grid now.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "levelsfile/levels_model.h"

namespace qm {

// A patch holds, for each changed cell, its index in the grid and the value the grid does not
// hold now. Swapping it with the grid takes the grid back to the other state and keeps the values
// it takes out, so one patch serves undo and redo alike. Values are stored once each, with a
// one-byte reference per cell while a patch holds at most 256 different values (a stroke or an
// area rarely holds more), so a cell costs about three bytes.
class CellPatch {
public:
    // The cells where `after` differs from `before` (two grids of the same size, at most 65 536
    // cells), holding their `before` values: `after` is the grid as it is now.
    static CellPatch between(std::span<const LevelCell> before, std::span<const LevelCell> after);

    bool empty() const { return positions_.empty(); }
    std::size_t cellCount() const { return positions_.size(); }
    // The grid index of the i-th changed cell, ascending.
    std::size_t position(std::size_t i) const { return positions_[i]; }
    // The value the patch holds for the i-th changed cell.
    const LevelCell& value(std::size_t i) const;

    // Exchanges the held values with the grid's cells at the patch's places.
    void swapWith(std::span<LevelCell> grid);

    // Bytes the patch keeps on the heap.
    std::size_t memoryBytes() const;

private:
    void store(const std::vector<LevelCell>& values);

    std::vector<std::uint16_t> positions_;
    std::vector<LevelCell> palette_;       // each held value once
    std::vector<std::uint8_t> narrowRefs_;  // per cell, into palette_, while it has at most 256 entries
    std::vector<std::uint16_t> wideRefs_;   // otherwise
};

}  // namespace qm
