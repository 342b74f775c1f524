// Resizing a level about an anchor: the shift of its cells, the objects the new edges would cut, and the moved start.
#include "editor/main/level_resize.h"

#include "editor/main/level_objects.h"

namespace qm {

namespace {

// How far the cells move along one side when it goes from `from` to `to` cells.
int shiftFor(int anchor, int from, int to) {
    const int growth = to - from;
    return anchor == 0 ? 0 : anchor == 1 ? growth / 2 : growth;
}

}  // namespace

std::string resizeLevel(EditorLevel& level, int width, int height, ResizeAnchor anchor, const PictureWidths& widths) {
    if (width < 1 || width > kEditorGridSide || height < 1 || height > kEditorGridSide)
        return "A level is 1 to 100 cells wide and high.";
    if (!level.hasGrid()) level.allocate();
    const int dx = shiftFor(anchor.column, level.width, width);
    const int dy = shiftFor(anchor.row, level.height, height);
    // The cells that stay: those whose new place lies inside the new size.
    auto kept = [&](int row, int column) {
        const int r = row + dy, c = column + dx;
        return row >= 1 && row <= level.height && column >= 1 && column <= level.width && r >= 1 && r <= height &&
               c >= 1 && c <= width;
    };
    const LevelObjects objects(level, widths);
    for (const LevelObject& object : objects.all()) {
        std::size_t in = 0;
        for (const CellPosition& cell : object.cells) in += kept(cell.row, cell.column) ? 1 : 0;
        if (in > 0 && in < object.cells.size())
            return "The new size would cut through " + objectText(object) +
                   "; choose another size or anchor, or move the object first.";
    }
    EditorLevel resized = level;
    resized.grid.assign(std::size_t(kEditorGridSide) * kEditorGridSide, LevelCell{16, 0, kLayerNormal, 0});
    for (int row = 1; row <= level.height; ++row)
        for (int column = 1; column <= level.width; ++column)
            if (kept(row, column)) resized.cell(row + dy, column + dx) = level.cell(row, column);
    resized.width = width;
    resized.height = height;
    resized.startX += 40 * dx;
    resized.startY += 40 * dy;
    level = std::move(resized);
    return "";
}

}  // namespace qm
