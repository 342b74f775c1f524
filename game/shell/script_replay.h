// Watching an input script in the game: its frames played at their own pace, as the simulator plays them.
#pragma once

#include <cstddef>
#include <functional>

#include "game/shell/input_script.h"
#include "game/world/world.h"

namespace qm {

struct Game;

// Plays a script (or a recording) into a game set up to play one level (formCreate with a play
// request): frame for frame the input and the lag the script gives, so that the level ends as it
// does in quillmoor-sim; the window's time only says when each frame is due.
class ScriptReplay {
public:
    explicit ScriptReplay(InputScript script);

    // Before the first frame: the seed and the game speed of the run, taken as the simulator takes
    // them (the script's "# seed", else 1; its "# speed", else the default speed).
    void start(Game& game) const;
    // `elapsedMs` more of the window's time has passed: runs the script's frames that are now due,
    // each with its own input and lag, and stops early once `closing` says the game asked to close.
    // A run far behind (the window held up) does not rush to catch up more than half a second.
    void advance(Game& game, int elapsedMs, const std::function<bool()>& closing);
    // One frame without script input, once the script is done: the outcome screen runs its course.
    void idle(Game& game, int lag);

    // Every frame of the script has run.
    bool done() const { return run_ >= script_.runs.size(); }
    // The level's outcome as the outcome screen showed it; None while it has not been reached.
    LevelOutcome outcome() const { return outcome_; }

private:
    void frame(Game& game, const FrameInput& input, int lag);

    InputScript script_;
    std::size_t run_ = 0;        // the run of frames being played
    long long frameInRun_ = 0;   // frames of it already played
    long long aheadMs_ = 0;      // window time not yet spent on script frames
    LevelOutcome outcome_ = LevelOutcome::None;
};

// The word quillmoor --replay prints for an outcome: "made", "killed", "aborted", or "none" for
// a level left in play.
const char* outcomeWord(LevelOutcome outcome);

}  // namespace qm
