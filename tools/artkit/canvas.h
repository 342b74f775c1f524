// An RGBA float picture that shapes, paints and other canvases are drawn onto.
#pragma once

#include <functional>
#include <vector>

#include "artkit/colour.h"
#include "artkit/paint.h"
#include "artkit/shape.h"

namespace qm::art {

// Pixels are stored premultiplied (so blending and blurring are plain sums); the interface
// takes and gives straight-alpha colours. (0,0) is the top-left pixel; a pixel is sampled at
// its centre.
class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height, Rgba fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Straight-alpha colour; transparent outside.
    Rgba at(int x, int y) const;
    // Premultiplied channels of a pixel (4 floats); for effects.
    const float* raw(int x, int y) const { return &px_[std::size_t(y * width_ + x) * 4]; }
    float* raw(int x, int y) { return &px_[std::size_t(y * width_ + x) * 4]; }

    void clear(Rgba colour = {});
    // Replaces a pixel.
    void set(int x, int y, Rgba colour);
    // Alpha-over of the colour scaled by coverage 0..1.
    void blend(int x, int y, Rgba colour, float coverage = 1.0f);

    // Fills the shape, anti-aliased over one pixel.
    void fill(const Shape& shape, const Paint& paint, float opacity = 1.0f);
    void fill(const Shape& shape, Rgba colour, float opacity = 1.0f);
    // Fills the shape with a soft edge `feather` pixels wide (for glows, smoke, soft light).
    void fillSoft(const Shape& shape, const Paint& paint, float feather, float opacity = 1.0f);
    // Strokes the outline of the shape with a band `width` pixels wide.
    void stroke(const Shape& shape, float width, const Paint& paint, float opacity = 1.0f);
    void stroke(const Shape& shape, float width, Rgba colour, float opacity = 1.0f);
    // Fills the whole canvas.
    void fillAll(const Paint& paint);

    // Alpha-over of another canvas with its top-left at (dx, dy).
    void over(const Canvas& src, int dx = 0, int dy = 0, float opacity = 1.0f);
    // Adds light (additive blending, alpha grows as for over).
    void add(const Canvas& src, int dx = 0, int dy = 0, float amount = 1.0f);
    // Replaces the pixels under src.
    void copy(const Canvas& src, int dx = 0, int dy = 0);
    Canvas crop(int x, int y, int w, int h) const;

    // Keeps only what lies inside the shape (anti-aliased).
    void clip(const Shape& shape);
    // Multiplies every alpha by `opacity`.
    void fade(float opacity);
    // Rewrites every pixel through f(x, y, colour) (straight alpha).
    void map(const std::function<Rgba(int, int, Rgba)>& f);
    // Alpha-over of a colour on every pixel already painted (tints the drawing, not the gaps).
    void tint(Rgba colour, float amount);
    // Mirror images.
    Canvas flippedX() const;
    Canvas flippedY() const;
    // Rotated by degrees clockwise about the centre, bilinear, same size.
    Canvas rotated(float degrees) const;
    // Scaled copy (bilinear) of the whole canvas to the given size.
    Canvas resized(int w, int h) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<float> px_;
};

}  // namespace qm::art
