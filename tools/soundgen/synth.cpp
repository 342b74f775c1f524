// Oscillators, noise, envelopes, filters and a small reverb for the sound effects.
#include "soundgen/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qm::synth {

namespace {

// kDt is the length of one frame in seconds; every time `t` below is a frame index times this.
constexpr double kPi = std::numbers::pi;
constexpr double kDt = 1.0 / kRate;

// Rises from 0 at u=0 to 1 at u=1 with zero slope at both ends; u outside 0..1 is clamped, so the
// curve holds at its end values (u=0.5 gives 0.5).
double raisedCosine(double u) { return 0.5 - 0.5 * std::cos(kPi * std::clamp(u, 0.0, 1.0)); }

// Attack, exponential decay to the sustain level, release at the end of `length`.
double envelope(double t, double length, double attack, double decay, double sustain, double release) {
    // The attack factor applies only while t is before `attack`; after that it stays at 1.
    double a = attack > 0.0 && t < attack ? raisedCosine(t / attack) : 1.0;
    double d = 1.0;
    // The decay clock starts when the attack ends. With sustain 0.2 and decay 0.1, at 0.1 s past
    // the attack d = 0.2 + 0.8·e⁻¹ ≈ 0.49. A decay of 0 keeps the full level.
    if (decay > 0.0) d = sustain + (1.0 - sustain) * std::exp(-std::max(0.0, t - attack) / decay);
    double left = length - t;
    // Release counts the time left before `length`; at or past the end the clamp gives 0. The
    // three factors multiply, so each shapes the level on its own.
    double r = release > 0.0 && left < release ? raisedCosine(left / release) : 1.0;
    return a * d * r;
}

// Smooths the jump of a saw or square at a phase wrap (polynomial band-limited step).
double polyBlep(double phase, double step) {
    // Inside one step after the wrap the correction is −(u−1)², which runs from −1 to 0. Inside
    // one step before the wrap it is (u+1)², which runs from 0 to 1. Subtracting it from a saw
    // cancels the jump from +1 to −1.
    if (phase < step) {
        double u = phase / step;
        return u + u - u * u - 1.0;
    }
    if (phase > 1.0 - step) {
        double u = (phase - 1.0) / step;
        return u * u + u + u + 1.0;
    }
    return 0.0;
}

// One oscillator's running state.
struct Oscillator {
    double phase = 0.0;

    double next(Wave wave, double hz, double phaseOffset) {
        // The upper clamp keeps the two correction zones of polyBlep apart and caps the pitch near
        // 9.9 kHz. The lower clamp stops polyBlep from dividing by zero at 0 Hz.
        double step = std::clamp(hz * kDt, 1e-9, 0.45);
        // The offset moves only the read position and is not stored, so FM bends the phase without
        // building up in `phase`.
        double p = phase + phaseOffset;
        p -= std::floor(p);
        double out = 0.0;
        switch (wave) {
        case Wave::Sine:
            out = std::sin(2.0 * kPi * p);
            break;
        case Wave::Saw:
            out = 2.0 * p - 1.0 - polyBlep(p, step);
            break;
        case Wave::Square: {
            // The falling edge of the square is at p=0.5, so it is corrected through q, which is a
            // half cycle later; the rising edge at p=0 is corrected through p.
            double q = p + 0.5;
            q -= std::floor(q);
            out = (p < 0.5 ? 1.0 : -1.0) + polyBlep(p, step) - polyBlep(q, step);
            break;
        }
        case Wave::Triangle: {
            // Its harmonics fall off fast enough that the plain shape does not alias audibly.
            double q = p + 0.25;
            q -= std::floor(q);
            // Shifted a quarter cycle so p=0 gives 0 and p=0.25 gives 1, in phase with the sine.
            out = 1.0 - 4.0 * std::fabs(q - 0.5);
            break;
        }
        }
        // The phase advances after the sample is made, so the first output is at phase 0 plus the
        // offset.
        phase += step;
        phase -= std::floor(phase);
        return out;
    }
};

// Topology-preserving state-variable filter.
struct StateVariableFilter {
    // Integrator states of the two trapezoidal integrators. They start at zero, so each new filter
    // starts from silence.
    double ic1 = 0.0;
    double ic2 = 0.0;

