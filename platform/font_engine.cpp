// Single-byte text through FreeType: one face, glyphs rendered once per size and byte and cached.
#include "platform/font_engine.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "common/file_io.h"

namespace qm {

namespace {

constexpr int kMaxPoints = 400;  // bigger sizes draw nothing rather than rendering huge glyphs
// A font file larger than this is refused unread (the one shipped is under 1 MiB).
constexpr std::uint64_t kMaxFontFileBytes = 32u * 1024u * 1024u;

struct Glyph {
    int left = 0;     // from the pen position to the bitmap's left edge
    int top = 0;      // from the baseline up to the bitmap's top edge
    int width = 0;
    int height = 0;
    int advance = 0;  // whole pixels
    std::vector<std::uint8_t> coverage;  // width * height, 0..255
};

struct SizeMetrics {
    int ascender = 0;
};

// Points at 96 DPI, rounded to whole pixels like the window system's font mapper.
int pixelSizeFor(int points) { return (points * 96 + 36) / 72; }

}  // namespace

struct FontEngine::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::vector<std::uint8_t> fileBytes;  // the face reads from these for as long as it lives
    int currentPixels = 0;
    std::unordered_map<std::uint32_t, Glyph> glyphs;      // key: pixel size << 8 | byte
    std::unordered_map<int, SizeMetrics> metrics;         // key: pixel size

    ~Impl() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }

    bool selectSize(int px) {
        if (currentPixels == px) return true;
        if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(px)) != 0) return false;
        currentPixels = px;
        return true;
    }

    const SizeMetrics* sizeMetrics(int px) {
        auto it = metrics.find(px);
        if (it != metrics.end()) return &it->second;
        if (!selectSize(px)) return nullptr;
        SizeMetrics m;
        m.ascender = int((face->size->metrics.ascender + 32) >> 6);
        return &metrics.emplace(px, m).first->second;
    }

    const Glyph* glyph(int px, unsigned char byte) {
        const std::uint32_t key = (std::uint32_t(px) << 8) | byte;
        auto it = glyphs.find(key);
        if (it != glyphs.end()) return &it->second;
        Glyph g;
        // Latin-1: every byte is the code point of the same number.
        if (selectSize(px)) {
            const FT_UInt index = FT_Get_Char_Index(face, FT_ULong(byte));
            if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) == 0 &&
                FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
                const FT_GlyphSlot slot = face->glyph;
                const FT_Bitmap& bm = slot->bitmap;
                g.left = slot->bitmap_left;
                g.top = slot->bitmap_top;
                g.advance = int((slot->advance.x + 32) >> 6);
                if (bm.pixel_mode == FT_PIXEL_MODE_GRAY && bm.buffer && bm.width > 0 && bm.rows > 0) {
                    g.width = int(bm.width);
                    g.height = int(bm.rows);
                    g.coverage.resize(std::size_t(g.width) * std::size_t(g.height));
                    for (int r = 0; r < g.height; ++r) {
                        const unsigned char* row = bm.buffer + std::ptrdiff_t(r) * bm.pitch;
                        std::copy(row, row + g.width, g.coverage.begin() + std::ptrdiff_t(r) * g.width);
                    }
                }
            }
        }
        return &glyphs.emplace(key, std::move(g)).first->second;
    }
};

FontEngine::FontEngine() : impl_(std::make_unique<Impl>()) {}
FontEngine::~FontEngine() = default;

bool FontEngine::load(const std::string& fontPath, std::string& error) {
    auto fresh = std::make_unique<Impl>();
    if (FT_Init_FreeType(&fresh->library) != 0) {
        fresh->library = nullptr;
        error = "cannot start the font renderer";
        return false;
    }
    // Read like every other data file (a regular file of a sane size: a FIFO or a device is
    // refused at once, never waited on), then handed to FreeType from memory.
    if (!readWholeFile(fontPath, fresh->fileBytes, error, kMaxFontFileBytes)) return false;
    if (FT_New_Memory_Face(fresh->library, fresh->fileBytes.data(), FT_Long(fresh->fileBytes.size()), 0,
                           &fresh->face) != 0) {
        fresh->face = nullptr;
        error = fontPath + ": cannot be read as a font";
        return false;
    }
    if (!FT_IS_SCALABLE(fresh->face)) {
        error = fontPath + ": not a scalable font";
        return false;
    }
    FT_Select_Charmap(fresh->face, FT_ENCODING_UNICODE);
    impl_ = std::move(fresh);
    return true;
}

bool FontEngine::loaded() const { return impl_->face != nullptr; }

void FontEngine::drawText(Surface& surface, int x, int y, std::string_view text, FontSpec font, Color color) {
    if (!impl_->face || font.points <= 0 || font.points > kMaxPoints) return;
    const int px = pixelSizeFor(font.points);
    const SizeMetrics* m = impl_->sizeMetrics(px);
    if (!m) return;
    const long long baseline = (long long)y + m->ascender;
    long long pen = x;
    // Only pixels inside the surface's clip rectangle change.
    const PixelRect clip = surface.clip();
    const long long cx0 = clip.x, cy0 = clip.y, cx1 = (long long)clip.x + clip.w, cy1 = (long long)clip.y + clip.h;
    const int sw = surface.width();
    std::uint32_t* pixels = surface.pixels();
    const std::uint32_t cr = (color >> 16) & 255, cg = (color >> 8) & 255, cb = color & 255;
    for (char ch : text) {
        if (pen - px > cx1) break;  // advances are never negative: nothing further can show
        const Glyph* g = impl_->glyph(px, static_cast<unsigned char>(ch));
        const long long gx = pen + g->left, gy = baseline - g->top;
        for (int r = 0; r < g->height; ++r) {
            const long long yy = gy + r;
            if (yy < cy0 || yy >= cy1) continue;
            const std::uint8_t* cov = g->coverage.data() + std::size_t(r) * std::size_t(g->width);
            std::uint32_t* row = pixels + yy * sw;
            for (int c = 0; c < g->width; ++c) {
                const long long xx = gx + c;
                const std::uint32_t a = cov[c];
                if (a == 0 || xx < cx0 || xx >= cx1) continue;
                std::uint32_t& d = row[xx];
                if (a == 255) {
                    d = color & 0x00FFFFFFu;
                    continue;
                }
                const std::uint32_t na = 255 - a;
                auto mix = [&](std::uint32_t s, std::uint32_t t) { return (((s * a + t * na) + 128) * 257) >> 16; };
                d = (mix(cr, (d >> 16) & 255) << 16) | (mix(cg, (d >> 8) & 255) << 8) | mix(cb, d & 255);
            }
        }
        pen += g->advance;
    }
}

bool FontEngine::hasGlyph(char ch) const {
    return impl_->face != nullptr && FT_Get_Char_Index(impl_->face, FT_ULong(static_cast<unsigned char>(ch))) != 0;
}

int FontEngine::textWidth(std::string_view text, FontSpec font) {
    if (!impl_->face || font.points <= 0 || font.points > kMaxPoints) return 0;
    const int px = pixelSizeFor(font.points);
    long long width = 0;
    for (char ch : text) width += impl_->glyph(px, static_cast<unsigned char>(ch))->advance;
    return static_cast<int>(std::min<long long>(width, 1 << 30));
}

}  // namespace qm
