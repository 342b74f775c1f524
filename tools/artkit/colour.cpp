// Colour construction, HSV conversion and mixing for the art kit.
#include "artkit/colour.h"

#include <algorithm>
#include <cmath>

namespace qm::art {

float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

float smoothstep(float edge0, float edge1, float x) {
    // Equal edges make a hard step. The edges may also be reversed, as fillSoft does, which gives
    // a falling curve.
    if (edge0 == edge1) return x < edge0 ? 0.0f : 1.0f;
    float t = clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}

// The low 24 bits are read as 8-bit red, green and blue; for example, 0xff8000 gives (1, 0.502,
// 0).
Rgba hex(std::uint32_t rgb, float alpha) {
    return {float((rgb >> 16) & 255) / 255.0f, float((rgb >> 8) & 255) / 255.0f, float(rgb & 255) / 255.0f,
            alpha};
}

Rgba rgba(float r, float g, float b, float a) { return {r, g, b, a}; }

Rgba hsv(float hueDegrees, float saturation, float value, float alpha) {
    float h = std::fmod(hueDegrees, 360.0f);
    if (h < 0) h += 360.0f;
    float s = clamp01(saturation), v = clamp01(value);
    // c is the chroma, and x is the middle channel within the 60-degree sector hp. m then lifts
    // all three channels to the value. For example, hue 120, s 1, v 1 gives hp = 2, so g = c and x
    // = 0, which is pure green.
    float c = v * s;
    float hp = h / 60.0f;
    float x = c * (1.0f - std::fabs(std::fmod(hp, 2.0f) - 1.0f));
    float r = 0, g = 0, b = 0;
    if (hp < 1) { r = c; g = x; }
    else if (hp < 2) { r = x; g = c; }
    else if (hp < 3) { g = c; b = x; }
    else if (hp < 4) { g = x; b = c; }
    else if (hp < 5) { r = x; b = c; }
    else { r = c; b = x; }
    float m = v - c;
    return {r + m, g + m, b + m, alpha};
}

void toHsv(const Rgba& c, float& hueDegrees, float& saturation, float& value) {
    // Grey, where max equals min, reports hue 0, and black reports saturation 0.
    float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
    float d = mx - mn;
    value = mx;
    saturation = mx > 0 ? d / mx : 0;
    if (d <= 0) {
        hueDegrees = 0;
        return;
    }
    float h;
    // Hue comes from whichever channel is largest, with red checked first on ties.
    if (mx == c.r) h = std::fmod((c.g - c.b) / d, 6.0f);
    else if (mx == c.g) h = (c.b - c.r) / d + 2.0f;
    else h = (c.r - c.g) / d + 4.0f;
    h *= 60.0f;
    if (h < 0) h += 360.0f;
    hueDegrees = h;
}

Rgba mix(const Rgba& a, const Rgba& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba lighten(const Rgba& c, float t) { return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a}; }
Rgba darken(const Rgba& c, float t) { return {c.r * (1 - t), c.g * (1 - t), c.b * (1 - t), c.a}; }
Rgba withAlpha(const Rgba& c, float alpha) { return {c.r, c.g, c.b, alpha}; }

Rgba shiftHsv(const Rgba& c, float hueDegrees, float saturationScale, float valueScale) {
    float h, s, v;
    toHsv(c, h, s, v);
    // Round-trips through HSV. hsv() clamps the scaled saturation and value, and alpha is passed
    // through.
    return hsv(h + hueDegrees, s * saturationScale, v * valueScale, c.a);
}

}  // namespace qm::art
