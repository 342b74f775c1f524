// Captions over the playfield: lines of text on a darkened band, outlined so that they read on any tile set.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/surface.h"

namespace qm {

// Darkens the rows y .. y + height - 1 across the whole surface (inside the clip) to a quarter of
// their brightness, so that light text reads over the brightest tiles.
void darkenBand(Surface& surface, int y, int height);

// A dark recessed window over `rect`, framed by a faint light line: a plate for a caption.
void drawCaptionPlate(Surface& surface, PixelRect rect);

// Writes `text` centred on x = 320 with its top at y, ringed by a one-pixel black outline.
void outlinedTextCentred(Surface& surface, int y, std::string_view text, FontSpec font, Color color);
// The same, centred on x = centreX.
void outlinedTextCentredOn(Surface& surface, int centreX, int y, std::string_view text, FontSpec font, Color color);

// A part of a line in its own colour.
struct TextPiece {
    std::string text;
    Color color;
};

// Writes the pieces one after the other as one line centred on x = 320, as outlinedTextCentred does.
void outlinedPiecesCentred(Surface& surface, int y, const std::vector<TextPiece>& pieces, FontSpec font);

// A text set to fit a width: its lines and the font they are written in.
struct FittedText {
    std::vector<std::string> lines;
    FontSpec font;
};

// `text` on one line in the first of `oneLine` sizes (largest first) at which it fits `width`
// pixels; else broken at a space into two lines in the first of `twoLines` sizes at which both
// fit; else two lines in the last size, left for the clip to cut.
FittedText fitText(const Surface& surface, std::string_view text, int width, std::initializer_list<int> oneLine,
                   std::initializer_list<int> twoLines);

}  // namespace qm
