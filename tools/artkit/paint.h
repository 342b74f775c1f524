// Paints: what colour a shape gets at each point (solid, linear and radial gradients).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "artkit/colour.h"

namespace qm::art {

using Paint = std::function<Rgba(float x, float y)>;

struct Stop {
    float t;
    Rgba colour;
};

// Colour at t along sorted stops (clamped to the ends).
Rgba sampleStops(const std::vector<Stop>& stops, float t);

Paint solid(Rgba colour);
// Along the line from (x0,y0) to (x1,y1).
Paint linear(float x0, float y0, float x1, float y1, std::vector<Stop> stops);
// Two-stop shorthand.
Paint linear(float x0, float y0, float x1, float y1, Rgba from, Rgba to);
// Elliptical, t = 0 at the centre and 1 at radius (rx, ry).
Paint radial(float cx, float cy, float rx, float ry, std::vector<Stop> stops);
Paint radial(float cx, float cy, float r, Rgba inner, Rgba outer);
Paint radial(float cx, float cy, float r, std::vector<Stop> stops);
// Angle around the centre, t = 0..1 for 0..360 degrees.
Paint conic(float cx, float cy, std::vector<Stop> stops);
// Darkens or lightens another paint by value noise (amount 0..1, feature size in pixels).
Paint grain(Paint base, float amount, float featureSize, std::uint32_t seed);

}  // namespace qm::art
