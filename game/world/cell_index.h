// The cells a frame has to visit, kept beside the grid: those whose tiles let them start to fall or roll, and the animated ones.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/tile_grid.h"

namespace qm {

// What a cell of the index may do, judged by the tiles alone (a rule may still refuse it, for
// instance when the player stands in the way).
enum class CellSet : int {
    Falls = 0,        // a ball, infotron or falling charge over an empty cell
    RollsRight = 1,   // a ball or infotron on a ball or infotron, the cell right of it and the one below that empty
    RollsLeft = 2,    // the same to the left
    Animated = 3,     // a code the tile catalogue animates, in a layer the drawing passes draw
};
inline constexpr int kCellSetCount = 4;

// One bit per cell of the grid for each set, in the grid's row-major order, so that a walk over a
// set meets its cells in the order a walk over the grid would. A function of the grid's tiles and
// layers only: cellChanged after every write of a tile keeps it so, rebuild makes it afresh.
class CellIndex {
public:
    // Whether the index was made for a grid of this size.
    bool covers(const TileGrid& grid) const { return rows_ == grid.rows() && columns_ == grid.columns(); }
    void rebuild(const TileGrid& grid);
    // The tile of (row, column) has been written: the sets of the cells whose judgement reads it
    // are judged again.
    void cellChanged(const TileGrid& grid, int row, int column);

    bool has(CellSet set, int row, int column) const {
        const int i = row * columns_ + column;
        return (bits_[wordOf(set, i)] >> (i & 63)) & 1u;
    }
    // The position (row * columns + column) of the first cell of `set` at `from` or after it and
    // not after `last`; -1 when there is none.
    int next(CellSet set, int from, int last) const;
    int columns() const { return columns_; }

    bool operator==(const CellIndex&) const = default;

private:
    std::size_t wordOf(CellSet set, int i) const {
        return std::size_t(static_cast<int>(set)) * std::size_t(words_) + std::size_t(i >> 6);
    }
    void judge(const TileGrid& grid, int row, int column);
    void put(CellSet set, int i, bool on);

    int rows_ = -1;
    int columns_ = 0;
    int words_ = 0;                    // words of one set
    std::vector<std::uint64_t> bits_;  // the sets one after another
};

}  // namespace qm
