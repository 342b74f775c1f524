// Tile-set objects: infotrons, balls, bombs, extra lives and charges, with their animations.
#pragma once

#include "artgen/package_builder.h"
#include "artgen/theme.h"

namespace qm::artgen {

// Rolling frames 0..8: sense +1 rolls right (items 12, 20), -1 left (items 9, 10).
Canvas drawInfotronTile(int frame, int sense);
Canvas drawBallTile(const Theme& theme, int frame, int sense);
// Frames 0..4 of an infotron (item 8) or bomb (item 19) being taken in place.
Canvas drawSnappedInfotron(int frame);
Canvas drawBombTile(int frame);
Canvas drawExtraLife();
Canvas drawChargeTile();
Canvas drawFallingChargeTile();

}  // namespace qm::artgen
