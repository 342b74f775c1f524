// Writes canvases as 8-bit RGBA PNG files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "artkit/canvas.h"

namespace qm::art {

// Straight-alpha 8-bit pixels, row-major RGBA; fully transparent pixels come out as 0,0,0,0.
std::vector<std::uint8_t> toRgba8(const Canvas& canvas);
// PNG bytes; with `opaque` the alpha channel is dropped (RGB PNG).
std::vector<std::uint8_t> encodePng(const Canvas& canvas, bool opaque = false);
bool savePng(const Canvas& canvas, const std::string& path, std::string& error, bool opaque = false);

}  // namespace qm::art
