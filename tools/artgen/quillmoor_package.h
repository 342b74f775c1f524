// The characters package "quillmoor.dxg": heroes, blast, status bar, signs and banners.
#pragma once

#include "artgen/package_builder.h"

namespace qm::artgen {

// Adds every picture in index order (the status bar pictures 24 to 40 are found by index).
void buildQuillmoorPackage(PackageBuilder& pkg, const Fonts& fonts);

}  // namespace qm::artgen
