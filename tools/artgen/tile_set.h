// A whole tile set: the backdrop as item 0 and one picture for every tile code 1 to 81.
#pragma once

#include "artgen/package_builder.h"
#include "artgen/theme.h"

namespace qm::artgen {

void buildTileSet(PackageBuilder& pkg, const Theme& theme, const Fonts& fonts);

}  // namespace qm::artgen
