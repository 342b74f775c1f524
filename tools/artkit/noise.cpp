// Hash-based value noise: no tables, so any seed costs nothing to set up.
#include "artkit/noise.h"

#include <cmath>

namespace qm::art {

namespace {

// Value noise from an integer hash: lattice hashes a grid point together with the seed into 0..1,
// at blends the four lattice values around a point with a smooth weight, fbm sums octaves of at
// under derived seeds, and tiled does the same blend as at with wrapped lattice coordinates. Only
// the seed is stored, so equal seeds give equal values at every point.
std::uint32_t hash3(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    std::uint32_t h = a * 0x8da6b343u ^ b * 0xd8163841u ^ c * 0xcb1ab31fu;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

// The smoothstep 3t² − 2t³ has zero slope at 0 and 1, so neighbouring cells meet without creases;
// fade(0.5) is 0.5.
float fade(float t) { return t * t * (3.0f - 2.0f * t); }

}  // namespace

float ValueNoise::lattice(int x, int y) const {
    // Keeps the low 24 bits, which a float holds exactly, and divides by their maximum, so both 0
    // and 1 can occur.
    return float(hash3(std::uint32_t(x), std::uint32_t(y), seed_) & 0xffffffu) / float(0xffffff);
}

float ValueNoise::at(float x, float y) const {
    // Floor rather than truncation keeps negative coordinates in the right cell: −0.25 lies in
    // cell −1 with a fraction of 0.75.
    float fx = std::floor(x), fy = std::floor(y);
    int ix = int(fx), iy = int(fy);
    float tx = fade(x - fx), ty = fade(y - fy);
    float a = lattice(ix, iy), b = lattice(ix + 1, iy);
    float c = lattice(ix, iy + 1), d = lattice(ix + 1, iy + 1);
    float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

float ValueNoise::fbm(float x, float y, int octaves, float lacunarity, float gain) const {
    float sum = 0, amp = 1, norm = 0, fx = x, fy = y;
    for (int i = 0; i < octaves; ++i) {
        // Each octave gets its own seed so its lattice does not line up with the others; zero or
        // negative octaves give 0.
        ValueNoise layer(seed_ + std::uint32_t(i) * 977u);
        sum += layer.at(fx, fy) * amp;
        norm += amp;
        amp *= gain;
        fx *= lacunarity;
        fy *= lacunarity;
    }
    // Dividing by the summed amplitudes keeps 0..1; with 3 octaves and gain 0.5, norm is 1 + 0.5 +
    // 0.25 = 1.75.
    return norm > 0 ? sum / norm : 0;
}

float ValueNoise::tiled(float x, float y, int period) const {
    if (period <= 0) return at(x, y);
    float fx = std::floor(x), fy = std::floor(y);
    int ix = int(fx), iy = int(fy);
    // The second modulo fixes negative remainders: −1 with period 4 gives ((−1 % 4) + 4) % 4 = 3.
    auto wrap = [period](int v) { return ((v % period) + period) % period; };
    float tx = fade(x - fx), ty = fade(y - fy);
    float a = lattice(wrap(ix), wrap(iy)), b = lattice(wrap(ix + 1), wrap(iy));
    float c = lattice(wrap(ix), wrap(iy + 1)), d = lattice(wrap(ix + 1), wrap(iy + 1));
    float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

}  // namespace qm::art
