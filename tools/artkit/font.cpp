// FreeType text rendering for the art kit.
#include "artkit/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>

namespace qm::art {

// Measures and renders text with FreeType, reading each byte of the text as one character code.
// load creates a library and a face and keeps them only when both succeed, so every other method
// treats a null impl_ as no font and returns 0 or draws nothing. Each query first sets the face's
// size, because the face is shared and the size last set wins. Pens and advances are summed in
// 26.6 fixed point (1/64 pixel) the same way in width and draw, so drawCentred places text where
// width predicts.
std::string regularFontPath() { return "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"; }
std::string boldFontPath() { return "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"; }

struct Font::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~Impl() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
    // Sets the size in 26.6 units at 72 dpi, so one point is one pixel; for example 20 px becomes
    // 1280.
    void size(float px) const { FT_Set_Char_Size(face, 0, FT_F26Dot6(std::lround(px * 64)), 72, 72); }
};

Font::Font() = default;
Font::~Font() = default;
Font::Font(Font&&) noexcept = default;
Font& Font::operator=(Font&&) noexcept = default;

bool Font::load(const std::string& path, std::string& error) {
    // On an early return the local Impl's destructor releases whatever was created, and impl_
    // keeps any font loaded before.
    auto impl = std::make_unique<Impl>();
    if (FT_Init_FreeType(&impl->library) != 0) {
        error = "cannot start FreeType";
        return false;
    }
    if (FT_New_Face(impl->library, path.c_str(), 0, &impl->face) != 0) {
        error = path + ": cannot open the font";
        return false;
    }
    impl_ = std::move(impl);
    return true;
}

bool Font::loaded() const { return impl_ != nullptr; }

float Font::width(std::string_view text, float pixelSize) const {
    if (!impl_) return 0;
    impl_->size(pixelSize);
    FT_Face face = impl_->face;
    long pen = 0;
    FT_UInt previous = 0;
    for (unsigned char ch : text) {
        FT_UInt glyph = FT_Get_Char_Index(face, ch);
        // Kerning applies only between two glyphs found in the face, and only when the face has
        // kerning data.
        if (previous && glyph && FT_HAS_KERNING(face)) {
            FT_Vector k;
            FT_Get_Kerning(face, previous, glyph, FT_KERNING_DEFAULT, &k);
            pen += k.x;
        }
        // A glyph that fails to load adds no advance but still becomes the previous glyph for
        // kerning.
        if (FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT) == 0) pen += face->glyph->advance.x;
        previous = glyph;
    }
    return float(pen) / 64.0f;
}

float Font::ascent(float pixelSize) const {
    if (!impl_) return 0;
    impl_->size(pixelSize);
    return float(impl_->face->size->metrics.ascender) / 64.0f;
}

float Font::lineHeight(float pixelSize) const {
    if (!impl_) return 0;
    impl_->size(pixelSize);
    return float(impl_->face->size->metrics.height) / 64.0f;
}

void Font::draw(Canvas& canvas, float x, float baseline, std::string_view text, float pixelSize, const Paint& paint,
                float opacity) const {
    if (!impl_) return;
    impl_->size(pixelSize);
    FT_Face face = impl_->face;
    // The pen starts at x in 26.6 units, for example x = 10.3 gives 659.
    long pen = long(std::lround(x * 64));
    int base = int(std::lround(baseline));
    FT_UInt previous = 0;
    for (unsigned char ch : text) {
        FT_UInt glyph = FT_Get_Char_Index(face, ch);
        if (previous && glyph && FT_HAS_KERNING(face)) {
            FT_Vector k;
            FT_Get_Kerning(face, previous, glyph, FT_KERNING_DEFAULT, &k);
            pen += k.x;
        }
        // Set before loading, so the next glyph is still kerned against this one even if this one
        // fails to render and is skipped without its advance.
        previous = glyph;
        if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER) != 0) continue;
        FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bm = slot->bitmap;
        // Adding 32 before shifting rounds the pen to the nearest pixel (659 + 32 = 691, and 691
        // >> 6 = 10); bitmap_left adds the glyph's bearing.
        int left = int((pen + 32) >> 6) + slot->bitmap_left;
        // bitmap_top counts up from the baseline to the bitmap's top row, so it is subtracted in
        // y-down pixels.
        int top = base - slot->bitmap_top;
        for (unsigned row = 0; row < bm.rows; ++row)
            for (unsigned col = 0; col < bm.width; ++col) {
                // pitch is the byte length of a row and is used in place of the width; coverage
                // 0..255 becomes the blend amount, times opacity, with the paint sampled at the
                // pixel centre.
                unsigned char v = bm.buffer[row * unsigned(bm.pitch) + col];
                if (v == 0) continue;
                int px = left + int(col), py = top + int(row);
                canvas.blend(px, py, paint(float(px) + 0.5f, float(py) + 0.5f), float(v) / 255.0f * opacity);
            }
        pen += slot->advance.x;
    }
}

void Font::drawCentred(Canvas& canvas, float cx, float baseline, std::string_view text, float pixelSize,
                       const Paint& paint, float opacity) const {
    // Starts half the measured width left of cx at the same size.
    draw(canvas, cx - width(text, pixelSize) / 2, baseline, text, pixelSize, paint, opacity);
}

}  // namespace qm::art
