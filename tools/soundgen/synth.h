// Small synthesis toolbox for the sound effects: oscillators, noise, envelopes, filters, reverb.
#pragma once

#include <vector>

#include "platform/random.h"

namespace qm::synth {

// Every sound is rendered mono at this rate.
constexpr int kRate = 22050;

using Samples = std::vector<float>;

// Number of frames in `seconds` (rounded to nearest).
int frames(double seconds);
// Frequency of a MIDI note number (69 = A 440 Hz).
double noteHz(double midi);

enum class Wave { Sine, Triangle, Saw, Square };

// One pitched voice. The amplitude envelope is: raised-cosine attack, exponential decay towards
// `sustain`, and a raised-cosine release over the last `release` seconds of `length`, so a voice
// always starts and ends at silence.
struct Tone {
    Wave wave = Wave::Sine;
    double start = 0.0;      // seconds into the track
    double length = 0.2;     // seconds, release included
    double freq = 440.0;
    double freqEnd = 0.0;    // 0 keeps the pitch; otherwise an exponential glide to it
    double glide = 0.0;      // glide time in seconds (0 = over the whole length)
    double gain = 0.5;
    double attack = 0.005;
    double decay = 0.1;      // time constant of the decay, seconds
    double sustain = 0.0;    // level the decay settles at, 0..1
    double release = 0.02;
    double vibratoHz = 0.0;
    double vibratoCents = 0.0;
    double vibratoDelay = 0.0;  // vibrato fades in after this many seconds
    double fmRatio = 0.0;    // > 0 adds a sine modulator at freq * fmRatio (bell and metal timbres)
    double fmIndex = 0.0;    // modulation index at the start
    double fmDecay = 0.1;    // time constant of the modulation index
    double detuneCents = 0.0;  // a second copy detuned by this much (chorus); 0 = single oscillator
};

enum class FilterMode { Lowpass, Bandpass, Highpass };

// A burst of white noise through a state-variable filter whose cutoff glides exponentially.
struct Noise {
    double start = 0.0;
    double length = 0.2;
    double gain = 0.5;
    double attack = 0.003;
    double decay = 0.05;
    double sustain = 0.0;
    double release = 0.02;
    FilterMode mode = FilterMode::Lowpass;
    double cutoff = 2000.0;
    double cutoffEnd = 0.0;  // 0 keeps the cutoff
    double resonance = 0.7;  // filter Q
};

// Adds the voice or the burst into `track`, growing it as needed.
void addTone(Samples& track, const Tone& tone);
void addNoise(Samples& track, const Noise& noise, Random& random);
// Adds `source` scaled by `gain`, starting at `startSeconds`.
void mix(Samples& track, const Samples& source, double gain, double startSeconds = 0.0);

// Whole-track processing.
void lowpass(Samples& track, double cutoffHz, double resonance = 0.7);
void highpass(Samples& track, double cutoffHz, double resonance = 0.7);
// Gentle tanh saturation with the given drive (1 = mild); keeps the peak below 1.
void saturate(Samples& track, double drive);
// A small room: parallel damped combs and series all-passes. Extends the track by `tailSeconds`.
void reverb(Samples& track, double wet, double roomSize, double tailSeconds);
// Cuts trailing samples quieter than `floor` (keeping `keepSeconds` after the last loud one).
void trimTail(Samples& track, double floor, double keepSeconds);
// Raised-cosine fades at both ends so the first and last samples are exactly 0.
void fadeEdges(Samples& track, double fadeInSeconds, double fadeOutSeconds);
// Scales the track so its largest absolute sample equals `peak`.
void normalizePeak(Samples& track, double peak);

double peakOf(const Samples& track);
double rmsOf(const Samples& track);

}  // namespace qm::synth
