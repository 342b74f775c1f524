// The grid of a level as the game holds it: cells with their animation phase and drawing offsets, border ring included.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "levelsfile/levels_model.h"

namespace qm {

// Rows and columns 0..101: a level of up to 100 x 100 cells with its one-cell border ring.
inline constexpr int kTileGridSide = kMaxLevelSide + 2;

// One cell: the four fields of the levels file, then what the game keeps beside them.
struct TileCell {
    std::int32_t tile = 0;
    std::int32_t spare = 0;
    std::int32_t layer = kLayerNormal;  // drawing pass: 100, 101 or 102
    std::int32_t pattern = 0;           // added to the animation frame when drawn
    double animTime = 0;                // animation phase in frames
    std::int32_t drawDX = 0;            // pixels subtracted from the cell's screen position
    std::int32_t drawDY = 0;

    friend bool operator==(const TileCell&, const TileCell&) = default;
};

// at(row, column) for rows 0..rows()-1 and columns 0..columns()-1, stored row by row. A level's
// playable cells are rows 1..H and columns 1..W, its border ring row 0, row H+1, column 0 and
// column W+1: a level's grid has H+2 rows of W+2 cells, so that a copy moves no more than the
// level. A new grid has room for the largest level.
class TileGrid {
public:
    TileGrid() : TileGrid(kTileGridSide, kTileGridSide) {}
    TileGrid(int rows, int columns) { resize(rows, columns); }

    // Every cell new (tile 0, layer 100, nothing else set), rows x columns of them.
    void resize(int rows, int columns) {
        rows_ = rows;
        columns_ = columns;
        cells_.assign(std::size_t(rows) * std::size_t(columns), TileCell{});
    }
    int rows() const { return rows_; }
    int columns() const { return columns_; }

    bool contains(int row, int column) const {
        return row >= 0 && row < rows_ && column >= 0 && column < columns_;
    }
    // The cell at (row, column); both must satisfy contains().
    TileCell& at(int row, int column) { return cells_[std::size_t(row) * std::size_t(columns_) + std::size_t(column)]; }
    const TileCell& at(int row, int column) const {
        return cells_[std::size_t(row) * std::size_t(columns_) + std::size_t(column)];
    }

    friend bool operator==(const TileGrid&, const TileGrid&) = default;

private:
    int rows_ = 0;
    int columns_ = 0;
    std::vector<TileCell> cells_;
};

}  // namespace qm
