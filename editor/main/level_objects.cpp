// Finding the objects of several cells in a level: their footprints come from painting them on scratch grids.
#include "editor/main/level_objects.h"

#include <set>
#include <string>
#include <utility>

#include "levelsfile/tile_catalogue.h"
#include "levelsfile/tile_names.h"

namespace qm {

namespace {

constexpr CellPosition kScratchTarget{20, 20};

// A grid of one value that paint never writes, painted with `code` at the scratch target.
EditorLevel paintedScratch(std::int32_t code, const PictureWidths& widths, PaintMode mode, std::int32_t sentinel) {
    EditorLevel scratch;
    scratch.grid.assign(std::size_t(kEditorGridSide) * kEditorGridSide, LevelCell{sentinel, 0, sentinel, sentinel});
    paintStep(scratch, code, kScratchTarget, mode, widths);
    return scratch;
}

}  // namespace

std::vector<FootprintCell> paintFootprint(std::int32_t code, const PictureWidths& widths) {
    // A field is written when it no longer holds the sentinel; layers that a press and a drag
    // write alike are the object's own.
    constexpr std::int32_t kSentinelA = -1000001, kSentinelB = -1000002;
    const EditorLevel press = paintedScratch(code, widths, PaintMode::Press, kSentinelA);
    const EditorLevel drag = paintedScratch(code, widths, PaintMode::Drag, kSentinelB);
    std::vector<FootprintCell> out;
    for (int r = 1; r <= kEditorGridSide; ++r) {
        for (int c = 1; c <= kEditorGridSide; ++c) {
            const LevelCell& p = press.cell(r, c);
            if (p.tile == kSentinelA) continue;
            const LevelCell& d = drag.cell(r, c);
            FootprintCell cell{r - kScratchTarget.row, c - kScratchTarget.column, p.tile, {}, {}};
            if (p.pattern != kSentinelA) cell.pattern = p.pattern;
            if (p.layer != kSentinelA && p.layer == d.layer) cell.layer = p.layer;
            if (cell.rowOffset == 0 && cell.columnOffset == 0)
                out.insert(out.begin(), cell);
            else
                out.push_back(cell);
        }
    }
    return out;
}

LevelObjects::LevelObjects(const EditorLevel& level, const PictureWidths& widths)
    : owner_(std::size_t(kEditorGridSide) * kEditorGridSide, -1) {
    if (!level.hasGrid()) return;
    // The footprints of every code that paints more than one cell.
    std::vector<std::vector<FootprintCell>> footprints(static_cast<std::size_t>(tile::kCodeCount));
    for (std::int32_t code = tile::kFirstPaletteCode; code <= tile::kLastPaletteCode; ++code) {
        std::vector<FootprintCell> footprint = paintFootprint(code, widths);
        if (footprint.size() > 1) footprints[std::size_t(code)] = std::move(footprint);
    }
    auto holds = [&](const FootprintCell& f, int row, int column) {
        if (!EditorLevel::contains(row, column)) return false;
        const LevelCell& cell = level.cell(row, column);
        if (cell.tile != f.tile || (f.pattern && cell.pattern != *f.pattern)) return false;
        // Empty cells are told from the object's empty cells by their layer alone.
        return !(f.tile == tile::kEmpty && f.layer && cell.layer != *f.layer);
    };
    std::set<std::pair<std::int32_t, std::pair<int, int>>> tried;
    for (int r = 1; r <= kEditorGridSide; ++r) {
        for (int c = 1; c <= kEditorGridSide; ++c) {
            const std::int32_t code = level.cell(r, c).tile;
            if (code < 0 || code >= tile::kCodeCount || footprints[std::size_t(code)].empty()) continue;
            const std::vector<FootprintCell>& footprint = footprints[std::size_t(code)];
            // Each cell of the object's own code says where the object may have been painted.
            for (const FootprintCell& key : footprint) {
                if (key.tile != code || !holds(key, r, c)) continue;
                const CellPosition origin{r - key.rowOffset, c - key.columnOffset};
                if (!tried.insert({code, {origin.row, origin.column}}).second) continue;
                LevelObject object{code, origin, {}};
                bool whole = true;
                for (const FootprintCell& f : footprint) {
                    const int row = origin.row + f.rowOffset, column = origin.column + f.columnOffset;
                    if (!holds(f, row, column) ||
                        owner_[std::size_t(row - 1) * kEditorGridSide + std::size_t(column - 1)] >= 0) {
                        whole = false;
                        break;
                    }
                    object.cells.push_back({row, column});
                }
                if (!whole) continue;
                for (const CellPosition& cell : object.cells)
                    owner_[std::size_t(cell.row - 1) * kEditorGridSide + std::size_t(cell.column - 1)] =
                        int(objects_.size());
                objects_.push_back(std::move(object));
            }
        }
    }
}

const LevelObject* LevelObjects::at(int row, int column) const {
    if (!EditorLevel::contains(row, column)) return nullptr;
    const int i = owner_[std::size_t(row - 1) * kEditorGridSide + std::size_t(column - 1)];
    return i >= 0 ? &objects_[std::size_t(i)] : nullptr;
}

std::string objectText(const LevelObject& object) {
    return "the " + tileDescription(object.code) + " painted at column " + std::to_string(object.origin.column) +
           ", row " + std::to_string(object.origin.row);
}

}  // namespace qm
