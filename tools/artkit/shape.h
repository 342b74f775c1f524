// Shapes as signed distance functions: negative inside, positive outside, in pixels.
#pragma once

#include <functional>
#include <vector>

namespace qm::art {

struct Vec2 {
    float x = 0, y = 0;
};

// Axis-aligned bounds in pixel coordinates (x0,y0 inclusive corner, x1,y1 far corner).
struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Box grown(float by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
};

// A shape knows its distance at any point and a box outside which it is surely empty.
// Pixel (px, py) is sampled at its centre (px + 0.5, py + 0.5).
class Shape {
public:
    std::function<float(float, float)> dist;
    Box box;

    float operator()(float x, float y) const { return dist(x, y); }
};

Shape circle(float cx, float cy, float r);
Shape ellipse(float cx, float cy, float rx, float ry);
Shape rect(float x, float y, float w, float h);
Shape roundRect(float x, float y, float w, float h, float radius);
// Any simple polygon, points in order (either winding).
Shape polygon(std::vector<Vec2> points);
// Regular star/polygon helper: n points alternating between outer and inner radius.
Shape star(float cx, float cy, int points, float outer, float inner, float rotationDegrees = -90);
// A thick line with round caps.
Shape line(float x0, float y0, float x1, float y1, float width);
// A thick arc of radius r from angle a0 to a1 (degrees, clockwise on screen, 0 = +x), round caps.
Shape arc(float cx, float cy, float r, float a0Degrees, float a1Degrees, float width);
// A thick polyline through the points, round joins.
Shape polyline(const std::vector<Vec2>& points, float width);

Shape unite(const Shape& a, const Shape& b);
Shape intersect(const Shape& a, const Shape& b);
Shape subtract(const Shape& a, const Shape& b);
// Grows (d > 0) or shrinks (d < 0) the shape.
Shape offset(const Shape& s, float d);
// The outline band of the given width centred on the edge.
Shape outline(const Shape& s, float width);
Shape translate(const Shape& s, float dx, float dy);
// Rotates about (cx, cy) by degrees clockwise on screen.
Shape rotate(const Shape& s, float cx, float cy, float degrees);
// Scales about (cx, cy).
Shape scale(const Shape& s, float cx, float cy, float sx, float sy);

}  // namespace qm::art
