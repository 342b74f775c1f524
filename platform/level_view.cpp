// Draws a view of a level's cells: one pass over a block of cells, in row-major order, filtered by layer.
#include "platform/level_view.h"

#include <algorithm>
#include <cmath>

#include "levelsfile/tile_catalogue.h"

namespace qm {

namespace {

constexpr int kCellSize = 40;
// Positions and patterns beyond this are far off any surface: the cell is not drawn, and no
// conversion to int can overflow.
constexpr double kFarOff = 1 << 30;

// What drawing needs of one cell.
struct CellLook {
    std::int32_t tile;
    std::int32_t layer;
    std::int32_t pattern;
    double animTime;
    std::int32_t drawDX;
    std::int32_t drawDY;
};

// trunc(value) as an int when it is a finite number well inside the int range.
bool truncated(double value, long long& out) {
    if (!(value > -kFarOff && value < kFarOff)) return false;  // also false for NaN
    out = static_cast<long long>(std::trunc(value));
    return true;
}

void drawCell(Surface& surface, const PictureList& tiles, const LevelViewPass& pass, int row, int column,
              const CellLook& cell) {
    if (!pass.layers.accepts(cell.layer)) return;
    // Picture 0 is the tile set's full-screen backdrop: a cell holding code 0 would lay the whole
    // backdrop over the cells drawn before it, so such a cell shows nothing of its own.
    if (cell.tile == tile::kBackdrop) return;
    const PictureItem* item = tiles.at(cell.tile);
    if (!item) return;

    long long frame = 0, x = 0, y = 0;
    if (!truncated(cell.animTime, frame)) return;
    const long long pattern = frame + cell.pattern;
    if (pattern < 0 || pattern >= item->patternCount()) return;

    if (!truncated(double(kCellSize) * (double(column) - pass.originColumn) - pass.scrollX, x)) return;
    if (!truncated(double(kCellSize) * (double(row) - pass.originRow) - pass.scrollY, y)) return;
    if (pass.offsets == CellOffsets::Stored) {
        x -= cell.drawDX;
        y -= cell.drawDY;
    } else {
        x -= item->skipWidth;
        y -= item->skipHeight;
    }
    if (x <= -kFarOff || x >= kFarOff || y <= -kFarOff || y >= kFarOff) return;
    surface.draw(*item, static_cast<int>(pattern), static_cast<int>(x), static_cast<int>(y));
}

// The pass's rows and columns, cut to rows and columns lowest..highest of the cell store.
template <typename LookAt>
void drawPass(Surface& surface, const PictureList& tiles, const LevelViewPass& pass, int lowest, int highestRow,
              int highestColumn, LookAt lookAt) {
    const int rowFrom = std::max(pass.firstRow, lowest), rowTo = std::min(pass.lastRow, highestRow);
    const int colFrom = std::max(pass.firstColumn, lowest), colTo = std::min(pass.lastColumn, highestColumn);
    for (int row = rowFrom; row <= rowTo; ++row)
        for (int column = colFrom; column <= colTo; ++column)
            drawCell(surface, tiles, pass, row, column, lookAt(row, column));
}

}  // namespace

void drawLevelView(Surface& surface, const TileGrid& grid, const PictureList& tiles, const LevelViewPass& pass) {
    drawPass(surface, tiles, pass, 0, grid.rows() - 1, grid.columns() - 1, [&](int row, int column) {
        const TileCell& c = grid.at(row, column);
        return CellLook{c.tile, c.layer, c.pattern, c.animTime, c.drawDX, c.drawDY};
    });
}

void drawLevelView(Surface& surface, const LevelRecord& level, const PictureList& tiles, const LevelViewPass& pass) {
    // A record whose cells do not fill its size is drawn as nothing rather than read past.
    if (level.width <= 0 || level.height <= 0 ||
        level.cells.size() < std::size_t(level.width) * std::size_t(level.height))
        return;
    drawLevelView(surface, std::span<const LevelCell>(level.cells.data(), std::size_t(level.width) * level.height),
                  level.width, tiles, pass);
}

void drawLevelView(Surface& surface, std::span<const LevelCell> cells, int stride, const PictureList& tiles,
                   const LevelViewPass& pass) {
    if (stride <= 0) return;
    const int rows = int(std::min<std::size_t>(cells.size() / std::size_t(stride), 1u << 20));
    drawPass(surface, tiles, pass, 1, rows, stride, [&](int row, int column) {
        const LevelCell& c = cells[std::size_t(row - 1) * std::size_t(stride) + std::size_t(column - 1)];
        return CellLook{c.tile, c.layer, c.pattern, 0.0, 0, 0};
    });
}

}  // namespace qm
