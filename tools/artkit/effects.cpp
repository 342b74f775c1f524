// Blur-based and distance-based lighting effects for the art kit.
#include "artkit/effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace qm::art {

namespace {

// Calls fn(x, y, pixel centre x, pixel centre y, coverage) for every pixel of `dst` inside the
// shape's box that the shape covers at least partly.
template <class Fn>
void forEachCovered(Canvas& dst, const Shape& shape, Fn fn) {
    // Uses the same one-pixel coverage as Canvas::fill, but without feather padding around the
    // box.
    int x0 = std::max(0, int(std::floor(shape.box.x0))), y0 = std::max(0, int(std::floor(shape.box.y0)));
    int x1 = std::min(dst.width() - 1, int(std::ceil(shape.box.x1)));
    int y1 = std::min(dst.height() - 1, int(std::ceil(shape.box.y1)));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float sx = float(x) + 0.5f, sy = float(y) + 0.5f;
            float cov = clamp01(0.5f - shape.dist(sx, sy));
            if (cov > 0) fn(x, y, sx, sy, cov);
        }
}

// One box pass along rows (horizontal) or columns, radius r, premultiplied channels.
void boxPass(std::vector<float>& data, int w, int h, int r, bool horizontal) {
    // A radius of 0 leaves the data unchanged. Each line is copied out first, so the running sum
    // reads unmodified values while out is filled.
    if (r <= 0) return;
    int len = horizontal ? w : h, lines = horizontal ? h : w;
    std::vector<float> line(std::size_t(len) * 4), out(std::size_t(len) * 4);
    // Each output is the sum of 2r + 1 neighbours divided by 2r + 1. Neighbours past either end
    // count as zero, so edges fade toward transparent.
    float norm = 1.0f / float(2 * r + 1);
    for (int l = 0; l < lines; ++l) {
        for (int i = 0; i < len; ++i) {
            std::size_t idx = horizontal ? std::size_t(l * w + i) : std::size_t(i * w + l);
            for (int k = 0; k < 4; ++k) line[std::size_t(i) * 4 + k] = data[idx * 4 + k];
        }
        float acc[4] = {0, 0, 0, 0};
        // Primes the window sum for index 0 with the entries 0..r.
        for (int i = -r; i <= r; ++i)
            if (i >= 0 && i < len)
                for (int k = 0; k < 4; ++k) acc[k] += line[std::size_t(i) * 4 + k];
        for (int i = 0; i < len; ++i) {
            for (int k = 0; k < 4; ++k) out[std::size_t(i) * 4 + k] = acc[k] * norm;
            // Slides the window by adding the entry at i + r + 1 and dropping the one at i - r.
            // For example, with r = 1, index 0 sums entries 0..1; then entry 2 is added and
            // nothing is removed, so index 1 sums 0..2.
            int add = i + r + 1, sub = i - r;
            if (add < len)
                for (int k = 0; k < 4; ++k) acc[k] += line[std::size_t(add) * 4 + k];
            if (sub >= 0)
                for (int k = 0; k < 4; ++k) acc[k] -= line[std::size_t(sub) * 4 + k];
        }
        for (int i = 0; i < len; ++i) {
            std::size_t idx = horizontal ? std::size_t(l * w + i) : std::size_t(i * w + l);
            for (int k = 0; k < 4; ++k) data[idx * 4 + k] = out[std::size_t(i) * 4 + k];
        }
    }
}

Canvas shapeLayer(int w, int h, const Shape& shape, Rgba colour) {
    Canvas layer(w, h);
    layer.fill(shape, colour);
    return layer;
}

// Angle 0 points along +x and 90 along +y, which is downward on the canvas.
float lightAngleX(float deg) { return std::cos(deg * std::numbers::pi_v<float> / 180.0f); }
float lightAngleY(float deg) { return std::sin(deg * std::numbers::pi_v<float> / 180.0f); }

}  // namespace

