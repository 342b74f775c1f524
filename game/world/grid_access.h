// Reading and writing the world grid by (column, row) without ever leaving it.
#pragma once

#include <cstdint>

#include "game/world/world.h"
#include "levelsfile/tile_catalogue.h"

namespace qm {

// The tile of cell (col, row). Outside the grid it answers a border code, which every rule
// treats as solid.
inline std::int32_t tileAt(const World& world, int col, int row) {
    if (!TileGrid::contains(row, col)) return tile::kBorderTopLeft;
    return world.cells.at(row, col).tile;
}

inline bool tileIs(const World& world, int col, int row, std::int32_t code) { return tileAt(world, col, row) == code; }

// Writes a tile into a playable cell; writes anywhere else (the border ring and beyond) are
// ignored, so the ring stays whole whatever the simulation does.
inline void setTile(World& world, int col, int row, std::int32_t code) {
    if (world.playable(col, row)) world.cells.at(row, col).tile = code;
}

// The cell itself, for the fields beside the tile; only for cells inside the grid.
inline TileCell* cellAt(World& world, int col, int row) {
    if (!TileGrid::contains(row, col)) return nullptr;
    return &world.cells.at(row, col);
}

}  // namespace qm
