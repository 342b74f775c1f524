// The grid of a level as the game holds it: cells with their animation phase and drawing offsets, border ring included.
#pragma once

#include <array>
#include <cstdint>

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

// cells[row][column]; a level's playable cells are rows 1..H and columns 1..W, its border ring
// row 0, row H+1, column 0 and column W+1.
struct TileGrid {
    std::array<std::array<TileCell, kTileGridSide>, kTileGridSide> cells{};

    static constexpr bool contains(int row, int column) {
        return row >= 0 && row < kTileGridSide && column >= 0 && column < kTileGridSide;
    }
    // The cell at (row, column); both must satisfy contains().
    TileCell& at(int row, int column) { return cells[std::size_t(row)][std::size_t(column)]; }
    const TileCell& at(int row, int column) const { return cells[std::size_t(row)][std::size_t(column)]; }

    friend bool operator==(const TileGrid&, const TileGrid&) = default;
};

}  // namespace qm
