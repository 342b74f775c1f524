// A 32-bit software framebuffer that every screen of both programs draws into.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace qm {

class PictureItem;
class FontEngine;

// 0x00RRGGBB. Pixels of a Surface are always opaque.
using Color = std::uint32_t;
constexpr Color rgb(int r, int g, int b) {
    return (Color(r & 255) << 16) | (Color(g & 255) << 8) | Color(b & 255);
}

// A font as the programs name it: a face name ("Arial") and a size in points at 96 DPI.
struct FontSpec {
    std::string_view name = "Arial";
    int points = 10;
};

// A rectangle of pixels: x..x+w-1, y..y+h-1.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    bool empty() const { return w <= 0 || h <= 0; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class Surface {
public:
    Surface(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // Row-major, stride == width(). Writes through these pointers are not clipped.
    std::uint32_t* pixels() { return pixels_.data(); }
    const std::uint32_t* pixels() const { return pixels_.data(); }
    // Colour at (x, y); 0 outside the surface.
    Color pixel(int x, int y) const;

    // The clip rectangle: every fill, draw and text operation changes only pixels inside it.
    // It is always inside the surface; the default (and resetClip) is the whole surface. A
    // rectangle reaching outside the surface is cut to it; one that misses it clips everything.
    void setClip(PixelRect rect);
    void resetClip();
    PixelRect clip() const { return clip_; }

    // fill covers the clip rectangle; fillRect the part of the rectangle inside it.
    void fill(Color color);
    void fillRect(int x, int y, int w, int h, Color color);

    // Draws pattern `pattern` of the item with its top-left corner at (x, y), clipped to the
    // clip rectangle. Transparent items skip pixels of alpha 0 and blend partial alpha; opaque items
    // copy every pixel. A pattern outside 0..patternCount()-1 draws nothing.
    void draw(const PictureItem& item, int pattern, int x, int y);

    // Text is drawn with a transparent background, (x, y) being the top-left of the text cell
    // (the baseline lies at y + the font's ascent). Bytes are single-byte text (Latin-1).
    // Without a font engine nothing is drawn and widths are 0.
    void setFontEngine(FontEngine* fonts) { fonts_ = fonts; }
    FontEngine* fontEngine() const { return fonts_; }
    void textOut(int x, int y, std::string_view text, FontSpec font, Color color);
    int textWidth(std::string_view text, FontSpec font) const;

    // With drawing off, fill, fillRect, draw and textOut leave every pixel as it is, while text
    // is still measured: for runs that need the game's state and not its pictures.
    void setDrawing(bool on) { drawing_ = on; }
    bool drawing() const { return drawing_; }

private:
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
    PixelRect clip_;
    FontEngine* fonts_ = nullptr;
    bool drawing_ = true;
};

}  // namespace qm
