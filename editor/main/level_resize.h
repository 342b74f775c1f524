// Resizing a level with its cells anchored at one of nine places: the other sides grow or shrink.
#pragma once

#include <string>

#include "editor/main/editor_level.h"
#include "editor/main/mouse_editing.h"

namespace qm {

// Where the cells stay when a level changes size: each of column and row 0 (left, top), 1 (the
// middle) or 2 (right, bottom).
struct ResizeAnchor {
    int column = 0;
    int row = 0;
};

// Gives the level `width` x `height` cells (1..100 each) with its cells kept at `anchor`: a
// level anchored at the right grows or shrinks on its left, one anchored in the middle on both
// sides alike (an odd cell more on the right or bottom). New cells are those of a new level
// (16, 0, 100, 0), the cells of the grid outside the new size become so too, and the player's
// start moves with the cells. Returns "" when done; otherwise why it changed nothing: a size out
// of range, or an object of several cells that the new edges would cut.
std::string resizeLevel(EditorLevel& level, int width, int height, ResizeAnchor anchor, const PictureWidths& widths);

}  // namespace qm
