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

    // The seed the script's level starts with, as the simulator takes it: its "# seed", else 1.
    // The game's window clock must read it (FixedClockWindow), since a level seeds itself from it.
    std::uint64_t seed() const { return script_.seed.value_or(1); }
    // Before the first frame: the game speed of the run, as the simulator takes it (the script's
    // "# speed", else the default speed).
    void start(Game& game) const;
    // `elapsedMs` more of the window's time has passed: runs the script's frames that are now due,
    // each with its own input and lag, and stops early once `closing` says the game asked to close.
    // The frame that brings up the level's outcome is the script's last, as in the simulator: what
    // a script does after its level ended does not count.
    // A run far behind (the window held up) does not rush to catch up more than half a second.
    void advance(Game& game, int elapsedMs, const std::function<bool()>& closing);
    // One frame without script input, once the script is done, for a level that is ending: its
    // end runs its course, its outcome shows, and the game closes.
    void idle(Game& game, int lag);
    // The level is ending (won, given up, or the player dead) or its outcome is showing.
    bool ending(const Game& game) const;

    // Every frame of the script has run, or the level's outcome has come up.
    bool done() const { return run_ >= script_.runs.size() || outcome_ != LevelOutcome::None; }
    // The level's outcome as the outcome screen shows it; None until it shows.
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