    double next(double in, double cutoff, double resonance, FilterMode mode) {
        // The cutoff is kept below half the rate so tan(π·fc/rate) stays finite.
        double fc = std::clamp(cutoff, 10.0, 0.45 * kRate);
        double g = std::tan(kPi * fc / kRate);
        // k is the damping, 1/Q. Flooring Q at 0.1 caps k at 10; the default Q of 0.7 gives k ≈
        // 1.43.
        double k = 1.0 / std::max(0.1, resonance);
        double a1 = 1.0 / (1.0 + g * (g + k));
        double a2 = g * a1;
        double a3 = g * a2;
        double v3 = in - ic2;
        double v1 = a1 * ic1 + a2 * v3;
        double v2 = ic2 + a2 * ic1 + a3 * v3;
        // Trapezoidal update: each state becomes twice the new output minus the old state. It must
        // follow the v1/v2 computation.
        ic1 = 2.0 * v1 - ic1;
        ic2 = 2.0 * v2 - ic2;
        switch (mode) {
        case FilterMode::Lowpass: return v2;
        case FilterMode::Bandpass: return v1;
        // Highpass is the input minus the damped bandpass and the lowpass.
        case FilterMode::Highpass: return in - k * v1 - v2;
        }
        return v2;
    }
};

// Interpolates exponentially and holds `to` once t passes glideTime. For 200→800 Hz over 0.1 s, at
// 0.05 s this gives 200·√4 = 400 Hz. A non-positive `to` or glide time returns `from` unchanged.
double glideHz(double from, double to, double t, double glideTime) {
    if (to <= 0.0 || glideTime <= 0.0) return from;
    double u = std::clamp(t / glideTime, 0.0, 1.0);
    return from * std::pow(to / from, u);
}

// Only ever grows, and new frames are zero, so the += mixing below can add into them.
void ensureLength(Samples& track, std::size_t n) {
    if (track.size() < n) track.resize(n, 0.0f);
}

// A new filter per call starts from zero state; the coefficients are recomputed for each sample.
void filterTrack(Samples& track, double cutoff, double resonance, FilterMode mode) {
    StateVariableFilter f;
    for (float& s : track) s = static_cast<float>(f.next(s, cutoff, resonance, mode));
}

}  // namespace

// Negative times count as 0; 0.1 s gives 2205 frames.
int frames(double seconds) { return static_cast<int>(std::lround(std::max(0.0, seconds) * kRate)); }

// MIDI 60 gives about 261.63 Hz.
double noteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

