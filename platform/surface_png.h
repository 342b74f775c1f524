// Saving a drawn surface as a PNG file.
#pragma once

#include <string>

#include "platform/surface.h"

namespace qm {

// Writes the surface's pixels, fully opaque, as a PNG file at `path` (atomically); false with
// `error` when it cannot be encoded or written.
bool saveSurfacePng(const Surface& surface, const std::string& path, std::string& error);

}  // namespace qm
