// Tile-set walls: the border ring, destructible and indestructible walls, and the multi-cell
// objects the editor paints in one stroke (29, 30, 31, 36, 37, 40).
#pragma once

#include "artgen/package_builder.h"
#include "artgen/theme.h"

namespace qm::artgen {

// Items 1..6 of the border ring.
Canvas drawBorder(const Theme& theme, int code);
// Single-cell destructible walls (27, 28, 32, 33, 34, 35).
Canvas drawDestructibleWall(const Theme& theme, int code);
// Single-cell indestructible walls and decorations (41..48, 56..62).
Canvas drawHardWall(const Theme& theme, int code);
// A prop drawn for a whole cell, set in a niche of a wall block of the theme that fills the
// cell, so that it reads as a wall (the decorations 59..62 and the signpost).
Canvas mountedProp(const Theme& theme, std::uint32_t seed, const Canvas& prop);

// Multi-cell objects, whole pictures; the pattern grid is 40 x 40.
Canvas drawBeam(const Theme& theme, int cells, bool vertical);  // 29 (row) and 31 (column)
Canvas drawObject30(const Theme& theme);                         // 80 x 40 or 280 x 80
Canvas drawRow36(const Theme& theme);                            // 280 x 40
Canvas drawObject37(const Theme& theme);                         // 280 x 80
Canvas drawObject40(const Theme& theme);                         // 240 x 120

}  // namespace qm::artgen
