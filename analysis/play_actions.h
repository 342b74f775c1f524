// The player's choices where a new step can start, each run frame by frame on the game's own step: the search's moves.
#pragma once

#include <cstdint>
#include <vector>

#include "analysis/frame_keys.h"
#include "analysis/search_state.h"
#include "game/world/world_events.h"

namespace qm {

enum class ActionKind : std::uint8_t {
    Step,  // hold a direction until the player stands again: walk, eat, push, cross a port, press a console
    Snap,  // Space and a direction until the snap is over
    Bomb,  // Ctrl for one frame: lay a bomb
    Wait,  // no key for some frames
};

struct PlayAction {
    ActionKind kind = ActionKind::Wait;
    FrameKeys keys = 0;
    int waitFrames = 0;  // Wait only
};

// How an action went. An action that changes nothing a wait would not (a step against a wall)
// is not valid.
struct ActionResult {
    bool valid = false;
    bool won = false;   // the exit was reached
    bool lost = false;  // the player is out of lives
    int frames = 0;
    int keyFrames = 0;  // the first frames, which hold the action's keys; the rest hold none
    std::vector<TipCue> tips;  // the notices the game gave on the way
    bool pushed = false;          // a step that pushed a pebble or a charge
    bool pressedConsole = false;  // a step against a console that set it off
};

// The player can start a new step: standing, not frozen by a hit.
bool atDecision(const SearchState& state);
bool levelWon(const SearchState& state);
bool playerOutOfLives(const SearchState& state);
// Nothing moves or counts down: no falling objects, enemies, blasts or laid bombs, no timed
// traps, vanishing circuits or blowers, the player not frozen. Waiting then changes nothing.
bool quiet(const SearchState& state);
// The same, but for circuits still vanishing: little worth waiting for.
bool quietButVanishing(const SearchState& state);

// The actions worth trying in a state where the player can start a step. Waits are offered while
// anything moves: one of a walking step's length, or, with `everyFrame`, one of a single frame,
// so that every moment a step could start is tried (an exhaustive search needs that).
std::vector<PlayAction> actionsAt(const SearchState& state, const FrameRules& rules, bool everyFrame);

// Runs the action on the state, frame by frame, until the player can start a step again (or the
// level is won or lost); frames of a hit's freeze are waited out with no key.
ActionResult runAction(SearchState& state, const FrameRules& rules, const PlayAction& action);

// The frames of one action as runs of held keys: `keys` for the first keyFrames, then no key.
void appendActionRuns(std::vector<KeyRun>& runs, FrameKeys keys, int frames, int keyFrames);

}  // namespace qm