Canvas blur(const Canvas& src, float radius) {
    int w = src.width(), h = src.height();
    std::vector<float> data(std::size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) std::copy_n(src.raw(x, y), 4, &data[std::size_t(y * w + x) * 4]);
    // Three box passes in each direction are used, with a box radius of radius / 1.7 rounded. For
    // example, radius 5 gives r = 3. Any positive radius gets at least r = 1.
    int r = std::max(0, int(std::lround(radius / 1.7f)));
    if (radius > 0 && r == 0) r = 1;
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(data, w, h, r, true);
        boxPass(data, w, h, r, false);
    }
    Canvas out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) std::copy_n(&data[std::size_t(y * w + x) * 4], 4, out.raw(x, y));
    return out;
}

void dropShadow(Canvas& dst, const Canvas& layer, float dx, float dy, float radius, Rgba colour) {
    // The padding gives the blur room to spread past the layer's edges; for example, radius 3
    // gives a pad of 8.
    int pad = int(std::ceil(radius * 2 + 2));
    Canvas mask(layer.width() + 2 * pad, layer.height() + 2 * pad);
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x) {
            float a = layer.raw(x, y)[3];
            // Only the layer's alpha is used. Each painted pixel becomes the shadow colour with
            // that alpha times the colour's alpha.
            if (a > 0) mask.set(x + pad, y + pad, withAlpha(colour, a * colour.a));
        }
    Canvas soft = blur(mask, radius);
    // Subtracting pad undoes the padding, so the shadow lines up with the layer before the rounded
    // offset is applied.
    dst.over(soft, int(std::lround(dx)) - pad, int(std::lround(dy)) - pad);
}

void dropShadow(Canvas& dst, const Shape& shape, float dx, float dy, float radius, Rgba colour) {
    // The shape is rasterised onto a canvas the size of dst, so parts beyond dst cast no shadow.
    dropShadow(dst, shapeLayer(dst.width(), dst.height(), shape, {1, 1, 1, 1}), dx, dy, radius, colour);
}

void glow(Canvas& dst, const Canvas& layer, float radius, Rgba colour, float strength) {
    int pad = int(std::ceil(radius * 2 + 2));
    Canvas mask(layer.width() + 2 * pad, layer.height() + 2 * pad);
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x) {
            float a = layer.raw(x, y)[3];
            // Unlike dropShadow, the colour's alpha is not applied here. Strength comes from the
            // additive compositing below, which brightens rather than covers.
            if (a > 0) mask.set(x + pad, y + pad, withAlpha(colour, a));
        }
    Canvas soft = blur(mask, radius);
    dst.add(soft, -pad, -pad, strength);
}

void glow(Canvas& dst, const Shape& shape, float radius, Rgba colour, float strength) {
    glow(dst, shapeLayer(dst.width(), dst.height(), shape, {1, 1, 1, 1}), radius, colour, strength);
}

void bevel(Canvas& dst, const Shape& shape, float width, float highlight, float shade, float lightDegrees) {
    float lx = lightAngleX(lightDegrees), ly = lightAngleY(lightDegrees);
    int x0 = std::max(0, int(std::floor(shape.box.x0))), y0 = std::max(0, int(std::floor(shape.box.y0)));
    int x1 = std::min(dst.width() - 1, int(std::ceil(shape.box.x1)));
    int y1 = std::min(dst.height() - 1, int(std::ceil(shape.box.y1)));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float sx = float(x) + 0.5f, sy = float(y) + 0.5f;
            float d = shape.dist(sx, sy);
            float cov = clamp01(0.5f - d);
            // Only pixels from the edge to `width` pixels inside it are touched.
            if (cov <= 0 || -d > width) continue;
            const float e = 0.5f;
            // Central differences of the distance estimate its gradient, which points outward
            // because distance grows outward.
            float gx = shape.dist(sx + e, sy) - shape.dist(sx - e, sy);
            float gy = shape.dist(sx, sy + e) - shape.dist(sx, sy - e);
            float gl = std::hypot(gx, gy);
            if (gl <= 1e-6f) continue;
            // Outward normal; the edge faces the light when the normal points towards it.
            float facing = -(gx * lx + gy * ly) / gl;
            // band is 1 at the edge and falls to 0 at depth width, then is smoothed. For example,
            // width 4 and depth 2 give 0.5.
            float band = 1.0f - clamp01(-d / width);
            band = band * band * (3 - 2 * band);
            // Edges facing the light are blended toward white and the others toward black, by how
            // squarely they face, times band and coverage.
            if (facing > 0) dst.blend(x, y, {1, 1, 1, 1}, facing * highlight * band * cov);
            else dst.blend(x, y, {0, 0, 0, 1}, -facing * shade * band * cov);
        }
}

