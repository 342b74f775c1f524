// The art kit's canvas: premultiplied float pixels, shape filling and compositing.
#include "artkit/canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qm::art {

// Negative sizes are clamped to zero, which gives an empty pixel buffer. The buffer starts all
// zero, which is transparent black in premultiplied form, so a fill is only written when its alpha
// is above zero.
Canvas::Canvas(int width, int height, Rgba fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), px_(std::size_t(width_) * height_ * 4, 0.0f) {
    if (fill.a > 0) clear(fill);
}

Rgba Canvas::at(int x, int y) const {
    if (!inside(x, y)) return {};
    const float* p = raw(x, y);
    // Near-zero alpha returns transparent black instead of dividing by a tiny alpha. Otherwise
    // pixels go straight: for example, premultiplied (0.2, 0.1, 0, 0.5) gives (0.4, 0.2, 0, 0.5).
    if (p[3] <= 1e-6f) return {0, 0, 0, 0};
    return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

// Each channel is stored multiplied by the alpha. With the default colour, every pixel is reset to
// zero.
void Canvas::clear(Rgba c) {
    for (std::size_t i = 0; i < px_.size(); i += 4) {
        px_[i] = c.r * c.a;
        px_[i + 1] = c.g * c.a;
        px_[i + 2] = c.b * c.a;
        px_[i + 3] = c.a;
    }
}

// Overwrites without compositing, unlike blend. Coordinates outside the canvas are ignored.
void Canvas::set(int x, int y, Rgba c) {
    if (!inside(x, y)) return;
    float* p = raw(x, y);
    p[0] = c.r * c.a;
    p[1] = c.g * c.a;
    p[2] = c.b * c.a;
    p[3] = c.a;
}

void Canvas::blend(int x, int y, Rgba c, float coverage) {
    if (!inside(x, y)) return;
    // Coverage scales the colour's own alpha, and the clamp keeps a coverage above 1 from going
    // past opaque.
    float a = clamp01(c.a * coverage);
    if (a <= 0) return;
    float* p = raw(x, y);
    float k = 1.0f - a;
    // Premultiplied alpha-over: the source colour times its effective alpha, plus the old value
    // times 1 - a. For example, a = 0.25 over an opaque pixel keeps alpha at 0.25 + 1 * 0.75 = 1.
    p[0] = c.r * a + p[0] * k;
    p[1] = c.g * a + p[1] * k;
    p[2] = c.b * a + p[2] * k;
    p[3] = a + p[3] * k;
}

void Canvas::fillSoft(const Shape& shape, const Paint& paint, float feather, float opacity) {
    float f = std::max(feather, 1.0f);
    // Only the shape's box is visited, widened by the feather and clipped to the canvas. The
    // signed distance is sampled at pixel centres and is negative inside.
    int x0 = std::max(0, int(std::floor(shape.box.x0 - f)));
    int y0 = std::max(0, int(std::floor(shape.box.y0 - f)));
    int x1 = std::min(width_ - 1, int(std::ceil(shape.box.x1 + f)));
    int y1 = std::min(height_ - 1, int(std::ceil(shape.box.y1 + f)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            float sx = float(x) + 0.5f, sy = float(y) + 0.5f;
            float d = shape.dist(sx, sy);
            // With f = 1, coverage runs linearly from 1 at distance -0.5 to 0 at +0.5, which is
            // one pixel of anti-aliasing. A wider feather uses a falling smoothstep centred on the
            // edge; for example, f = 4 fades from full at d = -2 to none at d = 2.
            float cov = f <= 1.0f ? clamp01(0.5f - d) : smoothstep(f * 0.5f, -f * 0.5f, d);
            if (cov <= 0) continue;
            blend(x, y, paint(sx, sy), cov * opacity);
        }
    }
}

// fill is fillSoft with a one-pixel feather, so it always takes the linear branch.
void Canvas::fill(const Shape& shape, const Paint& paint, float opacity) { fillSoft(shape, paint, 1.0f, opacity); }

void Canvas::fill(const Shape& shape, Rgba colour, float opacity) { fill(shape, solid(colour), opacity); }

void Canvas::stroke(const Shape& shape, float width, const Paint& paint, float opacity) {
    // A stroke is a fill of the shape built by outline(), so it gets the same one-pixel
    // anti-aliasing.
    fill(outline(shape, width), paint, opacity);
}

void Canvas::stroke(const Shape& shape, float width, Rgba colour, float opacity) {
    stroke(shape, width, solid(colour), opacity);
}

// Blends the paint over the existing pixels rather than replacing them, sampling at pixel centres.
void Canvas::fillAll(const Paint& paint) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) blend(x, y, paint(float(x) + 0.5f, float(y) + 0.5f));
}

