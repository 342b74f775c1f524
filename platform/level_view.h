// Draws a view of a level's cells with the pictures of its tile set: the one routine the game and the editor share.
#pragma once

#include <cstdint>
#include <span>

#include "levelsfile/levels_model.h"
#include "platform/picture_list.h"
#include "platform/surface.h"
#include "platform/tile_grid.h"

namespace qm {

// Which cells a pass draws, by their layer.
struct LayerFilter {
    std::int32_t layer = kLayerNormal;
    bool except = false;  // true: every layer but `layer`

    static constexpr LayerFilter only(std::int32_t layer) { return {layer, false}; }
    static constexpr LayerFilter allBut(std::int32_t layer) { return {layer, true}; }
    constexpr bool accepts(std::int32_t cellLayer) const { return (cellLayer == layer) != except; }
};

// Where the pixels subtracted from a cell's position come from.
enum class CellOffsets {
    Stored,       // the cell's drawDX and drawDY (the game sets them when a level is loaded)
    PictureSkip,  // the skip width and skip height of the picture drawn
};

// One drawing pass over a block of cells.
//
// Cell (r, c) is drawn, when its layer passes `layers`, as picture `tile` of the tile set with
// pattern trunc(animTime) + pattern, its top-left corner at
//   x = trunc(40 (c - originColumn) - scrollX) - offset x,
//   y = trunc(40 (r - originRow) - scrollY) - offset y.
// Rows go top to bottom and, within a row, columns left to right, so later cells lie over
// earlier ones; a later pass lies over an earlier one.
//
//   Game, camera (camX, camY) on cell (0, 0): origin 0, scroll = (-camX, -camY), Stored offsets;
//     rows/columns 0..H+1 with layer 100, then 1..H with 101, then 1..H with 102.
//   Editor, view scrolled by (scrollX, scrollY): origin 1, PictureSkip offsets, rows 1..H and
//     columns 1..W with every layer but 102, then with 102 only.
struct LevelViewPass {
    int firstRow = 0;
    int lastRow = -1;
    int firstColumn = 0;
    int lastColumn = -1;
    int originRow = 0;
    int originColumn = 0;
    double scrollX = 0;
    double scrollY = 0;
    LayerFilter layers;
    CellOffsets offsets = CellOffsets::Stored;
};

// Draws the pass's cells of the game's grid. Cells outside the grid, cells of code 0 (picture 0
// is the backdrop, never a cell's picture), tile codes without a picture in `tiles`, patterns the
// picture does not hold and positions far off any surface draw nothing; animation is not
// advanced here.
void drawLevelView(Surface& surface, const TileGrid& grid, const PictureList& tiles, const LevelViewPass& pass);

// The same for a level as the levels file holds it: its cell (r, c), numbered from 1 as in the
// game's grid, is level.cellAt(r - 1, c - 1); cells have no animation phase and no stored offsets.
void drawLevelView(Surface& surface, const LevelRecord& level, const PictureList& tiles, const LevelViewPass& pass);

// The same for cells held row by row, `stride` cells to a row (the editor's 100 x 100 grid): cell
// (r, c), numbered from 1, is cells[(r - 1) * stride + c - 1], for rows 1..cells.size() / stride
// and columns 1..stride.
void drawLevelView(Surface& surface, std::span<const LevelCell> cells, int stride, const PictureList& tiles,
                   const LevelViewPass& pass);

}  // namespace qm
