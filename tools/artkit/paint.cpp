// Gradient and textured paints for the art kit.
#include "artkit/paint.h"

#include <cmath>
#include <numbers>

#include "artkit/noise.h"

namespace qm::art {

// Paints are closures from a position to a colour: each gradient turns the position into a
// parameter t and sampleStops turns t into a colour, while grain wraps another paint. Stops are
// moved into the closure, so each paint owns its copy. sampleStops expects stops sorted by t,
// returns the first colour at or below the first stop and the last colour past the last, mixes
// linearly in between, and gives a default Rgba for an empty list.
Rgba sampleStops(const std::vector<Stop>& stops, float t) {
    if (stops.empty()) return {};
    if (t <= stops.front().t) return stops.front().colour;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].t) {
            float span = stops[i].t - stops[i - 1].t;
            // Two stops at the same t give a span of 0, and u = 1 takes the later colour, which
            // makes a hard edge.
            float u = span > 0 ? (t - stops[i - 1].t) / span : 1.0f;
            return mix(stops[i - 1].colour, stops[i].colour, u);
        }
    }
    return stops.back().colour;
}

Paint solid(Rgba colour) {
    return [colour](float, float) { return colour; };
}

Paint linear(float x0, float y0, float x1, float y1, std::vector<Stop> stops) {
    float dx = x1 - x0, dy = y1 - y0;
    float len2 = dx * dx + dy * dy;
    // A zero-length line would divide by zero, so its squared length is taken as 1.
    if (len2 <= 0) len2 = 1;
    return [=, stops = std::move(stops)](float x, float y) {
        // Projects the point onto the line and divides by the squared length: from (0,0) to
        // (10,0), the point (5,3) gives 50 / 100 = 0.5.
        return sampleStops(stops, ((x - x0) * dx + (y - y0) * dy) / len2);
    };
}

Paint linear(float x0, float y0, float x1, float y1, Rgba from, Rgba to) {
    return linear(x0, y0, x1, y1, std::vector<Stop>{{0, from}, {1, to}});
}

Paint radial(float cx, float cy, float rx, float ry, std::vector<Stop> stops) {
    // Zero or negative radii are replaced by 1 to avoid dividing by zero.
    if (rx <= 0) rx = 1;
    if (ry <= 0) ry = 1;
    return [=, stops = std::move(stops)](float x, float y) {
        return sampleStops(stops, std::hypot((x - cx) / rx, (y - cy) / ry));
    };
}

Paint radial(float cx, float cy, float r, Rgba inner, Rgba outer) {
    return radial(cx, cy, r, r, std::vector<Stop>{{0, inner}, {1, outer}});
}

Paint radial(float cx, float cy, float r, std::vector<Stop> stops) { return radial(cx, cy, r, r, std::move(stops)); }

Paint conic(float cx, float cy, std::vector<Stop> stops) {
    return [=, stops = std::move(stops)](float x, float y) {
        // atan2 gives −π..π, which becomes −0.5..0.5; negative values are shifted up by 1, so t
        // runs 0..1 starting from the +x direction.
        float a = std::atan2(y - cy, x - cx) / (2 * std::numbers::pi_v<float>);
        if (a < 0) a += 1;
        return sampleStops(stops, a);
    };
}

Paint grain(Paint base, float amount, float featureSize, std::uint32_t seed) {
    ValueNoise noise(seed);
    // Scales pixels to noise units so one feature spans about featureSize pixels; zero or less
    // gives one feature per pixel.
    float f = featureSize > 0 ? 1.0f / featureSize : 1.0f;
    return [=](float x, float y) {
        Rgba c = base(x, y);
        // fbm's 0..1 is mapped to −1..1, then positive values lighten and negative values darken
        // by |n| × amount.
        float n = noise.fbm(x * f, y * f, 3) * 2.0f - 1.0f;
        return n > 0 ? lighten(c, n * amount) : darken(c, -n * amount);
    };
}

}  // namespace qm::art