namespace {

// Calls fn(source pixel, target pixel) for every pixel of `src` placed at (dx, dy) that lands
// inside `dst`.
template <class Fn>
void forOverlap(Canvas& dst, const Canvas& src, int dx, int dy, Fn fn) {
    // Source rows and columns are clipped so that the targets x + dx and y + dy stay inside dst.
    // For example, dx = -3 starts at source column 3. When nothing overlaps, the start passes the
    // end and no pixel is visited.
    const int y0 = std::max(0, -dy), y1 = std::min(src.height(), dst.height() - dy);
    const int x0 = std::max(0, -dx), x1 = std::min(src.width(), dst.width() - dx);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) fn(src.raw(x, y), dst.raw(x + dx, y + dy));
}

}  // namespace

void Canvas::over(const Canvas& src, int dx, int dy, float opacity) {
    forOverlap(*this, src, dx, dy, [opacity](const float* s, float* p) {
        // Opacity scales both the premultiplied colour and the alpha of the source, as if src had
        // been faded first.
        float a = s[3] * opacity;
        if (a <= 0) return;
        float k = 1.0f - a;
        p[0] = s[0] * opacity + p[0] * k;
        p[1] = s[1] * opacity + p[1] * k;
        p[2] = s[2] * opacity + p[2] * k;
        p[3] = a + p[3] * k;
    });
}

void Canvas::add(const Canvas& src, int dx, int dy, float amount) {
    forOverlap(*this, src, dx, dy, [amount](const float* s, float* p) {
        if (s[3] <= 0) return;
        // Colours are summed, while alpha grows as in alpha-over. Fully transparent source pixels
        // are skipped.
        float a = s[3] * amount;
        p[0] = std::min(p[0] + s[0] * amount, 1.0f);
        p[1] = std::min(p[1] + s[1] * amount, 1.0f);
        p[2] = std::min(p[2] + s[2] * amount, 1.0f);
        p[3] = std::min(1.0f, a + p[3] * (1.0f - a));
        // Keep premultiplied colour within alpha.
        for (int c = 0; c < 3; ++c) p[c] = std::min(p[c], p[3]);
    });
}

void Canvas::copy(const Canvas& src, int dx, int dy) {
    // Copies premultiplied values verbatim, transparent ones included, so empty parts of src clear
    // this canvas.
    forOverlap(*this, src, dx, dy, [](const float* s, float* p) { std::copy_n(s, 4, p); });
}

Canvas Canvas::crop(int x, int y, int w, int h) const {
    // The result is always w by h. Parts of the window outside this canvas stay transparent.
    Canvas out(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (inside(x + i, y + j)) std::copy_n(raw(x + i, y + j), 4, out.raw(i, j));
    return out;
}

void Canvas::clip(const Shape& shape) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            float* p = raw(x, y);
            if (p[3] <= 0) continue;
            // All four premultiplied channels are scaled by the shape's one-pixel coverage. Pixels
            // outside the shape become fully transparent, and edge pixels partly so.
            float cov = clamp01(0.5f - shape.dist(float(x) + 0.5f, float(y) + 0.5f));
            for (int c = 0; c < 4; ++c) p[c] *= cov;
        }
    }
}

void Canvas::fade(float opacity) {
    // Scaling every premultiplied channel, not only alpha, leaves the straight colour unchanged.
    for (float& v : px_) v *= opacity;
}

