// Mouse editing of a level: the palette's zones, the target cell under the pointer and the paint rules of every tile code.
#pragma once

#include <array>
#include <optional>

#include "editor/main/editor_level.h"
#include "editor/main/level_canvas.h"
#include "levelsfile/tile_catalogue.h"
#include "platform/picture_list.h"

namespace qm {

// A press paints what the cell's layer allows; a drag also brings the cell back to layer 100.
enum class PaintMode { Press, Drag };

// The picture widths that decide the shape of a multi-cell object, by tile code (0: no picture).
struct PictureWidths {
    std::array<int, tile::kCodeCount> width{};

    int of(int code) const { return code >= 0 && code < tile::kCodeCount ? width[std::size_t(code)] : 0; }
    static PictureWidths of(const PictureList& tiles);
};

struct CellPosition {
    int row = 0;
    int column = 0;
    friend bool operator==(const CellPosition&, const CellPosition&) = default;
};

// The cell under the centre of the tile preview drawn at the stored pointer position:
// row trunc(scrollY + mouseY + 20) div 40 + 1, column likewise; it may lie outside the grid. At
// another zoom the pointer's place in the level is mouseY / zoom from the view's top.
CellPosition targetCell(const LevelCanvasState& state);

// A press at (x, y) on the palette panel (x > 640): picks the tile under it, or scrolls the
// palette a row from the strips above and below the tiles; the scroll stays within 0..12.
void pressPalette(LevelCanvasState& state, int x, int y);

// The tile code a press at (x, y) on the palette's tiles would pick; none elsewhere.
std::optional<int> paletteCodeAt(const LevelCanvasState& state, int x, int y);

// Paints tile code `code` at `target`, with the companion cells of a multi-cell object: the
// exit's empty and reserved cells below it, the trap's timed trap, the reserved cells under the
// blowers and the turbine, the rows and columns cut from one picture, and the 7 x 2, 7-cell and
// 6 x 3 objects when their pictures have their large widths. Cells outside the 100 x 100 grid
// are left out; the `spare` field is never written.
void paintStep(EditorLevel& level, int code, CellPosition target, PaintMode mode, const PictureWidths& widths);

// Erases the target cell: it becomes an empty cell as a new level's builder means it, code 15
// (`empty`) with pattern 0 in layer 100, so the game draws nothing there and lets the player
// through; `spare` stays.
void eraseStep(EditorLevel& level, CellPosition target);

}  // namespace qm
