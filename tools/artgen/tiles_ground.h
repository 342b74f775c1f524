// Tile-set ground: the backdrop, the three edible circuit grounds, their snapped and vanishing
// animations, and the walkable dust tile.
#pragma once

#include "artgen/package_builder.h"
#include "artgen/theme.h"

namespace qm::artgen {

Canvas drawBackdrop(const Theme& theme);              // item 0, 640 x 480, opaque
Canvas drawGround(const Theme& theme, int variant);   // items 16..18 (variant 0..2), 40 x 40
// Items 70..81: frame 0..19 of `ground` (drawGround of `variant`) swept away towards
// `direction` (0 right, 1 left, 2 up, 3 down), ending empty.
Canvas drawVanishingGround(const Theme& theme, const Canvas& ground, int variant, int direction, int frame);
// Item 7: frame 0..4 of `ground` eaten in place.
Canvas drawSnappedGround(const Theme& theme, const Canvas& ground, int frame);
Canvas drawDust(const Theme& theme);                  // item 14

}  // namespace qm::artgen
