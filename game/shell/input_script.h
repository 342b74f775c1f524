// Input scripts: runs of frames as text lines, turned into the frames' input, and recordings written back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/frame_input.h"

namespace qm {

// A run of frames of the same lag: the input arriving before the first of them, none before the others.
struct ScriptRun {
    FrameInput input;
    long long count = 1;
    int lag = 1;

    bool operator==(const ScriptRun&) const = default;
};

// A script, one line per run of frames:
//
//   COUNT DT [KEYS]
//
// COUNT frames of DT milliseconds. KEYS holds U, D, L, R (the direction held), S (Space held),
// C (Ctrl held), E (Esc pressed in the first frame of the line), P (p typed in the first frame of
// the line). A key held on one line and not on the next is let go at the start of the next.
//
// Recordings give a frame's input exactly, after an equals sign:
//
//   COUNT DT = EVENT...
//
// the events arriving before the first frame of the line, one token each: b+N / b-N an input
// bit down or up (N: 0 up, 1 down, 2 left, 3 right, 4.. buttons 1..32), k+NAME / k-NAME a key
// down or up, with modifiers as suffixes (k+Enter+alt), t:HH a typed character in hex, m:X,Y
// pointer moved, p+X,Y / p-X,Y a button down or up, f+ / f- focus gained or lost, x close.
// Lines starting with # are comments; "# seed N" and "# speed N" also give the run's seed and
// game speed.
struct InputScript {
    std::vector<ScriptRun> runs;
    std::optional<std::uint64_t> seed;
    std::optional<int> speed;

    // Adds one frame; a frame without input and of the last run's lag lengthens that run.
    void appendFrame(const FrameInput& input, int lag);
    long long frameCount() const;
    // The events that let go of every key and input bit the script leaves held at its end, so
    // that frames run after it have no input.
    FrameInput letGoOfHeld() const;
};

// Reads a script. False with a message naming the line when a line is not understood.
bool parseInputScript(std::string_view text, InputScript& script, std::string& error);

// Reads a script file (at most 64 MiB). False with a message naming the file, and the line when
// a line is not understood.
bool readInputScriptFile(const std::string& path, InputScript& script, std::string& error);

// Writes the runs as a recording: a run whose first frame has input with its events after "=".
std::string formatInputScript(const InputScript& script);

}  // namespace qm
