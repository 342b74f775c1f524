// The animation of the grid's tiles: every animated cell a drawing pass would draw moves on by the frame's time.
#include "game/world/tile_animation.h"

#include "game/world/grid_access.h"
#include "levelsfile/tile_catalogue.h"

namespace qm {

void animateCell(TileCell& cell, const AnimTables& tables, int lag) {
    const int frames = tables.framesOf(cell.tile);
    if (frames <= 0) return;
    cell.animTime += tables.speedOf(cell.tile) * 0.001 * lag;
    if (cell.animTime > frames) {
        if (cell.tile >= tile::kFirstVanishingCircuit) {
            cell.tile = tile::kEmpty;
            cell.animTime = 0;
        } else {
            cell.animTime -= frames;  // once: a longer jump is worked off over the next frames
        }
    }
}

void animateTiles(World& world, const AnimTables& tables, int lag) {
    indexCells(world);
    const int lastRow = world.height() + 1;
    const int lastCol = world.width() + 1;
    const CellIndex& index = world.cellIndex;
    const int columns = index.columns();
    // Only cells of animated codes can change; each changes alone, so visiting them in grid
    // order leaves what the walk over every cell left.
    for (int at = index.next(CellSet::Animated, 0, lastRow * columns + lastCol); at >= 0;
         at = index.next(CellSet::Animated, at + 1, lastRow * columns + lastCol)) {
        const int r = at / columns;
        const int c = at % columns;
        if (c > lastCol || !world.cells.contains(r, c)) continue;
        TileCell& cell = world.cells.at(r, c);
        const bool ring = r == 0 || c == 0 || r == lastRow || c == lastCol;
        const bool drawn = cell.layer == kLayerNormal ||
                           (!ring && (cell.layer == kLayerMultiCell || cell.layer == kLayerOnTop));
        if (!drawn) continue;
        const std::int32_t code = cell.tile;
        animateCell(cell, tables, lag);
        if (cell.tile != code) world.cellIndex.cellChanged(world.cells, r, c);
    }
}

}  // namespace qm
