// Captions over the playfield: lines of text on a darkened band, outlined so that they read on any tile set.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/surface.h"

namespace qm {

// Darkens the rows y .. y + height - 1 across the whole surface (inside the clip) to a quarter of
// their brightness, so that light text reads over the brightest tiles.
void darkenBand(Surface& surface, int y, int height);

// Writes `text` centred on x = 320 with its top at y, ringed by a one-pixel black outline.
void outlinedTextCentred(Surface& surface, int y, std::string_view text, FontSpec font, Color color);

// A part of a line in its own colour.
struct TextPiece {
    std::string text;
    Color color;
};

// Writes the pieces one after the other as one line centred on x = 320, as outlinedTextCentred does.
void outlinedPiecesCentred(Surface& surface, int y, const std::vector<TextPiece>& pieces, FontSpec font);

}  // namespace qm