void addTone(Samples& track, const Tone& tone) {
    int first = frames(tone.start);
    int count = frames(tone.length);
    ensureLength(track, static_cast<std::size_t>(first + count));
    // Oscillators start at phase 0 on every call, so rendering a tone twice gives the same
    // samples.
    Oscillator main;
    Oscillator chorus;
    Oscillator modulator;
    double glideTime = tone.glide > 0.0 ? tone.glide : tone.length;
    // The ratio for the chorus copy; +10 cents gives about 1.0058.
    double detune = std::pow(2.0, tone.detuneCents / 1200.0);
    for (int i = 0; i < count; ++i) {
        double t = i * kDt;
        double hz = glideHz(tone.freq, tone.freqEnd, t, glideTime);
        if (tone.vibratoHz > 0.0 && tone.vibratoCents > 0.0) {
            // The vibrato depth ramps from 0 to full over 0.15 s once vibratoDelay has passed.
            double fadeIn = std::clamp((t - tone.vibratoDelay) / 0.15, 0.0, 1.0);
            double cents = tone.vibratoCents * fadeIn * std::sin(2.0 * kPi * tone.vibratoHz * t);
            hz *= std::pow(2.0, cents / 1200.0);
        }
        double offset = 0.0;
        if (tone.fmRatio > 0.0 && tone.fmIndex > 0.0) {
            // The index decays as e^(−t/fmDecay); a non-positive fmDecay keeps it constant.
            // Dividing by 2π turns the radian index into the cycle units used for phase.
            double index = tone.fmIndex * (tone.fmDecay > 0.0 ? std::exp(-t / tone.fmDecay) : 1.0);
            offset = index * modulator.next(Wave::Sine, hz * tone.fmRatio, 0.0) / (2.0 * kPi);
        }
        double v = main.next(tone.wave, hz, offset);
        // The two copies are averaged, so adding the chorus does not raise the level.
        if (tone.detuneCents != 0.0) v = 0.5 * (v + chorus.next(tone.wave, hz * detune, offset));
        double env = envelope(t, tone.length, tone.attack, tone.decay, tone.sustain, tone.release);
        track[static_cast<std::size_t>(first + i)] += static_cast<float>(tone.gain * env * v);
    }
}

void addNoise(Samples& track, const Noise& noise, Random& random) {
    int first = frames(noise.start);
    int count = frames(noise.length);
    ensureLength(track, static_cast<std::size_t>(first + count));
    StateVariableFilter filter;
    for (int i = 0; i < count; ++i) {
        double t = i * kDt;
        // Draws one white-noise value in −1..1 from the shared generator, so the noise depends on
        // the generator's state and on the order of calls.
        double white = static_cast<double>(random.next() >> 11) * (2.0 / 9007199254740992.0) - 1.0;
        // The cutoff glide always spans the whole burst.
        double cutoff = glideHz(noise.cutoff, noise.cutoffEnd, t, noise.length);
        double v = filter.next(white, cutoff, noise.resonance, noise.mode);
        double env = envelope(t, noise.length, noise.attack, noise.decay, noise.sustain, noise.release);
        track[static_cast<std::size_t>(first + i)] += static_cast<float>(noise.gain * env * v);
    }
}

void mix(Samples& track, const Samples& source, double gain, double startSeconds) {
    // The start time is rounded to whole frames; the source is added at that offset over what is
    // already there.
    std::size_t first = static_cast<std::size_t>(frames(startSeconds));
    ensureLength(track, first + source.size());
    for (std::size_t i = 0; i < source.size(); ++i) track[first + i] += static_cast<float>(gain * source[i]);
}

void lowpass(Samples& track, double cutoffHz, double resonance) {
    filterTrack(track, cutoffHz, resonance, FilterMode::Lowpass);
}

void highpass(Samples& track, double cutoffHz, double resonance) {
    filterTrack(track, cutoffHz, resonance, FilterMode::Highpass);
}

void saturate(Samples& track, double drive) {
    // A silent track is returned untouched, which avoids dividing by zero.
    double peak = peakOf(track);
    if (peak <= 0.0) return;
    double scale = drive / peak;
    double norm = std::tanh(drive);
    // The peak sample keeps its level, and quieter ones are lifted. With drive 1 and peak 0.8, a
    // sample at 0.4 becomes 0.8·tanh(0.5)/tanh(1) ≈ 0.49.
    for (float& s : track) s = static_cast<float>(peak * std::tanh(s * scale) / norm);
}

