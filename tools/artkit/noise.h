// Smooth value noise with a fixed seed, for textures that look the same on every build.
#pragma once

#include <cstdint>

namespace qm::art {

class ValueNoise {
public:
    explicit ValueNoise(std::uint32_t seed) : seed_(seed) {}

    // Hash of a lattice point, 0..1.
    float lattice(int x, int y) const;
    // Smoothly interpolated noise, 0..1, one feature per unit.
    float at(float x, float y) const;
    // Sum of octaves, normalised to 0..1.
    float fbm(float x, float y, int octaves, float lacunarity = 2.0f, float gain = 0.5f) const;
    // Noise that wraps every `period` units in x and y (for tiles that join up).
    float tiled(float x, float y, int period) const;

private:
    std::uint32_t seed_;
};

}  // namespace qm::art
