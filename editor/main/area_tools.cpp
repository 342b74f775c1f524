// The area tools on a level's cells: rectangles, flood fill, copy and paste, all checked against the objects they would cut.
#include "editor/main/area_tools.h"

#include <algorithm>
#include <deque>

#include "editor/main/level_objects.h"
#include "levelsfile/tile_catalogue.h"
#include "levelsfile/tile_names.h"

namespace qm {

namespace {

// A cell counts only when it lies inside both the level's size and the editor grid, with rows and
// columns counted from 1.
bool inLevel(const EditorLevel& level, int row, int column) {
    return row >= 1 && row <= std::min(level.height, kEditorGridSide) && column >= 1 &&
           column <= std::min(level.width, kEditorGridSide);
}

// The part of `area` inside the level; none when they do not meet.
std::optional<CellArea> cutToLevel(const EditorLevel& level, CellArea area) {
    // Clamps each side to the level. For example, rows 0..5 on a level 3 high become rows 1..3,
    // while rows 5..8 give firstRow 5 > lastRow 3 and so none.
    area.firstRow = std::max(area.firstRow, 1);
    area.firstColumn = std::max(area.firstColumn, 1);
    area.lastRow = std::min({area.lastRow, level.height, kEditorGridSide});
    area.lastColumn = std::min({area.lastColumn, level.width, kEditorGridSide});
    if (area.firstRow > area.lastRow || area.firstColumn > area.lastColumn) return std::nullopt;
    return area;
}

// Pattern is always reset to 0, and spare is left as it was.
void write(LevelCell& cell, AreaPaint paint) {
    cell.tile = paint.tile;
    cell.pattern = 0;
    cell.layer = paint.layer;
}

}  // namespace

const char* toolName(AreaTool tool) {
    switch (tool) {
    case AreaTool::Pencil: return "Pencil";
    case AreaTool::Rectangle: return "Rectangle";
    case AreaTool::OutlinedRectangle: return "Outlined rectangle";
    case AreaTool::Fill: return "Flood fill";
    case AreaTool::Select: return "Select";
    }
    return "";
}

// Only a code whose footprint is exactly one cell gives a paint. Its layer comes from that cell,
// or is kLayerNormal when the footprint names none.
std::optional<AreaPaint> areaPaintOf(std::int32_t code, const PictureWidths& widths) {
    const std::vector<FootprintCell> footprint = paintFootprint(code, widths);
    if (footprint.size() != 1) return std::nullopt;
    return AreaPaint{code, footprint[0].layer.value_or(kLayerNormal)};
}

std::string paintRectangle(EditorLevel& level, CellArea area, AreaPaint paint, bool outlined,
                           const PictureWidths& widths) {
    // Only `inside` is ever written, but the outline below is still measured on the uncut `area`.
    const std::optional<CellArea> inside = cutToLevel(level, area);
    if (!inside) return "The rectangle lies outside the level.";
    // An outline is the border of the rectangle as drawn; what of it lies outside the level is left out.
    auto written = [&](int row, int column) {
        // For example, area rows 0..4 and columns 2..5: row 0 is cut off, so no top side is drawn,
        // and row 1 writes only columns 2 and 5.
        if (!inside->contains(row, column)) return false;
        return !outlined || row == area.firstRow || row == area.lastRow || column == area.firstColumn ||
               column == area.lastColumn;
    };
    // The objects are found from the level as it stands, and the refusal comes before any cell is
    // written, so a refused rectangle changes nothing.
    const LevelObjects objects(level, widths);
    if (const LevelObject* cut = objects.cutBy(written))
        return "The rectangle would cut through " + objectText(*cut) + "; take in all of its cells or none.";
    // Walks only the cut rectangle; `written` drops the cells inside an outline.
    for (int r = inside->firstRow; r <= inside->lastRow; ++r)
        for (int c = inside->firstColumn; c <= inside->lastColumn; ++c)
            if (written(r, c)) write(level.cell(r, c), paint);
    return "";
}

std::string floodFill(EditorLevel& level, CellPosition start, AreaPaint paint, const PictureWidths& widths) {
    // The start is checked before anything else so that level.cell and the `seen` index below only
    // ever get cells of the level.
    if (!inLevel(level, start.row, start.column)) return "The fill must start in a cell of the level.";
    const LevelObjects objects(level, widths);
    // A start inside an object is refused outright rather than filling from it.
    if (const LevelObject* object = objects.at(start.row, start.column))
        return "Column " + std::to_string(start.column) + ", row " + std::to_string(start.row) + " is part of " +
               objectText(*object) + "; a fill goes round objects of several cells, never into them.";
    // Every neighbour is compared with this copy of the start cell, on all three of tile, pattern
    // and layer.
    const LevelCell seed = level.cell(start.row, start.column);
    auto sameLook = [&](const LevelCell& cell) {
        return cell.tile == seed.tile && cell.pattern == seed.pattern && cell.layer == seed.layer;
    };
    // A start that already looks like the paint would only be rewritten with the same values, so
    // this returns success at once.
    if (seed.tile == paint.tile && seed.pattern == 0 && seed.layer == paint.layer) return "";
    // One flag per cell of the full editor grid, indexed from 1-based row and column. mark answers
    // true only the first time a cell is met, so no cell is queued twice.
    std::vector<bool> seen(std::size_t(kEditorGridSide) * kEditorGridSide, false);
    auto mark = [&](int row, int column) {
        std::vector<bool>::reference s = seen[std::size_t(row - 1) * kEditorGridSide + std::size_t(column - 1)];
        if (s) return false;
        s = true;
        return true;
    };
    // The search is breadth-first. The start is marked before the loop so that a neighbour cannot
    // queue it again.
    std::deque<CellPosition> queue{start};
    mark(start.row, start.column);
    std::vector<CellPosition> region;
    while (!queue.empty()) {
        const CellPosition cell = queue.front();
        queue.pop_front();
        region.push_back(cell);
        // Only the four side neighbours are tried; diagonal cells never join the region.
        const CellPosition next[] = {{cell.row - 1, cell.column},
                                     {cell.row + 1, cell.column},
                                     {cell.row, cell.column - 1},
                                     {cell.row, cell.column + 1}};
        for (const CellPosition& n : next) {
            // A neighbour is skipped when it lies outside the level, looks different, belongs to
            // an object, or was already seen. mark runs last, so only cells that pass the other
            // tests get marked.
            if (!inLevel(level, n.row, n.column) || !sameLook(level.cell(n.row, n.column)) ||
                objects.at(n.row, n.column) || !mark(n.row, n.column))
                continue;
            queue.push_back(n);
        }
    }
    // Writing waits until the search ends, so sameLook always compares against the grid as it was
    // before the fill.
    for (const CellPosition& cell : region) write(level.cell(cell.row, cell.column), paint);
    return "";
}

std::string copyArea(const EditorLevel& level, CellArea area, const PictureWidths& widths, Clipboard& out) {
    const std::optional<CellArea> inside = cutToLevel(level, area);
    if (!inside) return "The selection lies outside the level.";
    const LevelObjects objects(level, widths);
    // A selection that takes only part of an object is refused, and `out` keeps its old contents.
    if (const LevelObject* cut =
            objects.cutBy([&](int row, int column) { return inside->contains(row, column); }))
        return "The selection cuts through " + objectText(*cut) + "; select all of its cells or none.";
    // Built in a local, so that `out` changes only when the copy succeeds.
    Clipboard copy;
    copy.rows = inside->rows();
    copy.columns = inside->columns();
    for (int r = inside->firstRow; r <= inside->lastRow; ++r)
        for (int c = inside->firstColumn; c <= inside->lastColumn; ++c) copy.cells.push_back(level.cell(r, c));
    // An object is taken when its origin is inside. The cut check above means its other cells are
    // inside too.
    for (const LevelObject& object : objects.all()) {
        if (!inside->contains(object.origin.row, object.origin.column)) continue;
        std::vector<int> indices;
        for (const CellPosition& cell : object.cells)
            indices.push_back((cell.row - inside->firstRow) * copy.columns + (cell.column - inside->firstColumn));
        copy.objects.push_back(std::move(indices));
        copy.objectCodes.push_back(object.code);
    }
    out = std::move(copy);
    return "";
}

std::string pasteClipboard(EditorLevel& level, CellPosition topLeft, const Clipboard& clipboard,
                           const PictureWidths& widths, CellArea& pasted) {
    if (clipboard.empty()) return "There is nothing to paste: copy or cut cells first.";
    // The uncut target. For example, a 2 by 3 clipboard at row 5, column 7 covers rows 5..6 and
    // columns 7..9.
    const CellArea whole{topLeft.row, topLeft.column, topLeft.row + clipboard.rows - 1,
                         topLeft.column + clipboard.columns - 1};
    const std::optional<CellArea> inside = cutToLevel(level, whole);
    if (!inside) return "The paste would lie outside the level.";
    // Each object cell index maps back to a level cell: index / columns is the row offset and
    // index % columns the column offset (7 with 4 columns is +1 row, +3 columns). One such cell
    // outside the level refuses the whole paste.
    for (std::size_t i = 0; i < clipboard.objects.size(); ++i)
        for (int index : clipboard.objects[i])
            if (!inside->contains(topLeft.row + index / clipboard.columns, topLeft.column + index % clipboard.columns))
                return "The paste would leave part of the " + tileDescription(clipboard.objectCodes[i]) +
                       " outside the level; paste it further in.";
    // Objects already in the level must be covered wholly or not at all; this is checked before
    // any write.
    const LevelObjects objects(level, widths);
    if (const LevelObject* cut =
            objects.cutBy([&](int row, int column) { return inside->contains(row, column); }))
        return "The paste would cut through " + objectText(*cut) + "; paste where it covers all of its cells or none.";
    for (int r = inside->firstRow; r <= inside->lastRow; ++r) {
        for (int c = inside->firstColumn; c <= inside->lastColumn; ++c) {
            // The source is found by the offset from topLeft, not from inside. For example,
            // topLeft row 0 and r = 1 read clipboard row 1, since row 0 was cut away.
            const LevelCell& from =
                clipboard.cells[std::size_t((r - topLeft.row) * clipboard.columns + (c - topLeft.column))];
            LevelCell& to = level.cell(r, c);
            // Tile, layer and pattern are copied; spare is left as the level had it.
            to.tile = from.tile;
            to.layer = from.layer;
            to.pattern = from.pattern;
        }
    }
    // Reports only the part actually written, which can be smaller than the clipboard.
    pasted = *inside;
    return "";
}

}  // namespace qm
