// Signed distance shapes and their combinations for the art kit.
#include "artkit/shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qm::art {

namespace {

// Shapes pair a signed distance function, negative inside and positive outside, with a box;
// primitives build the function as a closure, and the combinators capture copies of other shapes'
// functions. Union, intersection and subtraction take the min or max of distances, so away from
// the edge their results bound the true distance rather than equal it. Each operation also derives
// a new box from its inputs' boxes, and transforms map the box along with the function.
constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;

Box unionBox(const Box& a, const Box& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// When the boxes do not overlap, the result has x0 > x1 or y0 > y1.
Box intersectBox(const Box& a, const Box& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// The projection h is clamped to 0..1 to find the nearest point on the segment; a zero-length
// segment measures to a.
float segmentDistance(float px, float py, float ax, float ay, float bx, float by) {
    float pax = px - ax, pay = py - ay, bax = bx - ax, bay = by - ay;
    float len2 = bax * bax + bay * bay;
    float h = len2 > 0 ? std::clamp((pax * bax + pay * bay) / len2, 0.0f, 1.0f) : 0.0f;
    float dx = pax - bax * h, dy = pay - bay * h;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

Shape circle(float cx, float cy, float r) {
    return {[=](float x, float y) { return std::hypot(x - cx, y - cy) - r; }, {cx - r, cy - r, cx + r, cy + r}};
}

Shape ellipse(float cx, float cy, float rx, float ry) {
    // Radii are floored at 0.01 so the divisions below stay finite.
    rx = std::max(rx, 0.01f);
    ry = std::max(ry, 0.01f);
    return {[=](float x, float y) {
                float px = (x - cx), py = (y - cy);
                // k0 is the normalised radius (1 on the ellipse) and k1 its gradient size; k0(k0 −
                // 1)/k1 has the right sign and is exact for a circle, and at the centre, where k1
                // is 0, it returns minus the smaller radius.
                float k0 = std::hypot(px / rx, py / ry);
                float k1 = std::hypot(px / (rx * rx), py / (ry * ry));
                if (k1 <= 1e-6f) return -std::min(rx, ry);
                return k0 * (k0 - 1.0f) / k1;
            },
            {cx - rx, cy - ry, cx + rx, cy + ry}};
}

Shape rect(float x, float y, float w, float h) { return roundRect(x, y, w, h, 0); }

Shape roundRect(float x, float y, float w, float h, float radius) {
    float hx = w / 2, hy = h / 2, cx = x + hx, cy = y + hy;
    // The corner radius is limited to half the shorter side: a 10 × 4 rectangle with radius 5 gets
    // 2.
    float r = std::clamp(radius, 0.0f, std::min(hx, hy));
    return {[=](float px, float py) {
                // q measures how far the point lies past the rectangle shrunk by r; outside it is
                // the length of the positive parts, inside the larger negative part, and
                // subtracting r rounds the corners.
                float qx = std::fabs(px - cx) - hx + r, qy = std::fabs(py - cy) - hy + r;
                float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
                return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
            },
            {x, y, x + w, y + h}};
}

Shape polygon(std::vector<Vec2> pts) {
    // The box is built before the size check; fewer than three points give a shape with a huge
    // distance everywhere and an empty box.
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    for (const Vec2& p : pts) {
        box.x0 = std::min(box.x0, p.x);
        box.y0 = std::min(box.y0, p.y);
        box.x1 = std::max(box.x1, p.x);
        box.y1 = std::max(box.y1, p.y);
    }
    if (pts.size() < 3) return {[](float, float) { return 1e9f; }, {0, 0, 0, 0}};
    return {[pts = std::move(pts)](float x, float y) {
                float d = 1e9f;
                bool inside = false;
                std::size_t n = pts.size();
                // j trails i, so the last pass covers the closing edge from the last point back to
                // the first.
                for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
                    const Vec2& a = pts[i];
                    const Vec2& b = pts[j];
                    d = std::min(d, segmentDistance(x, y, a.x, a.y, b.x, b.y));
                    // Even-odd crossing test: an edge that straddles the horizontal through y,
                    // crossing it right of x, flips inside; the straddle test ensures b.y differs
                    // from a.y, so the division is defined.
                    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
                }
                return inside ? -d : d;
            },
            box};
}

Shape star(float cx, float cy, int points, float outer, float inner, float rotationDegrees) {
    std::vector<Vec2> pts;
    // Makes 2 × points vertices, at least 4, alternating outer and inner radii; with 5 points they
    // lie 36 degrees apart.
    int n = std::max(points, 2) * 2;
    for (int i = 0; i < n; ++i) {
        float a = (rotationDegrees + 180.0f * float(i) / float(n / 2)) * kDeg;
        float r = (i % 2 == 0) ? outer : inner;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return polygon(std::move(pts));
}

Shape line(float x0, float y0, float x1, float y1, float width) {
    float hw = width / 2;
    return {[=](float x, float y) { return segmentDistance(x, y, x0, y0, x1, y1) - hw; },
            {std::min(x0, x1) - hw, std::min(y0, y1) - hw, std::max(x0, x1) + hw, std::max(y0, y1) + hw}};
}

Shape arc(float cx, float cy, float r, float a0Degrees, float a1Degrees, float width) {
    float a0 = a0Degrees * kDeg, a1 = a1Degrees * kDeg;
    // After the swap the arc runs from the smaller to the larger angle.
    if (a1 < a0) std::swap(a0, a1);
    float hw = width / 2;
    float ex0 = cx + r * std::cos(a0), ey0 = cy + r * std::sin(a0);
    float ex1 = cx + r * std::cos(a1), ey1 = cy + r * std::sin(a1);
    float span = a1 - a0;
    return {[=](float x, float y) {
                float ang = std::atan2(y - cy, x - cx);
                // The point's angle relative to a0, wrapped into 0..2π; inside the span the
                // distance is to the ring, outside it is to the nearer end point, which gives
                // round caps.
                float rel = std::fmod(ang - a0, 2 * std::numbers::pi_v<float>);
                if (rel < 0) rel += 2 * std::numbers::pi_v<float>;
                if (rel <= span) return std::fabs(std::hypot(x - cx, y - cy) - r) - hw;
                float d0 = std::hypot(x - ex0, y - ey0), d1 = std::hypot(x - ex1, y - ey1);
                return std::min(d0, d1) - hw;
            },
            {cx - r - hw, cy - r - hw, cx + r + hw, cy + r + hw}};
}

Shape polyline(const std::vector<Vec2>& points, float width) {
    if (points.empty()) return {[](float, float) { return 1e9f; }, {0, 0, 0, 0}};
    // A zero-length first segment makes a single point a round dot as wide as the line.
    Shape s = line(points[0].x, points[0].y, points[0].x, points[0].y, width);
    for (std::size_t i = 1; i < points.size(); ++i)
        s = unite(s, line(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, width));
    return s;
}

Shape unite(const Shape& a, const Shape& b) {
    return {[da = a.dist, db = b.dist](float x, float y) { return std::min(da(x, y), db(x, y)); },
            unionBox(a.box, b.box)};
}

Shape intersect(const Shape& a, const Shape& b) {
    return {[da = a.dist, db = b.dist](float x, float y) { return std::max(da(x, y), db(x, y)); },
            intersectBox(a.box, b.box)};
}

Shape subtract(const Shape& a, const Shape& b) {
    // Inside a and outside b; a's box is kept because removal only shrinks the shape.
    return {[da = a.dist, db = b.dist](float x, float y) { return std::max(da(x, y), -db(x, y)); }, a.box};
}

Shape offset(const Shape& s, float d) {
    // The box grows only for a positive d; a negative d shrinks the shape, so the old box still
    // contains it.
    return {[ds = s.dist, d](float x, float y) { return ds(x, y) - d; }, s.box.grown(std::max(d, 0.0f))};
}

Shape outline(const Shape& s, float width) {
    float hw = width / 2;
    // |d| − hw is negative within hw of the edge on either side, which gives a band as wide as
    // width centred on the edge.
    return {[ds = s.dist, hw](float x, float y) { return std::fabs(ds(x, y)) - hw; }, s.box.grown(hw)};
}

Shape translate(const Shape& s, float dx, float dy) {
    return {[ds = s.dist, dx, dy](float x, float y) { return ds(x - dx, y - dy); },
            {s.box.x0 + dx, s.box.y0 + dy, s.box.x1 + dx, s.box.y1 + dy}};
}

Shape rotate(const Shape& s, float cx, float cy, float degrees) {
    // The closure turns sample points back by the angle into the source shape's space, while the
    // box corners below are turned forward.
    float a = -degrees * kDeg, c = std::cos(a), sn = std::sin(a);
    // Bounds: rotate the four corners of the source box.
    float bx[4] = {s.box.x0, s.box.x1, s.box.x0, s.box.x1}, by[4] = {s.box.y0, s.box.y0, s.box.y1, s.box.y1};
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    float fc = std::cos(-a), fs = std::sin(-a);
    for (int i = 0; i < 4; ++i) {
        float x = cx + (bx[i] - cx) * fc - (by[i] - cy) * fs;
        float y = cy + (bx[i] - cx) * fs + (by[i] - cy) * fc;
        box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x), std::max(box.y1, y)};
    }
    return {[ds = s.dist, cx, cy, c, sn](float x, float y) {
                float rx = cx + (x - cx) * c - (y - cy) * sn;
                float ry = cy + (x - cx) * sn + (y - cy) * c;
                return ds(rx, ry);
            },
            box};
}

Shape scale(const Shape& s, float cx, float cy, float sx, float sy) {
    // Distances are scaled by the smaller absolute factor, so they stay a bound under uneven
    // scaling: sx = 2, sy = 0.5 give m = 0.5; the min and max below keep the box ordered when a
    // factor is negative and mirrors it.
    float m = std::min(std::fabs(sx), std::fabs(sy));
    return {[ds = s.dist, cx, cy, sx, sy, m](float x, float y) {
                return ds(cx + (x - cx) / sx, cy + (y - cy) / sy) * m;
            },
            {std::min(cx + (s.box.x0 - cx) * sx, cx + (s.box.x1 - cx) * sx),
             std::min(cy + (s.box.y0 - cy) * sy, cy + (s.box.y1 - cy) * sy),
             std::max(cx + (s.box.x0 - cx) * sx, cx + (s.box.x1 - cx) * sx),
             std::max(cy + (s.box.y0 - cy) * sy, cy + (s.box.y1 - cy) * sy)}};
}

}  // namespace qm::art
