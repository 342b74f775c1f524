// The area tools: a filled or outlined rectangle of one tile, a flood fill, and copying and pasting a block of cells, keeping objects of several cells whole.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editor/main/cell_area.h"
#include "editor/main/editor_level.h"
#include "editor/main/mouse_editing.h"

namespace qm {

enum class AreaTool { Pencil, Rectangle, OutlinedRectangle, Fill, Select };

// The tool's name as the menu and the status line give it.
const char* toolName(AreaTool tool);

// What an area tool writes into each cell: the tile, pattern 0 and the layer a plain paint of
// the tile gives (102 for those drawn on top, otherwise 100). `spare` is never written.
struct AreaPaint {
    std::int32_t tile = 0;
    std::int32_t layer = kLayerNormal;
};
// The paint of tile `code`; none for a code that paints an object of several cells.
std::optional<AreaPaint> areaPaintOf(std::int32_t code, const PictureWidths& widths);
// What erasing writes: an empty cell.
inline constexpr AreaPaint kErasePaint{15, kLayerNormal};

// Each tool changes only cells of the level (columns 1..width, rows 1..height) and either does
// all it was asked or nothing: it returns "" when done, else why it changed nothing. It never
// cuts an object of several cells (LevelObjects): it takes all of its cells or none.

// A rectangle of `paint` over `area` (cut to the level), filled or only its border (the border of
// `area`, so a rectangle dragged past the level's edge has no side along it).
std::string paintRectangle(EditorLevel& level, CellArea area, AreaPaint paint, bool outlined,
                           const PictureWidths& widths);

// `paint` over the cells joined to `start` by their sides that look as it does (tile, pattern,
// layer), going round objects of several cells.
std::string floodFill(EditorLevel& level, CellPosition start, AreaPaint paint, const PictureWidths& widths);

// A block of cells copied from a level, and which of them make up objects of several cells.
struct Clipboard {
    int rows = 0;
    int columns = 0;
    std::vector<LevelCell> cells;            // row by row
    std::vector<std::vector<int>> objects;   // indices into cells, one list per object
    std::vector<std::int32_t> objectCodes;   // the code of each object

    bool empty() const { return cells.empty(); }
};

// Copies `area` (cut to the level) into `out`.
std::string copyArea(const EditorLevel& level, CellArea area, const PictureWidths& widths, Clipboard& out);

// Writes the clipboard with its top left at `topLeft`: each cell's tile, layer and pattern. The
// cells that fall outside the level are left out, unless one belongs to an object, which
// refuses the paste. `pasted` gets the area written.
std::string pasteClipboard(EditorLevel& level, CellPosition topLeft, const Clipboard& clipboard,
                           const PictureWidths& widths, CellArea& pasted);

}  // namespace qm
