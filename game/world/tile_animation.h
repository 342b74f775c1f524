// The animation of the grid's tiles: every animated cell a drawing pass would draw moves on by the frame's time.
#pragma once

#include <cstdint>
#include <span>

#include "game/world/world.h"

namespace qm {

// The animation tables by tile code: frames of each animated tile and its speed in frames per
// second (0: not animated). Codes outside the tables are not animated.
struct AnimTables {
    std::span<const int> frames;
    std::span<const int> speeds;

    int framesOf(std::int32_t code) const {
        return code >= 0 && static_cast<std::size_t>(code) < frames.size() ? frames[static_cast<std::size_t>(code)] : 0;
    }
    int speedOf(std::int32_t code) const {
        return code >= 0 && static_cast<std::size_t>(code) < speeds.size() ? speeds[static_cast<std::size_t>(code)] : 0;
    }
};

// Advances the animation of one cell by lag milliseconds; a one-shot animation (codes from the
// vanishing circuits up) that ends leaves the cell empty.
void animateCell(TileCell& cell, const AnimTables& tables, int lag);

// Advances every cell the three drawing passes draw: rows and columns 0..H+1 of layer 100, and
// the playable cells of layers 101 and 102. Runs every frame the playfield is drawn, paused or not.
// It visits the cells of the codes the tile catalogue animates (the world's cell index), which
// are the codes the tables made from the catalogue animate.
void animateTiles(World& world, const AnimTables& tables, int lag);

}  // namespace qm
