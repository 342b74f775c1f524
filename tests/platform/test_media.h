// Small WAV and picture fixtures built in memory for the platform tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace qm::test {

inline void put16(std::vector<std::uint8_t>& b, unsigned v) {
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}
inline void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}
inline void putTag(std::vector<std::uint8_t>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

struct WavSpec {
    unsigned format = 1;
    unsigned channels = 1;
    std::uint32_t rate = 22050;
    unsigned bits = 16;
    std::uint32_t dataBytes = 8;
    int blockAlignDelta = 0;  // added to the right block align, to make it wrong
};

// A RIFF/WAVE PCM file: "fmt " then "data" with dataBytes bytes of a ramp.
inline std::vector<std::uint8_t> makeWav(const WavSpec& w = {}) {
    std::vector<std::uint8_t> b;
    putTag(b, "RIFF");
    put32(b, 0);  // filled in below
    putTag(b, "WAVE");
    putTag(b, "fmt ");
    put32(b, 16);
    const unsigned align = w.channels * w.bits / 8 + w.blockAlignDelta;
    put16(b, w.format);
    put16(b, w.channels);
    put32(b, w.rate);
    put32(b, w.rate * (w.channels * w.bits / 8));
    put16(b, align);
    put16(b, w.bits);
    putTag(b, "data");
    put32(b, w.dataBytes);
    for (std::uint32_t i = 0; i < w.dataBytes; ++i) b.push_back(std::uint8_t(i * 7));
    if (w.dataBytes & 1) b.push_back(0);
    const std::uint32_t riff = std::uint32_t(b.size() - 8);
    std::memcpy(b.data() + 4, &riff, 4);  // little-endian machine
    return b;
}

}  // namespace qm::test
