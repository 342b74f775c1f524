// Between the simulator's headless game and the analyser: a level started as quillmoor-sim starts it, its play state, and scripts made of a given script and the analyser's frames.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/frame_keys.h"
#include "analysis/search_state.h"
#include "game/shell/input_script.h"
#include "sim/headless_run.h"
#include "solve/solve_options.h"

namespace qm {

// Reads an input script file. False with a message naming the file.
bool readScriptFile(const std::string& path, InputScript& script, std::string& error);

// A headless game set up at the level, without drawing, as quillmoor-sim sets it up.
std::unique_ptr<HeadlessRun> openLevel(const SolveOptions& options, std::string& error);

// Runs a script's frames one at a time; `after` is called after each with the number of frames
// run so far and may stop the run by answering false.
void playFrames(HeadlessRun& run, const InputScript& script, const std::function<bool(long long)>& after);

// The play state of the game's level, as the analyser searches it.
std::unique_ptr<SearchState> playStateOf(const HeadlessRun& run);

// A line of play as script text: the frame that starts the level, then either the runs of keys
// the analyser found or a given script; cut after a number of frames and followed by more runs.
class PlayLine {
public:
    // The analyser's own line: "1 DT" to start the level, then the runs.
    PlayLine(std::vector<KeyRun> runs, int dt);
    // A given script (its first frame starts the level).
    explicit PlayLine(InputScript given);

    // The script of the line's first `frames` frames, then `tail` (frames of `dt` ms), with the
    // comment lines first.
    std::string scriptText(long long frames, const std::vector<KeyRun>& tail, int dt,
                           const std::vector<std::string>& comments) const;
    long long frameCount() const;

private:
    std::vector<KeyRun> own_;
    std::optional<InputScript> given_;
    int dt_ = 16;
};

// Whether the script wins the level when quillmoor-sim replays it with these options.
bool scriptWins(const SolveOptions& options, const std::string& text, std::string& error);

}  // namespace qm
