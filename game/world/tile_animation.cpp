// The animation of the grid's tiles: every animated cell a drawing pass would draw moves on by the frame's time.
#include "game/world/tile_animation.h"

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
    const int lastRow = world.height() + 1;
    const int lastCol = world.width() + 1;
    for (int r = 0; r <= lastRow; ++r) {
        for (int c = 0; c <= lastCol; ++c) {
            if (!TileGrid::contains(r, c)) continue;
            TileCell& cell = world.cells.at(r, c);
            const bool ring = r == 0 || c == 0 || r == lastRow || c == lastCol;
            const bool drawn = cell.layer == kLayerNormal ||
                               (!ring && (cell.layer == kLayerMultiCell || cell.layer == kLayerOnTop));
            if (drawn) animateCell(cell, tables, lag);
        }
    }
}

}  // namespace qm