void Canvas::map(const std::function<Rgba(int, int, Rgba)>& f) {
    // Reads through at() and writes through set(), so f sees and returns straight alpha. Because
    // set replaces the pixel, a lower alpha from f erases.
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) set(x, y, f(x, y, at(x, y)));
}

void Canvas::tint(Rgba colour, float amount) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            float* p = raw(x, y);
            if (p[3] <= 0) continue;
            float a = clamp01(amount * colour.a);
            // Moves the straight colour toward the tint by a, weighted by the pixel's alpha so the
            // result stays premultiplied. Alpha is left untouched.
            p[0] = p[0] * (1 - a) + colour.r * p[3] * a;
            p[1] = p[1] * (1 - a) + colour.g * p[3] * a;
            p[2] = p[2] * (1 - a) + colour.b * p[3] * a;
        }
    }
}

Canvas Canvas::flippedX() const {
    Canvas out(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) std::copy_n(raw(x, y), 4, out.raw(width_ - 1 - x, y));
    return out;
}

Canvas Canvas::flippedY() const {
    Canvas out(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) std::copy_n(raw(x, y), 4, out.raw(x, height_ - 1 - y));
    return out;
}

namespace {

// Bilinear sample of premultiplied pixels at a continuous position (pixel centres at +0.5).
void sampleBilinear(const Canvas& c, float fx, float fy, float out[4]) {
    // Shifts so that integer positions fall on pixel centres. For example, fx = 3.5 gives x0 = 3
    // and tx = 0, which reads pixel 3 alone.
    fx -= 0.5f;
    fy -= 0.5f;
    int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
    float tx = fx - float(x0), ty = fy - float(y0);
    for (int k = 0; k < 4; ++k) out[k] = 0;
    const int xs[2] = {x0, x0 + 1}, ys[2] = {y0, y0 + 1};
    const float wx[2] = {1 - tx, tx}, wy[2] = {1 - ty, ty};
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
            // Neighbours outside the canvas add nothing, so samples near the border fade toward
            // transparent instead of repeating the edge.
            if (!c.inside(xs[i], ys[j])) continue;
            const float* p = c.raw(xs[i], ys[j]);
            float w = wx[i] * wy[j];
            for (int k = 0; k < 4; ++k) out[k] += p[k] * w;
        }
}

}  // namespace

Canvas Canvas::rotated(float degrees) const {
    Canvas out(width_, height_);
    // Each output pixel is mapped back into the source and sampled there, which leaves no holes.
    // Corners whose source position falls outside the canvas become transparent.
    float a = -degrees * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(a), s = std::sin(a);
    float cx = float(width_) / 2, cy = float(height_) / 2;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            float px = float(x) + 0.5f - cx, py = float(y) + 0.5f - cy;
            sampleBilinear(*this, cx + px * c - py * s, cy + px * s + py * c, out.raw(x, y));
        }
    return out;
}

Canvas Canvas::resized(int w, int h) const {
    Canvas out(w, h);
    // An empty source or target gives a transparent (or empty) canvas of the requested size.
    if (w <= 0 || h <= 0 || width_ == 0 || height_ == 0) return out;
    float sx = float(width_) / float(w), sy = float(height_) / float(h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Average a few samples when shrinking, so thin lines do not vanish.
            int n = std::max(1, int(std::ceil(std::max(sx, sy))));
            float acc[4] = {0, 0, 0, 0};
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i) {
                    float t[4];
                    // Samples sit at evenly spaced sub-centres of the output pixel, scaled into
                    // source coordinates.
                    sampleBilinear(*this, (float(x) + (float(i) + 0.5f) / float(n)) * sx,
                                   (float(y) + (float(j) + 0.5f) / float(n)) * sy, t);
                    for (int k = 0; k < 4; ++k) acc[k] += t[k];
                }
            for (int k = 0; k < 4; ++k) out.raw(x, y)[k] = acc[k] / float(n * n);
        }
    return out;
}

}  // namespace qm::art
