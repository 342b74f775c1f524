// Captions over the playfield: lines of text on a darkened band, outlined so that they read on any tile set.
#pragma once

#include <string_view>

#include "platform/surface.h"

namespace qm {

// Darkens the rows y .. y + height - 1 across the whole surface (inside the clip) to a quarter of
// their brightness, so that light text reads over the brightest tiles.
void darkenBand(Surface& surface, int y, int height);

// Writes `text` centred on x = 320 with its top at y, ringed by a one-pixel black outline.
void outlinedTextCentred(Surface& surface, int y, std::string_view text, FontSpec font, Color color);

}  // namespace qm
