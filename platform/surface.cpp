// The software framebuffer: fills, clipped pattern drawing with transparency, and text.
#include "surface.h"

#include <algorithm>
#include <cstring>

#include "font_engine.h"
#include "picture_list.h"

namespace qm {

namespace {

constexpr std::uint32_t kRgbMask = 0x00FFFFFFu;

// Exact rounding of x / 255 for x in 0..65025.
inline std::uint32_t div255(std::uint32_t x) { return ((x + 128) * 257) >> 16; }

inline std::uint32_t blend(std::uint32_t dst, std::uint32_t src, std::uint32_t a) {
    const std::uint32_t na = 255 - a;
    const std::uint32_t r = div255(((src >> 16) & 255) * a + ((dst >> 16) & 255) * na);
    const std::uint32_t g = div255(((src >> 8) & 255) * a + ((dst >> 8) & 255) * na);
    const std::uint32_t b = div255((src & 255) * a + (dst & 255) * na);
    return (r << 16) | (g << 8) | b;
}

// One row of an opaque picture: every pixel copied, its alpha byte dropped.
inline void copyRow(std::uint32_t* dst, const std::uint32_t* src, int n) {
    for (int i = 0; i < n; ++i) dst[i] = src[i] & kRgbMask;
}

// One row of a transparent picture. Runs of fully opaque or fully clear pixels are handled two
// at a time; only edge pixels with partial alpha are blended.
inline void drawTransparentRow(std::uint32_t* dst, const std::uint32_t* src, int n) {
    int i = 0;
    for (; i + 2 <= n; i += 2) {
        std::uint64_t pair;
        std::memcpy(&pair, src + i, sizeof pair);
        const std::uint64_t alphas = pair & 0xFF000000FF000000ull;
        if (alphas == 0xFF000000FF000000ull) {
            pair &= 0x00FFFFFF00FFFFFFull;
            std::memcpy(dst + i, &pair, sizeof pair);
            continue;
        }
        if (alphas == 0) continue;
        for (int k = i; k < i + 2; ++k) {
            const std::uint32_t s = src[k];
            const std::uint32_t a = s >> 24;
            if (a == 255)
                dst[k] = s & kRgbMask;
            else if (a != 0)
                dst[k] = blend(dst[k], s, a);
        }
    }
    if (i < n) {
        const std::uint32_t s = src[i];
        const std::uint32_t a = s >> 24;
        if (a == 255)
            dst[i] = s & kRgbMask;
        else if (a != 0)
            dst[i] = blend(dst[i], s, a);
    }
}

}  // namespace

Surface::Surface(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(std::size_t(std::max(0, width)) * std::size_t(std::max(0, height)), 0) {}

Color Surface::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
}

void Surface::fill(Color color) { std::fill(pixels_.begin(), pixels_.end(), color & kRgbMask); }

void Surface::fillRect(int x, int y, int w, int h, Color color) {
    // Work in 64 bits so that huge rectangles cannot overflow while they are clipped.
    const long long x0 = std::max<long long>(x, 0), y0 = std::max<long long>(y, 0);
    const long long x1 = std::min<long long>((long long)x + w, width_), y1 = std::min<long long>((long long)y + h, height_);
    if (x0 >= x1 || y0 >= y1) return;
    color &= kRgbMask;
    for (long long row = y0; row < y1; ++row) {
        std::uint32_t* p = pixels_.data() + row * width_;
        std::fill(p + x0, p + x1, color);
    }
}

void Surface::draw(const PictureItem& item, int pattern, int x, int y) {
    const int pw = item.patternWidth, ph = item.patternHeight;
    if (pw <= 0 || ph <= 0 || pattern < 0 || pattern >= item.patternCount()) return;
    // An item whose pixels do not match its size is drawn as nothing rather than read past.
    if (item.width <= 0 || item.height <= 0 ||
        item.pixels.size() < std::size_t(item.width) * std::size_t(item.height))
        return;
    const int cols = item.patternColumns();
    const int srcX = (pattern % cols) * pw;
    const int srcY = (pattern / cols) * ph;

    // Clip the pattern's rectangle against the surface.
    const long long left = std::max<long long>(0, -(long long)x);
    const long long top = std::max<long long>(0, -(long long)y);
    const long long right = std::min<long long>(pw, (long long)width_ - x);
    const long long bottom = std::min<long long>(ph, (long long)height_ - y);
    if (left >= right || top >= bottom) return;
    const int n = static_cast<int>(right - left);

    const std::uint32_t* src = item.pixels.data() + std::size_t(srcY + top) * std::size_t(item.width) + std::size_t(srcX + left);
    std::uint32_t* dst = pixels_.data() + std::size_t(y + top) * std::size_t(width_) + std::size_t(x + left);
    const std::size_t srcStride = std::size_t(item.width), dstStride = std::size_t(width_);
    if (item.transparent) {
        for (long long row = top; row < bottom; ++row, src += srcStride, dst += dstStride) drawTransparentRow(dst, src, n);
    } else {
        for (long long row = top; row < bottom; ++row, src += srcStride, dst += dstStride) copyRow(dst, src, n);
    }
}

void Surface::textOut(int x, int y, std::string_view text, FontSpec font, Color color) {
    if (fonts_) fonts_->drawText(*this, x, y, text, font, color);
}

int Surface::textWidth(std::string_view text, FontSpec font) const {
    return fonts_ ? fonts_->textWidth(text, font) : 0;
}

}  // namespace qm
