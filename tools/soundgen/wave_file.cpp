// Writes rendered tracks as 16-bit mono PCM WAVE files.
#include "soundgen/wave_file.h"

#include <algorithm>
#include <cmath>

namespace qm::synth {

namespace {

// Low byte first, as RIFF requires.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void putTag(std::vector<std::uint8_t>& out, const char* tag) {
    // Copies exactly four characters and no terminator.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// A uniform value in 0..1. The difference of two such values gives triangular dither spanning one
// quantisation step either way.
double uniform(Random& random) { return static_cast<double>(random.next() >> 11) / 9007199254740992.0; }

}  // namespace

std::vector<std::uint8_t> encodeWav(const Samples& track, int sampleRate, Random& random) {
    // Two bytes per mono sample.
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(track.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size counts everything after its own 8-byte header: the 36 remaining header bytes
    // plus the data.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, static_cast<std::uint32_t>(sampleRate));
    // Byte rate is the rate times 2 bytes per frame; block align 2 and 16 bits follow.
    put32(out, static_cast<std::uint32_t>(sampleRate) * 2);
    put16(out, 2);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (std::size_t i = 0; i < track.size(); ++i) {
        double v = std::clamp(static_cast<double>(track[i]), -1.0, 1.0) * 32767.0;
        // No dither on exact silence: the first and last samples stay 0.
        if (track[i] != 0.0f) v += uniform(random) - uniform(random);
        // Clamped to ±32767, so −32768 never appears and the range is symmetric.
        long q = std::clamp(std::lround(v), -32767L, 32767L);
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(q)));
    }
    return out;
}

}  // namespace qm::synth
