// The blast animation "explozie": eleven 120 x 120 frames covering a 3 x 3 block of cells.
#pragma once

#include "artgen/package_builder.h"

namespace qm::artgen {

// Frame 0..10 of the blast: a flash, a fireball that fills the block, then smoke that clears.
Canvas drawExplosionFrame(int frame);

}  // namespace qm::artgen
