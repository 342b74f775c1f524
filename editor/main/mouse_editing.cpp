// Mouse editing of a level: palette zones, the target cell and the paint rules, keeping every write inside the grid.
#include "editor/main/mouse_editing.h"

#include <algorithm>
#include <cmath>

namespace qm {

namespace {

constexpr int kCellSize = 40;
constexpr int kPaletteLeft = 640;
constexpr int kMaxPaletteScroll = 12;

// The level's cells as paint writes them: a write outside the grid is left out.
class Painter {
public:
    explicit Painter(EditorLevel& level) : level_(level) {}

    void tile(int row, int column, std::int32_t tile) {
        if (LevelCell* c = at(row, column)) c->tile = tile;
    }
    void layer(int row, int column, std::int32_t layer) {
        if (LevelCell* c = at(row, column)) c->layer = layer;
    }
    void pattern(int row, int column, std::int32_t pattern) {
        if (LevelCell* c = at(row, column)) c->pattern = pattern;
    }
    void set(int row, int column, std::int32_t tile, std::int32_t pattern, std::int32_t layer) {
        if (LevelCell* c = at(row, column)) {
            c->tile = tile;
            c->pattern = pattern;
            c->layer = layer;
        }
    }

private:
    LevelCell* at(int row, int column) {
        return EditorLevel::contains(row, column) ? &level_.cell(row, column) : nullptr;
    }
    EditorLevel& level_;
};

int cellOf(double scroll, int mouse, double zoom) {
    // Pointer positions come from the window and scroll positions are kept near the level, so the
    // sum is far inside the range of a long long; it is bounded all the same. The preview's centre
    // lies half a cell, 20 level pixels, past the pointer at any zoom.
    const double level = zoom == 1.0 ? scroll + (double(mouse) + 20) : scroll + double(mouse) / zoom + 20;
    const double pixel = std::clamp(std::trunc(level), -1e9, 1e9);
    return int(static_cast<long long>(pixel) / kCellSize) + 1;
}

}  // namespace

PictureWidths PictureWidths::of(const PictureList& tiles) {
    PictureWidths widths;
    for (int code = 0; code < tile::kCodeCount; ++code)
        if (const PictureItem* item = tiles.at(code)) widths.width[std::size_t(code)] = item->width;
    return widths;
}

CellPosition targetCell(const LevelCanvasState& state) {
    return {cellOf(state.scrollY, state.mouseY, state.zoom), cellOf(state.scrollX, state.mouseX, state.zoom)};
}

std::optional<int> paletteCodeAt(const LevelCanvasState& state, int x, int y) {
    if (x <= kPaletteLeft || !(y > 100 && y < 425)) return std::nullopt;
    LevelCanvasState picked = state;
    pressPalette(picked, x, y);
    return picked.selectedCode();
}

void pressPalette(LevelCanvasState& state, int x, int y) {
    if (x <= kPaletteLeft) return;
    if (y > 100 && y < 425) {
        state.paletteCol = (x - kPaletteLeft) / kCellSize;
        state.paletteRow = (y - 100) / kCellSize + state.paletteScroll;
    }
    if (y > 83 && y < 100) --state.paletteScroll;
    if (y > 425 && y < 445) ++state.paletteScroll;
    state.paletteScroll = std::clamp(state.paletteScroll, 0, kMaxPaletteScroll);
}

void paintStep(EditorLevel& level, int k, CellPosition target, PaintMode mode, const PictureWidths& widths) {
    using namespace tile;
    const TileInfo* info = tileInfo(k);
    const PaintShape shape = info ? info->paint : PaintShape::Single;
    // A large form is taken only when the picture has exactly the width it is drawn for.
    const bool wide = info && info->wideWidth > 0 && widths.of(k) == info->wideWidth;
    const int r = target.row, c = target.column;
    Painter p(level);

    if (mode == PaintMode::Drag) p.layer(r, c, kLayerNormal);
    // The reserved cells an object stands on, written before the object itself.
    int fillerBelow = 0, fillerSquare = -1;
    switch (shape) {
    case PaintShape::ColumnBelow:
        fillerBelow = 2;
        p.layer(r, c, kLayerMultiCell);
        break;
    case PaintShape::Square:
        fillerSquare = 2;
        p.layer(r, c, kLayerMultiCell);
        break;
    case PaintShape::TrapPair: p.tile(r + 1, c, kTimedTrap); break;
    case PaintShape::OnTop: p.layer(r, c, kLayerOnTop); break;
    case PaintShape::ExitColumn:
        fillerBelow = 2;
        p.layer(r, c, mode == PaintMode::Press ? kLayerMultiCell : kLayerOnTop);
        break;
    default: break;
    }
    for (int i = 1; i <= fillerBelow; ++i) p.tile(r + i, c, kReserved);
    for (int i = 0; i <= fillerSquare; ++i)
        for (int j = 0; j <= fillerSquare; ++j) p.tile(r + i, c + j, kReserved);

    p.tile(r, c, k);
    if (shape == PaintShape::ExitColumn) p.tile(r + 1, c, kEmpty);
    p.pattern(r, c, 0);

    switch (shape) {
    case PaintShape::PictureRow:
        for (int i = 0; i < widths.of(kLongRow) / kCellSize; ++i) p.set(r, c + i, kLongRow, i, kLayerOnTop);
        break;
    case PaintShape::PictureColumn:
        // As long as the row: the column is cut from a picture of the row's length.
        for (int i = 0; i < widths.of(kLongRow) / kCellSize; ++i) p.set(r + i, c, kLongColumn, i, kLayerOnTop);
        break;
    case PaintShape::PairOrBlock:
        p.tile(r, c + 1, k);
        p.pattern(r, c + 1, 1);
        if (wide)
            for (int i = 0; i < 7; ++i) {
                p.set(r, c + i, k, i, kLayerMultiCell);
                p.set(r + 1, c + i, k, 7 + i, kLayerMultiCell);
            }
        break;
    case PaintShape::WideRow:
        if (wide)
            for (int i = 0; i < 7; ++i) p.set(r, c + i, k, i, kLayerMultiCell);
        break;
    case PaintShape::WideArch:
        if (wide) {
            for (int i = 0; i < 7; ++i) {
                p.set(r, c + i, kEmpty, 0, kLayerMultiCell);
                p.set(r + 1, c + i, k, 7 + i, kLayerMultiCell);
            }
            p.set(r, c + 1, k, 1, kLayerMultiCell);
            p.set(r, c + 2, k, 2, kLayerMultiCell);
        }
        break;
    case PaintShape::WideBlock:
        if (wide)
            for (int i = 0; i < 6; ++i) {
                p.set(r, c + i, k, i, kLayerMultiCell);
                p.set(r + 1, c + i, k, 6 + i, kLayerMultiCell);
                p.set(r + 2, c + i, k, 12 + i, kLayerMultiCell);
            }
        break;
    default: break;
    }
}

void eraseStep(EditorLevel& level, CellPosition target) {
    Painter(level).set(target.row, target.column, tile::kEmpty, 0, kLayerNormal);
}

}  // namespace qm
