// Captions over the playfield: lines of text on a darkened band, outlined so that they read on any tile set.
#include "game/screens/caption_band.h"

#include <algorithm>

namespace qm {

void darkenBand(Surface& surface, int y, int height) {
    if (!surface.drawing()) return;
    const PixelRect clip = surface.clip();
    const int top = std::max(y, clip.y);
    const int bottom = std::min(y + height, clip.y + clip.h);
    for (int row = top; row < bottom; ++row) {
        std::uint32_t* line = surface.pixels() + static_cast<std::size_t>(row) * surface.width();
        for (int x = clip.x; x < clip.x + clip.w; ++x) line[x] = (line[x] >> 2) & 0x3F3F3Fu;
    }
}

namespace {

void outlinedText(Surface& surface, int x, int y, std::string_view text, FontSpec font, Color color) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx != 0 || dy != 0) surface.textOut(x + dx, y + dy, text, font, rgb(0, 0, 0));
    surface.textOut(x, y, text, font, color);
}

}  // namespace

void outlinedTextCentred(Surface& surface, int y, std::string_view text, FontSpec font, Color color) {
    outlinedText(surface, surface.width() / 2 - surface.textWidth(text, font) / 2, y, text, font, color);
}

void outlinedPiecesCentred(Surface& surface, int y, const std::vector<TextPiece>& pieces, FontSpec font) {
    int width = 0;
    for (const TextPiece& piece : pieces) width += surface.textWidth(piece.text, font);
    int x = surface.width() / 2 - width / 2;
    for (const TextPiece& piece : pieces) {
        outlinedText(surface, x, y, piece.text, font, piece.color);
        x += surface.textWidth(piece.text, font);
    }
}

}  // namespace qm
