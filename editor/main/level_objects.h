// The objects of several cells in a level (an exit with the cells under it, a turbine, a 7 x 2 block): found in the grid by the cells painting them writes.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "editor/main/cell_area.h"
#include "editor/main/editor_level.h"
#include "editor/main/mouse_editing.h"

namespace qm {

// One cell that painting a code writes, relative to the cell painted.
struct FootprintCell {
    int rowOffset = 0;
    int columnOffset = 0;
    std::int32_t tile = 0;
    std::optional<std::int32_t> pattern;  // when the paint writes it
    std::optional<std::int32_t> layer;    // when the paint writes it, the same for a press and a drag
};

// The cells a press with `code` writes (paintStep), the painted cell first; one cell for a
// plain tile.
std::vector<FootprintCell> paintFootprint(std::int32_t code, const PictureWidths& widths);

struct LevelObject {
    std::int32_t code = 0;
    CellPosition origin;  // the cell it was painted at
    std::vector<CellPosition> cells;
};

// The objects of several cells whole in a level's grid: every cell still holds what painting the
// object wrote (its tile, the pattern the paint gave it, and the layer of the empty cells of an
// arch, which would otherwise pass for plain empty cells). An object some of whose cells were
// painted over is no longer one; its remaining cells are plain cells.
class LevelObjects {
public:
    LevelObjects(const EditorLevel& level, const PictureWidths& widths);

    // The object a cell of the grid belongs to, if any.
    const LevelObject* at(int row, int column) const;
    // The first object (in the order of their cells) with some cells in `cells` and some not:
    // the one an edit of just those cells would cut through. `inside` tells whether a cell of
    // the grid is among them.
    template <typename Inside>
    const LevelObject* cutBy(Inside inside) const {
        for (const LevelObject& object : objects_) {
            int in = 0;
            for (const CellPosition& cell : object.cells) in += inside(cell.row, cell.column) ? 1 : 0;
            if (in > 0 && in < int(object.cells.size())) return &object;
        }
        return nullptr;
    }
    const std::vector<LevelObject>& all() const { return objects_; }

private:
    std::vector<LevelObject> objects_;
    std::vector<int> owner_;  // per grid cell: index into objects_, or -1
};

// Says which object, and where: "the exit (63) painted at column 4, row 2".
std::string objectText(const LevelObject& object);

}  // namespace qm
