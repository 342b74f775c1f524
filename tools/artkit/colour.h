// Colours for the art kit: straight-alpha float RGBA and the helpers to mix and shift them.
#pragma once

#include <cstdint>

namespace qm::art {

// Straight (not premultiplied) alpha; every channel 0..1.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

// 0xRRGGBB with alpha 0..1.
Rgba hex(std::uint32_t rgb, float alpha = 1.0f);
Rgba rgba(float r, float g, float b, float a = 1.0f);
// Hue in degrees (any value, wraps), saturation and value 0..1.
Rgba hsv(float hueDegrees, float saturation, float value, float alpha = 1.0f);
void toHsv(const Rgba& c, float& hueDegrees, float& saturation, float& value);

// Linear mix of all four channels: t = 0 gives a, 1 gives b.
Rgba mix(const Rgba& a, const Rgba& b, float t);
// Towards white / black by t (alpha kept).
Rgba lighten(const Rgba& c, float t);
Rgba darken(const Rgba& c, float t);
Rgba withAlpha(const Rgba& c, float alpha);
// Rotates the hue and scales saturation and value.
Rgba shiftHsv(const Rgba& c, float hueDegrees, float saturationScale = 1.0f, float valueScale = 1.0f);

float clamp01(float v);
float smoothstep(float edge0, float edge1, float x);

}  // namespace qm::art
