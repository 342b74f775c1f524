// Encoding of a rendered track as a 16-bit PCM RIFF/WAVE file.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/random.h"
#include "soundgen/synth.h"

namespace qm::synth {

// Mono, 16 bit, `sampleRate` Hz. Samples are clamped to -1..1 and quantised with triangular
// dither from `random`, so quiet fades do not turn into buzzing steps.
std::vector<std::uint8_t> encodeWav(const Samples& track, int sampleRate, Random& random);

}  // namespace qm::synth
