// Soft effects: blur, drop shadows, glows, bevels and embossing.
#pragma once

#include "artkit/canvas.h"

namespace qm::art {

// Gaussian-like blur (three box passes) of all four channels.
Canvas blur(const Canvas& src, float radius);

// Draws onto dst the shadow that `layer` (placed at 0,0 of dst) casts, offset by (dx, dy),
// softened by `radius`. Draw the shadow first, then the layer over it.
void dropShadow(Canvas& dst, const Canvas& layer, float dx, float dy, float radius, Rgba colour);
// The same for a shape.
void dropShadow(Canvas& dst, const Shape& shape, float dx, float dy, float radius, Rgba colour);
// A soft halo of `colour` around the layer's alpha, added as light.
void glow(Canvas& dst, const Canvas& layer, float radius, Rgba colour, float strength = 1.0f);
void glow(Canvas& dst, const Shape& shape, float radius, Rgba colour, float strength = 1.0f);

// Lights the inside edge of a shape already drawn on dst: the side facing the light (from the
// top-left by default) is brightened by `highlight`, the far side darkened by `shade`, over a
// band `width` pixels wide.
void bevel(Canvas& dst, const Shape& shape, float width, float highlight, float shade,
           float lightDegrees = 225.0f);
// A rounded, pillow-like shading of the whole shape: brighter towards the light.
void dome(Canvas& dst, const Shape& shape, float highlight, float shade, float lightDegrees = 225.0f);
// Bevel computed from a layer's own alpha (for text and complex drawings), in place.
void emboss(Canvas& layer, float radius, float highlight, float shade, float lightDegrees = 225.0f);
// Darkens inside the shape near its edge (a recess, as if the shape were cut in).
void innerShadow(Canvas& dst, const Shape& shape, float width, float strength, float dx = 1.5f, float dy = 1.5f);
// A small glossy highlight spot (soft white ellipse).
void specular(Canvas& dst, float cx, float cy, float rx, float ry, float strength);

}  // namespace qm::art
