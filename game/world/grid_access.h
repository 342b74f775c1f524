// Reading and writing the world grid by (column, row) without ever leaving it.
#pragma once

#include <cstdint>

#include "game/world/world.h"
#include "levelsfile/tile_catalogue.h"

namespace qm {

// The tile of cell (col, row). Outside the grid it answers a border code, which every rule
// treats as solid.
inline std::int32_t tileAt(const World& world, int col, int row) {
    if (!world.cells.contains(row, col)) return tile::kBorderTopLeft;
    return world.cells.at(row, col).tile;
}

inline bool tileIs(const World& world, int col, int row, std::int32_t code) { return tileAt(world, col, row) == code; }

// The world's index of the cells a frame visits, made afresh when the grid is not the one it was
// made for (a world set up by hand).
inline void indexCells(World& world) {
    if (!world.cellIndex.covers(world.cells)) world.cellIndex.rebuild(world.cells);
}

// Writes a tile into a playable cell; writes anywhere else (the border ring and beyond) are
// ignored, so the ring stays whole whatever the simulation does.
inline void setTile(World& world, int col, int row, std::int32_t code) {
    if (!world.playable(col, row)) return;
    world.cells.at(row, col).tile = code;
    world.cellIndex.cellChanged(world.cells, row, col);
}

// Writes a tile into any cell of the grid, the ring included: for a level set up by hand. Every
// other write of a tile goes through setTile, and a tile written straight into the grid leaves
// the cell index behind.
inline void placeTile(World& world, int col, int row, std::int32_t code) {
    if (!world.cells.contains(row, col)) return;
    world.cells.at(row, col).tile = code;
    world.cellIndex.cellChanged(world.cells, row, col);
}

// The cell itself, for the fields beside the tile; only for cells inside the grid. Its tile is
// written with setTile, never through this.
inline TileCell* cellAt(World& world, int col, int row) {
    if (!world.cells.contains(row, col)) return nullptr;
    return &world.cells.at(row, col);
}

}  // namespace qm
