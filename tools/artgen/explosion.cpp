// The fireball and smoke frames of the blast animation.
#include "artgen/explosion.h"

#include <cmath>
#include <numbers>

namespace qm::artgen {

using namespace art;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Colour of burning gas by heat, 1 = white hot, 0 = cold smoke.
Rgba heatColour(float heat) {
    static const std::vector<Stop> ramp = {{0.0f, hex(0x3a3634)}, {0.2f, hex(0x5a2e22)}, {0.4f, hex(0xc83010)},
                                           {0.6f, hex(0xff8a20)}, {0.8f, hex(0xffe060)}, {1.0f, hex(0xfffbe8)}};
    return sampleStops(ramp, clamp01(heat));
}

}  // namespace

Canvas drawExplosionFrame(int frame) {
    const float t = float(frame) / 10.0f;
    Canvas c(120, 120);
    ValueNoise noise(9001);
    const float e = 1.0f - std::pow(1.0f - std::min(1.0f, t * 2.2f), 3.0f);  // fast expansion, then holds
    const float fade = frame <= 6 ? 1.0f : clamp01(1.0f - (t - 0.6f) / 0.42f);

    // Puffs of fire and smoke, each fixed by its index so the frames follow each other.
    Canvas puffs(120, 120);
    for (int i = 0; i < 30; ++i) {
        float a = noise.lattice(i, 1) * 2 * kPi;
        float d = std::sqrt(noise.lattice(i, 2));
        float s = noise.lattice(i, 3);
        float px = 60 + std::cos(a) * d * 47 * e;
        float py = 60 + std::sin(a) * d * 47 * e - t * 8;
        float r = (12 + s * 15) * (0.35f + 0.75f * e) * (1.0f + t * 0.25f);
        float heat = 1.15f - t * 1.35f - d * 0.35f + s * 0.1f;
        Rgba core = heatColour(heat + 0.15f), rim = heatColour(heat - 0.2f);
        float alpha = fade * (0.85f + 0.15f * s);
        puffs.fillSoft(circle(px, py, r), radial(px - r * 0.25f, py - r * 0.3f, r * 1.1f, withAlpha(core, alpha), withAlpha(rim, alpha * 0.8f)),
                       r * 0.55f);
    }
    // Turbulence: thin the puffs where the noise is low so the edge is ragged.
    puffs.map([&](int x, int y, Rgba col) {
        if (col.a <= 0) return col;
        float n = noise.fbm(float(x) / 14.0f + t * 3, float(y) / 14.0f - t * 2, 3);
        col.a *= clamp01(0.55f + n * 0.9f);
        return col;
    });
    // Glow behind the bright frames.
    if (frame <= 5) {
        float g = 1.0f - t * 1.6f;
        c.fillSoft(circle(60, 60, 20 + 40 * e), solid(withAlpha(hex(0xffb040), 0.5f * g)), 30);
    }
    c.over(puffs);
    // The shock ring racing out to the edge of the block.
    if (frame >= 1 && frame <= 3) {
        float k = 1.0f - float(frame - 1) / 3.0f;
        float rr = 24 + 15 * float(frame);
        c.fillSoft(outline(circle(60, 60, rr), 7 * k + 2), solid(withAlpha(hex(0xfff0c0), 0.55f * k)), 4);
    }
    // The first flash: a white star.
    if (frame <= 2) {
        float k = 1.0f - float(frame) / 3.0f;
        glow(c, circle(60, 60, 10 + 8 * float(frame)), 14, hex(0xfff0c0), 0.9f * k);
        c.fill(star(60, 60, 8, 26 + 20 * float(frame), 8 + 6 * float(frame), float(frame) * 11), withAlpha(hex(0xfffbe8), 0.9f * k));
    }
    // Sparks and debris flying out.
    if (frame >= 1 && frame <= 7) {
        for (int i = 0; i < 14; ++i) {
            float a = noise.lattice(i, 7) * 2 * kPi;
            float sp = 0.6f + 0.4f * noise.lattice(i, 8);
            float d0 = (10 + 52 * t) * sp, d1 = d0 + 7 * (1.0f - t);
            float x0 = 60 + std::cos(a) * d0, y0 = 60 + std::sin(a) * d0 + t * t * 10;
            float x1 = 60 + std::cos(a) * d1, y1 = 60 + std::sin(a) * d1 + t * t * 10;
            Rgba col = i % 3 == 0 ? hex(0x2a2420) : heatColour(1.0f - t);
            c.fill(line(x0, y0, x1, y1, i % 3 == 0 ? 2.6f : 1.6f), withAlpha(col, fade));
        }
    }
    return c;
}

}  // namespace qm::artgen
