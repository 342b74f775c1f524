// The software framebuffer: fills, clipped pattern drawing with transparency, and text.
#include "platform/surface.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/font_engine.h"
#include "platform/picture_list.h"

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

inline void drawTransparentPixel(std::uint32_t& dst, std::uint32_t src) {
    const std::uint32_t a = src >> 24;
    if (a == 255)
        dst = src & kRgbMask;
    else if (a != 0)
        dst = blend(dst, src, a);
}

#if defined(__SSE2__)
// Blends two pixels held as 16-bit channels: (s * a + d * (255 - a)) / 255 rounded, the same
// arithmetic as blend(), so alpha 0 gives d and alpha 255 gives s exactly.
inline __m128i blendLanes(__m128i s16, __m128i d16) {
    __m128i a = _mm_shufflelo_epi16(s16, _MM_SHUFFLE(3, 3, 3, 3));
    a = _mm_shufflehi_epi16(a, _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i na = _mm_sub_epi16(_mm_set1_epi16(255), a);
    __m128i sum = _mm_add_epi16(_mm_mullo_epi16(s16, a), _mm_mullo_epi16(d16, na));
    sum = _mm_add_epi16(sum, _mm_set1_epi16(128));
    return _mm_mulhi_epu16(sum, _mm_set1_epi16(257));
}
#endif

// One row of a transparent picture. Four pixels at a time: all opaque are copied, all clear
// skipped, anything else blended; pictures have long runs of each, so the tests predict well.
inline void drawTransparentRow(std::uint32_t* dst, const std::uint32_t* src, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i rgbMask = _mm_set1_epi32(static_cast<int>(kRgbMask));
    const __m128i zero = _mm_setzero_si128();
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i alpha = _mm_and_si128(s, alphaMask);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaMask)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_and_si128(s, rgbMask));
            continue;
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) continue;
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i lo = blendLanes(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i hi = blendLanes(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_and_si128(_mm_packus_epi16(lo, hi), rgbMask));
    }
#endif
    for (; i < n; ++i) drawTransparentPixel(dst[i], src[i]);
}

}  // namespace

Surface::Surface(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(std::size_t(std::max(0, width)) * std::size_t(std::max(0, height)), 0),
      clip_{0, 0, width_, height_} {}

void Surface::setClip(PixelRect rect) {
    // Work in 64 bits so that huge rectangles cannot overflow while they are cut to the surface.
    const long long x0 = std::clamp<long long>(rect.x, 0, width_), y0 = std::clamp<long long>(rect.y, 0, height_);
    const long long x1 = std::clamp<long long>((long long)rect.x + std::max(0, rect.w), 0, width_);
    const long long y1 = std::clamp<long long>((long long)rect.y + std::max(0, rect.h), 0, height_);
    if (x0 >= x1 || y0 >= y1) {
        clip_ = {0, 0, 0, 0};
        return;
    }
    clip_ = {int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
}

void Surface::resetClip() { clip_ = {0, 0, width_, height_}; }

Color Surface::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
}

void Surface::fill(Color color) { fillRect(clip_.x, clip_.y, clip_.w, clip_.h, color); }

void Surface::fillRect(int x, int y, int w, int h, Color color) {
    // Work in 64 bits so that huge rectangles cannot overflow while they are clipped.
    const long long x0 = std::max<long long>(x, clip_.x), y0 = std::max<long long>(y, clip_.y);
    const long long x1 = std::min<long long>((long long)x + w, (long long)clip_.x + clip_.w);
    const long long y1 = std::min<long long>((long long)y + h, (long long)clip_.y + clip_.h);
    if (!drawing_ || x0 >= x1 || y0 >= y1) return;
    color &= kRgbMask;
    for (long long row = y0; row < y1; ++row) {
        std::uint32_t* p = pixels_.data() + row * width_;
        std::fill(p + x0, p + x1, color);
    }
}

void Surface::draw(const PictureItem& item, int pattern, int x, int y) {
    const int pw = item.patternWidth, ph = item.patternHeight;
    if (!drawing_ || pw <= 0 || ph <= 0 || pattern < 0 || pattern >= item.patternCount()) return;
    // An item whose pixels do not match its size is drawn as nothing rather than read past.
    if (item.width <= 0 || item.height <= 0 ||
        item.pixels.size() < std::size_t(item.width) * std::size_t(item.height))
        return;
    const int cols = item.patternColumns();
    const int srcX = (pattern % cols) * pw;
    const int srcY = (pattern / cols) * ph;

    // Clip the pattern's rectangle against the clip rectangle.
    const long long left = std::max<long long>(0, (long long)clip_.x - x);
    const long long top = std::max<long long>(0, (long long)clip_.y - y);
    const long long right = std::min<long long>(pw, (long long)clip_.x + clip_.w - x);
    const long long bottom = std::min<long long>(ph, (long long)clip_.y + clip_.h - y);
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
    if (fonts_ && drawing_) fonts_->drawText(*this, x, y, text, font, color);
}

int Surface::textWidth(std::string_view text, FontSpec font) const {
    return fonts_ ? fonts_->textWidth(text, font) : 0;
}

}  // namespace qm