void reverb(Samples& track, double wet, double roomSize, double tailSeconds) {
    // The track is padded with silence first so the combs ring out into the added tail.
    ensureLength(track, track.size() + static_cast<std::size_t>(frames(tailSeconds)));
    // Mutually prime delay lengths so the echoes do not pile up into a pitch.
    const int combDelays[] = {557, 593, 641, 677, 709, 743};
    const int allpassDelays[] = {277, 219, 113};
    // roomSize 0 gives 0.70 and 1 gives 0.95; the cap keeps the comb loops decaying.
    double feedback = std::clamp(0.70 + 0.25 * roomSize, 0.0, 0.95);
    const double damping = 0.35;
    Samples out(track.size(), 0.0f);
    for (int delay : combDelays) {
        std::vector<double> line(static_cast<std::size_t>(delay), 0.0);
        std::size_t pos = 0;
        double store = 0.0;
        for (std::size_t i = 0; i < track.size(); ++i) {
            double y = line[pos];
            // A one-pole lowpass inside the loop takes some treble away on each pass, so later
            // echoes sound duller.
            store = y * (1.0 - damping) + store * damping;
            line[pos] = track[i] + store * feedback;
            pos = (pos + 1) % line.size();
            // Each of the six combs adds one sixth, so the parallel sum stays near the input
            // level.
            out[i] += static_cast<float>(y / std::size(combDelays));
        }
    }
    for (int delay : allpassDelays) {
        std::vector<double> line(static_cast<std::size_t>(delay), 0.0);
        std::size_t pos = 0;
        for (float& s : out) {
            double buffered = line[pos];
            double in = s;
            // An all-pass with gain 0.5 spreads each echo in time while keeping the overall
            // spectrum flat.
            line[pos] = in + buffered * 0.5;
            s = static_cast<float>(buffered - in * 0.5);
            pos = (pos + 1) % line.size();
        }
    }
    // Dry/wet crossfade; wet=0 leaves the samples unchanged and only the added tail remains.
    for (std::size_t i = 0; i < track.size(); ++i) track[i] = static_cast<float>((1.0 - wet) * track[i] + wet * out[i]);
}

void trimTail(Samples& track, double floor, double keepSeconds) {
    // If no sample is above floor, `last` stays 0, so only the first sample plus the keep time
    // survives.
    std::size_t last = 0;
    for (std::size_t i = 0; i < track.size(); ++i)
        if (std::fabs(track[i]) > floor) last = i;
    // The min keeps resize from ever lengthening the track; an empty track stays empty.
    std::size_t keep = std::min(track.size(), last + 1 + static_cast<std::size_t>(frames(keepSeconds)));
    track.resize(keep);
}

void fadeEdges(Samples& track, double fadeInSeconds, double fadeOutSeconds) {
    std::size_t n = track.size();
    // Fade lengths are capped at the track length. A zero length skips its loop, so there is no
    // division by zero.
    std::size_t in = std::min(n, static_cast<std::size_t>(frames(fadeInSeconds)));
    std::size_t out = std::min(n, static_cast<std::size_t>(frames(fadeOutSeconds)));
    // At i=0 the factor is 0, which makes the first sample, and through the loop below the last
    // one, exactly zero. On short tracks the two fades overlap and multiply.
    for (std::size_t i = 0; i < in; ++i) track[i] *= static_cast<float>(raisedCosine(double(i) / double(in)));
    for (std::size_t i = 0; i < out; ++i)
        track[n - 1 - i] *= static_cast<float>(raisedCosine(double(i) / double(out)));
}

void normalizePeak(Samples& track, double peak) {
    double current = peakOf(track);
    // A silent track is left as is rather than divided by zero.
    if (current <= 0.0) return;
    double scale = peak / current;
    for (float& s : track) s = static_cast<float>(s * scale);
}

double peakOf(const Samples& track) {
    double peak = 0.0;
    for (float s : track) peak = std::max(peak, static_cast<double>(std::fabs(s)));
    return peak;
}

double rmsOf(const Samples& track) {
    // An empty track reports 0 instead of dividing by zero.
    if (track.empty()) return 0.0;
    double sum = 0.0;
    for (float s : track) sum += double(s) * double(s);
    return std::sqrt(sum / double(track.size()));
}

}  // namespace qm::synth
