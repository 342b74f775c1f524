// The one seedable random generator of a program: the same seed gives the same game everywhere.
#pragma once

#include <cstdint>

namespace qm {

// splitmix64: small, fast, and identical on every compiler and library.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}
    void seed(std::uint64_t seed) { state_ = seed; }

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform whole number in 0..n-1 (0 when n <= 0).
    int below(int n) {
        if (n <= 0) return 0;
        return static_cast<int>(next() % static_cast<std::uint64_t>(n));
    }
    bool bit() { return (next() >> 63) != 0; }

    bool operator==(const Random&) const = default;

private:
    std::uint64_t state_;
};

}  // namespace qm
