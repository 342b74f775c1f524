// The cells a frame has to visit, kept beside the grid: those whose tiles let them start to fall or roll, and the animated ones.
#include "game/world/cell_index.h"

#include <algorithm>
#include <bit>

#include "levelsfile/tile_catalogue.h"

namespace qm {

namespace {

std::int32_t tileOf(const TileGrid& grid, int row, int column) {
    // Outside the grid every rule sees solid border.
    return grid.contains(row, column) ? grid.at(row, column).tile : tile::kBorderTopLeft;
}

bool ballOrInfotron(std::int32_t code) { return code == tile::kBall || code == tile::kInfotron; }

bool animatedCode(std::int32_t code) {
    return code >= 0 && code < tile::kCodeCount && kTileCatalogue[static_cast<std::size_t>(code)].animFrames > 0;
}

bool drawnLayer(std::int32_t layer) {
    return layer == kLayerNormal || layer == kLayerMultiCell || layer == kLayerOnTop;
}

// The roll to side s (+1 right, -1 left) as far as the tiles go.
bool rolls(const TileGrid& grid, int row, int column, int s) {
    return ballOrInfotron(tileOf(grid, row, column)) && ballOrInfotron(tileOf(grid, row + 1, column)) &&
           tileOf(grid, row, column + s) == tile::kEmpty && tileOf(grid, row + 1, column + s) == tile::kEmpty;
}

}  // namespace

void CellIndex::rebuild(const TileGrid& grid) {
    rows_ = grid.rows();
    columns_ = grid.columns();
    words_ = (rows_ * columns_ + 63) / 64;
    bits_.assign(std::size_t(kCellSetCount) * std::size_t(words_), 0);
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < columns_; ++c) judge(grid, r, c);
}

void CellIndex::cellChanged(const TileGrid& grid, int row, int column) {
    if (!covers(grid)) {
        rebuild(grid);
        return;
    }
    // A cell's fall and rolls read its own tile, the one below, and those beside them.
    for (int r = row - 1; r <= row; ++r)
        for (int c = column - 1; c <= column + 1; ++c)
            if (grid.contains(r, c)) judge(grid, r, c);
}

void CellIndex::judge(const TileGrid& grid, int row, int column) {
    const int i = row * columns_ + column;
    const TileCell& cell = grid.at(row, column);
    const std::int32_t code = cell.tile;
    const bool falls = (code == tile::kBall || code == tile::kInfotron || code == tile::kFallingCharge) &&
                       tileOf(grid, row + 1, column) == tile::kEmpty;
    put(CellSet::Falls, i, falls);
    put(CellSet::RollsRight, i, rolls(grid, row, column, 1));
    put(CellSet::RollsLeft, i, rolls(grid, row, column, -1));
    put(CellSet::Animated, i, animatedCode(code) && drawnLayer(cell.layer));
}

void CellIndex::put(CellSet set, int i, bool on) {
    std::uint64_t& word = bits_[wordOf(set, i)];
    const std::uint64_t bit = std::uint64_t{1} << (i & 63);
    word = on ? word | bit : word & ~bit;
}

int CellIndex::next(CellSet set, int from, int last) const {
    last = std::min(last, rows_ * columns_ - 1);
    if (from < 0 || from > last) return -1;
    const std::uint64_t* words = bits_.data() + std::size_t(static_cast<int>(set)) * std::size_t(words_);
    int w = from >> 6;
    const int lastWord = last >> 6;
    std::uint64_t bits = words[w] & (~std::uint64_t{0} << (from & 63));
    while (bits == 0) {
        if (++w > lastWord) return -1;
        bits = words[w];
    }
    const int found = w * 64 + std::countr_zero(bits);
    return found <= last ? found : -1;
}

}  // namespace qm