void dome(Canvas& dst, const Shape& shape, float highlight, float shade, float lightDegrees) {
    float lx = lightAngleX(lightDegrees), ly = lightAngleY(lightDegrees);
    float cx = (shape.box.x0 + shape.box.x1) / 2, cy = (shape.box.y0 + shape.box.y1) / 2;
    float rx = std::max(1.0f, (shape.box.x1 - shape.box.x0) / 2), ry = std::max(1.0f, (shape.box.y1 - shape.box.y0) / 2);
    forEachCovered(dst, shape, [&](int x, int y, float sx, float sy, float cov) {
        // The offset from the box centre, normalised by the half-sizes, stands in for the surface
        // normal. The real outline only matters through coverage.
        float nx = (sx - cx) / rx, ny = (sy - cy) / ry;
        float t = -(nx * lx + ny * ly);  // +1 towards the light
        // t can exceed 1 in the box corners. The shade side caps it at 1, and the highlight side
        // is capped by blend's clamp.
        if (t > 0) dst.blend(x, y, {1, 1, 1, 1}, t * highlight * cov);
        else dst.blend(x, y, {0, 0, 0, 1}, std::min(1.0f, -t) * shade * cov);
    });
}

void emboss(Canvas& layer, float radius, float highlight, float shade, float lightDegrees) {
    float lx = lightAngleX(lightDegrees), ly = lightAngleY(lightDegrees);
    // The gradients come from a blurred copy of the alpha. Deep inside the shape the blurred alpha
    // is flat, so colours there stay unchanged.
    Canvas soft = blur(layer, radius);
    int w = layer.width(), h = layer.height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float a = layer.raw(x, y)[3];
            if (a <= 0) continue;
            auto alpha = [&](int i, int j) {
                // Neighbour lookups are clamped to the canvas, so border pixels repeat the edge
                // value.
                i = std::clamp(i, 0, w - 1);
                j = std::clamp(j, 0, h - 1);
                return soft.raw(i, j)[3];
            };
            float gx = alpha(x + 1, y) - alpha(x - 1, y), gy = alpha(x, y + 1) - alpha(x, y - 1);
            // Alpha rises inwards, so the gradient points inwards; an edge faces the light when
            // its inward direction points away from it.
            float facing = (gx * lx + gy * ly) * radius;
            // The blurred edge spreads over about radius pixels, and multiplying by radius scales
            // the gradient up by that amount. The clamp keeps the lighten or darken amount within
            // 1.
            facing = std::clamp(facing, -1.0f, 1.0f);
            Rgba c = layer.at(x, y);
            Rgba lit = facing > 0 ? lighten(c, facing * highlight) : darken(c, -facing * shade);
            // lighten and darken keep c.a, so the pixel's alpha is preserved.
            layer.set(x, y, lit);
        }
}

void innerShadow(Canvas& dst, const Shape& shape, float width, float strength, float dx, float dy) {
    forEachCovered(dst, shape, [&](int x, int y, float sx, float sy, float cov) {
        // Depth is measured in the shape shifted by (dx, dy). Points outside the shifted shape get
        // full strength, so the darkening is heaviest along the edges the shift moves away from.
        float d = -shape.dist(sx - dx, sy - dy);  // depth inside the shifted shape
        float t = 1.0f - clamp01(d / width);
        // The falloff is quadratic, so a depth of half the width darkens at a quarter of strength.
        if (t > 0) dst.blend(x, y, {0, 0, 0, 1}, t * t * strength * cov);
    });
}

void specular(Canvas& dst, float cx, float cy, float rx, float ry, float strength) {
    // The radial gradient carries strength as alpha: full at the centre, 60% halfway and
    // transparent at the rim.
    dst.fill(ellipse(cx, cy, rx, ry),
             radial(cx, cy, rx, ry, {{0, {1, 1, 1, strength}}, {0.5f, {1, 1, 1, strength * 0.6f}}, {1, {1, 1, 1, 0}}}));
}

}  // namespace qm::art
