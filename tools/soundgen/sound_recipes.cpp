// Recipes of the game's sound effects: short, soft-edged and built from a few voices each.
#include "soundgen/sound_recipes.h"

namespace qm::synth {

namespace {

// Common last steps: no rumble below hearing, no trailing silence, silent first and last
// samples, and the chosen peak level.
Samples finish(Samples track, double peak) {
    highpass(track, 30.0);
    normalizePeak(track, 1.0);
    trimTail(track, 0.0008, 0.01);
    fadeEdges(track, 0.001, 0.012);
    normalizePeak(track, peak);
    return track;
}

// A soft FM bell note.
Tone bell(double start, double midi, double length, double gain, double decay) {
    Tone t;
    t.start = start;
    t.freq = noteHz(midi);
    t.length = length;
    t.gain = gain;
    t.attack = 0.003;
    t.decay = decay;
    t.release = 0.05;
    t.fmRatio = 2.0;
    t.fmIndex = 1.1;
    t.fmDecay = decay * 0.5;
    return t;
}

// A message appears: two soft chime notes, a fifth apart.
Samples messageChime() {
    Samples track;
    addTone(track, bell(0.0, 81, 0.45, 0.5, 0.14));
    addTone(track, bell(0.075, 88, 0.5, 0.45, 0.16));
    lowpass(track, 6000.0);
    reverb(track, 0.18, 0.3, 0.25);
    return finish(track, 0.45);
}

// An explosion: a falling low thump under a roar of noise whose brightness dies away, with a
// short crack at the start.
Samples explosion() {
    Random random(0x51A7E);
    Samples track;
    Noise roar;
    roar.length = 1.15;
    roar.gain = 1.0;
    roar.attack = 0.004;
    roar.decay = 0.32;
    roar.release = 0.25;
    roar.cutoff = 3200.0;
    roar.cutoffEnd = 180.0;
    roar.resonance = 0.8;
    addNoise(track, roar, random);
    Noise crack;
    crack.length = 0.12;
    crack.gain = 0.45;
    crack.attack = 0.002;
    crack.decay = 0.03;
    crack.release = 0.04;
    crack.mode = FilterMode::Bandpass;
    crack.cutoff = 1400.0;
    crack.cutoffEnd = 700.0;
    crack.resonance = 1.0;
    addNoise(track, crack, random);
    Tone thump;
    thump.freq = 95.0;
    thump.freqEnd = 36.0;
    thump.glide = 0.35;
    thump.length = 0.75;
    thump.gain = 1.1;
    thump.attack = 0.003;
    thump.decay = 0.2;
    thump.release = 0.2;
    addTone(track, thump);
    saturate(track, 1.2);
    lowpass(track, 7000.0);
    return finish(track, 0.85);
}

// The exit is reached: a bright rising arpeggio that settles on a held chord with vibrato.
Samples fanfare() {
    Samples track;
    const double notes[] = {72, 76, 79};
    for (int i = 0; i < 3; ++i) {
        Tone n;
        n.wave = Wave::Square;
        n.start = 0.11 * i;
        n.freq = noteHz(notes[i]);
        n.length = 0.16;
        n.gain = 0.28;
        n.attack = 0.006;
        n.decay = 0.25;
        n.sustain = 0.5;
        n.release = 0.05;
        addTone(track, n);
    }
    const double chord[] = {84, 79, 76, 60};
    for (double midi : chord) {
        Tone n;
        n.wave = midi == 84 ? Wave::Square : Wave::Triangle;
        n.start = 0.33;
        n.freq = noteHz(midi);
        n.length = 0.85;
        n.gain = midi == 84 ? 0.3 : 0.22;
        n.attack = 0.01;
        n.decay = 0.35;
        n.sustain = 0.45;
        n.release = 0.3;
        n.vibratoHz = 5.5;
        n.vibratoCents = midi == 84 ? 18.0 : 0.0;
        n.vibratoDelay = 0.15;
        addTone(track, n);
    }
    // A softer octave below the melody fills out the square wave's hollow sound.
    for (int i = 0; i < 4; ++i) {
        Tone n;
        n.wave = Wave::Triangle;
        n.start = 0.11 * i;
        n.freq = noteHz((i < 3 ? notes[i] : 84) - 12);
        n.length = i < 3 ? 0.16 : 0.85;
        n.gain = 0.25;
        n.attack = 0.006;
        n.decay = 0.3;
        n.sustain = 0.4;
        n.release = i < 3 ? 0.05 : 0.3;
        addTone(track, n);
    }
    lowpass(track, 3800.0);
    reverb(track, 0.22, 0.45, 0.4);
    return finish(track, 0.7);
}

// An infotron is collected: a quick upward sparkle of two bell notes over a short glide.
Samples collect() {
    Samples track;
    addTone(track, bell(0.0, 84, 0.22, 0.45, 0.07));
    addTone(track, bell(0.05, 91, 0.3, 0.45, 0.09));
    Tone glide;
    glide.freq = 900.0;
    glide.freqEnd = 2000.0;
    glide.glide = 0.06;
    glide.length = 0.09;
    glide.gain = 0.2;
    glide.attack = 0.003;
    glide.decay = 0.04;
    glide.release = 0.03;
    addTone(track, glide);
    lowpass(track, 7000.0);
    return finish(track, 0.5);
}

// A circuit is eaten: a very short, soft crunch; it plays constantly, so it must stay quiet
// and unobtrusive.
Samples eatCircuit() {
    Random random(0xC1C7);
    Samples track;
    Noise crunch;
    crunch.length = 0.065;
    crunch.gain = 1.0;
    crunch.attack = 0.002;
    crunch.decay = 0.022;
    crunch.release = 0.02;
    crunch.mode = FilterMode::Bandpass;
    crunch.cutoff = 2200.0;
    crunch.cutoffEnd = 1200.0;
    crunch.resonance = 1.2;
    addNoise(track, crunch, random);
    Tone body;
    body.freq = 420.0;
    body.freqEnd = 240.0;
    body.length = 0.05;
    body.gain = 0.25;
    body.attack = 0.002;
    body.decay = 0.018;
    body.release = 0.015;
    addTone(track, body);
    lowpass(track, 5000.0);
    return finish(track, 0.32);
}

// An object is pushed: a low scrape with a soft knock.
Samples push() {
    Random random(0x9054);
    Samples track;
    Noise scrape;
    scrape.length = 0.2;
    scrape.gain = 0.8;
    scrape.attack = 0.012;
    scrape.decay = 0.07;
    scrape.release = 0.06;
    scrape.cutoff = 1100.0;
    scrape.cutoffEnd = 450.0;
    scrape.resonance = 1.1;
    addNoise(track, scrape, random);
    Tone knock;
    knock.freq = 150.0;
    knock.freqEnd = 95.0;
    knock.length = 0.15;
    knock.gain = 0.55;
    knock.attack = 0.004;
    knock.decay = 0.05;
    knock.release = 0.05;
    addTone(track, knock);
    return finish(track, 0.45);
}

// A falling object lands: a dull thud with a pitch drop.
Samples land() {
    Random random(0x1A4D);
    Samples track;
    Tone thud;
    thud.freq = 170.0;
    thud.freqEnd = 55.0;
    thud.glide = 0.12;
    thud.length = 0.26;
    thud.gain = 1.0;
    thud.attack = 0.002;
    thud.decay = 0.07;
    thud.release = 0.08;
    addTone(track, thud);
    Noise hit;
    hit.length = 0.09;
    hit.gain = 0.4;
    hit.attack = 0.0015;
    hit.decay = 0.02;
    hit.release = 0.03;
    hit.cutoff = 1600.0;
    hit.cutoffEnd = 300.0;
    addNoise(track, hit, random);
    return finish(track, 0.6);
}

// A menu button is clicked: a short woody tick.
Samples click() {
    Random random(0xC11C);
    Samples track;
    Tone tick;
    tick.freq = 1750.0;
    tick.freqEnd = 1400.0;
    tick.length = 0.04;
    tick.gain = 0.6;
    tick.attack = 0.001;
    tick.decay = 0.009;
    tick.release = 0.012;
    addTone(track, tick);
    Noise snap;
    snap.length = 0.025;
    snap.gain = 0.35;
    snap.attack = 0.001;
    snap.decay = 0.006;
    snap.release = 0.01;
    snap.mode = FilterMode::Bandpass;
    snap.cutoff = 3500.0;
    snap.resonance = 1.5;
    addNoise(track, snap, random);
    lowpass(track, 8000.0);
    return finish(track, 0.4);
}

// A choice is confirmed: two rising notes, warm and short.
Samples confirm() {
    Samples track;
    const double notes[] = {79, 86};
    for (int i = 0; i < 2; ++i) {
        Tone n = bell(0.08 * i, notes[i], 0.26, 0.4, 0.12);
        n.fmIndex = 0.6;
        addTone(track, n);
        Tone body;
        body.wave = Wave::Triangle;
        body.start = 0.08 * i;
        body.freq = noteHz(notes[i] - 12);
        body.length = 0.22;
        body.gain = 0.25;
        body.attack = 0.004;
        body.decay = 0.09;
        body.release = 0.06;
        addTone(track, body);
    }
    lowpass(track, 6000.0);
    reverb(track, 0.15, 0.3, 0.2);
    return finish(track, 0.5);
}

// The studio's jingle for the splash screen: a rising bell arpeggio that blooms into a warm
// chord over a soft bass, with a last high sparkle.
Samples studioJingle() {
    Samples track;
    const double arpeggio[] = {74, 78, 81, 86, 90};
    for (int i = 0; i < 5; ++i) {
        Tone b = bell(0.13 * i, arpeggio[i], 1.3, 0.32, 0.35);
        b.fmRatio = 3.5;
        b.fmIndex = 1.4;
        b.fmDecay = 0.25;
        addTone(track, b);
    }
    Samples pad;
    const double chord[] = {62, 69, 74, 78, 81};
    for (double midi : chord) {
        Tone n;
        n.wave = Wave::Saw;
        n.start = 0.45;
        n.freq = noteHz(midi);
        n.length = 2.5;
        n.gain = 0.12;
        n.attack = 0.6;
        n.decay = 1.6;
        n.sustain = 0.35;
        n.release = 1.2;
        n.detuneCents = 7.0;
        addTone(pad, n);
    }
    lowpass(pad, 1400.0, 0.6);
    mix(track, pad, 1.0);
    Tone bass;
    bass.freq = noteHz(38);
    bass.start = 0.45;
    bass.length = 2.4;
    bass.gain = 0.35;
    bass.attack = 0.35;
    bass.decay = 1.2;
    bass.sustain = 0.3;
    bass.release = 1.0;
    addTone(track, bass);
    Tone sparkle = bell(1.05, 93, 1.2, 0.22, 0.4);
    sparkle.fmRatio = 3.5;
    sparkle.fmIndex = 0.9;
    addTone(track, sparkle);
    lowpass(track, 6500.0);
    reverb(track, 0.3, 0.6, 0.6);
    return finish(track, 0.75);
}

}  // namespace

std::vector<SoundRecipe> soundRecipes() {
    return {
        {"aparemesaj", 2, messageChime},
        {"explozie", 8, explosion},
        {"termina", 1, fanfare},
        {"infotron", 4, collect},
        {"manancacircuit", 3, eatCircuit},
        {"impinge", 3, push},
        {"picabomba", 6, land},
        {"click", 4, click},
        {"ok", 2, confirm},
        {"vantrel", 1, studioJingle},
    };
}

}  // namespace qm::synth
