// Captions over the playfield: lines of text on a darkened band, outlined so that they read on any tile set.
#include "game/screens/caption_band.h"

#include <algorithm>

namespace qm {

// The band is limited to the clip's rows and covers the clip's whole width. The pixels are read as
// packed 32-bit RGB rows of width() pixels. The shift quarters each 8-bit channel, and the mask
// drops the bits that slid in from the next channel. For example, 0xC08040 becomes 0x302010.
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

// The plate is a dark fill with a one-pixel lighter edge along its bottom and right sides only.
void drawCaptionPlate(Surface& surface, PixelRect rect) {
    surface.fillRect(rect.x, rect.y, rect.w, rect.h, rgb(8, 11, 16));
    const Color edge = rgb(58, 68, 82);
    surface.fillRect(rect.x, rect.y + rect.h - 1, rect.w, 1, edge);
    surface.fillRect(rect.x + rect.w - 1, rect.y, 1, rect.h, edge);
}

namespace {

// Eight black copies are drawn one pixel away in every direction, then the coloured text on top,
// which makes nine textOut calls per string.
void outlinedText(Surface& surface, int x, int y, std::string_view text, FontSpec font, Color color) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx != 0 || dy != 0) surface.textOut(x + dx, y + dy, text, font, rgb(0, 0, 0));
    surface.textOut(x, y, text, font, color);
}

}  // namespace

void outlinedTextCentred(Surface& surface, int y, std::string_view text, FontSpec font, Color color) {
    outlinedTextCentredOn(surface, surface.width() / 2, y, text, font, color);
}

// Halving uses integers, so an odd leftover pixel falls on the right.
void outlinedTextCentredOn(Surface& surface, int centreX, int y, std::string_view text, FontSpec font, Color color) {
    outlinedText(surface, centreX - surface.textWidth(text, font) / 2, y, text, font, color);
}

// The total width is measured first so that the whole row is centred. Each piece then advances x
// by its own width and is outlined on its own.
void outlinedPiecesCentred(Surface& surface, int y, const std::vector<TextPiece>& pieces, FontSpec font) {
    int width = 0;
    for (const TextPiece& piece : pieces) width += surface.textWidth(piece.text, font);
    int x = surface.width() / 2 - width / 2;
    for (const TextPiece& piece : pieces) {
        outlinedText(surface, x, y, piece.text, font, piece.color);
        x += surface.textWidth(piece.text, font);
    }
}

namespace {

// The break at a space that makes the longer of the two lines shortest; the whole text and an
// empty line when it holds no space.
std::vector<std::string> twoLinesOf(const Surface& surface, std::string_view text, FontSpec font, int& longest) {
    // The break's space belongs to neither line. Only a strictly narrower split replaces the best
    // one, so on a tie the earlier space wins.
    std::vector<std::string> best{std::string(text), ""};
    longest = surface.textWidth(text, font);
    for (std::size_t at = text.find(' '); at != std::string_view::npos; at = text.find(' ', at + 1)) {
        const std::string_view first = text.substr(0, at), second = text.substr(at + 1);
        const int wider = std::max(surface.textWidth(first, font), surface.textWidth(second, font));
        if (wider < longest) {
            longest = wider;
            best = {std::string(first), std::string(second)};
        }
    }
    return best;
}

}  // namespace

// The first one-line size that fits wins. Otherwise the two-line sizes are tried in order,
// stopping at the first that fits; when none fits, the last size tried is kept with its best
// split. For example, with oneLine {14, 12} and twoLines {12, 10}, the text ends at 10 points on
// two lines at worst.
FittedText fitText(const Surface& surface, std::string_view text, int width, std::initializer_list<int> oneLine,
                   std::initializer_list<int> twoLines) {
    for (int points : oneLine) {
        const FontSpec font{"Arial", points};
        if (surface.textWidth(text, font) <= width) return {{std::string(text)}, font};
    }
    FittedText fitted;
    for (int points : twoLines) {
        fitted.font = FontSpec{"Arial", points};
        int longest = 0;
        fitted.lines = twoLinesOf(surface, text, fitted.font, longest);
        if (longest <= width) break;
    }
    // Lines stay empty only when no two-line size was given, and then the text is kept whole at 10
    // points.
    if (fitted.lines.empty()) fitted = {{std::string(text)}, FontSpec{"Arial", 10}};
    return fitted;
}

}  // namespace qm
