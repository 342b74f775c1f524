// The keys held in a frame, as the analyser steps play and as it writes them in the simulator's script lines.
#include "analysis/frame_keys.h"

#include "game/play/play_frame.h"

namespace qm {

// Only the six named key bits are read; any other bits in `keys` are ignored.
PlayerControls controlsFor(FrameKeys keys) {
    PlayerControls c;
    c.up = (keys & kKeyUp) != 0;
    c.down = (keys & kKeyDown) != 0;
    c.left = (keys & kKeyLeft) != 0;
    c.right = (keys & kKeyRight) != 0;
    c.spaceHeld = (keys & kKeySpace) != 0;
    c.ctrlHeld = (keys & kKeyCtrl) != 0;
    return c;
}

// Letters come in a fixed order, Space and Ctrl before the directions, so Space with Right always
// gives "SR" and no keys gives an empty string.
std::string keysText(FrameKeys keys) {
    std::string out;
    if (keys & kKeySpace) out += 'S';
    if (keys & kKeyCtrl) out += 'C';
    if (keys & kKeyUp) out += 'U';
    if (keys & kKeyDown) out += 'D';
    if (keys & kKeyLeft) out += 'L';
    if (keys & kKeyRight) out += 'R';
    return out;
}

// Runs of zero or fewer frames are dropped, so an action whose key frames cover all its frames
// adds no empty no-key run; a last run {U, 3} followed by (U, 5) becomes {U, 8}.
void appendRun(std::vector<KeyRun>& runs, FrameKeys keys, int frames) {
    if (frames <= 0) return;
    if (!runs.empty() && runs.back().keys == keys) {
        runs.back().frames += frames;
        return;
    }
    runs.push_back(KeyRun{keys, frames});
}

// The run {Space|Right, 12} at dt 16 gives the line "12 16 SR"; a run with no keys ends after the
// dt with no trailing space.
std::string scriptLines(const std::vector<KeyRun>& runs, int dt) {
    std::string out;
    for (const KeyRun& run : runs) {
        out += std::to_string(run.frames) + " " + std::to_string(dt);
        const std::string keys = keysText(run.keys);
        if (!keys.empty()) out += " " + keys;
        out += "\n";
    }
    return out;
}

// The requests object is a fresh local, so nothing playFrame leaves in it is read, and the frame's
// returned events are discarded too.
void stepFrame(SearchState& state, const FrameRules& rules, FrameKeys keys) {
    EndingRequests requests;
    playFrame(state.world, state.player, state.random, controlsFor(keys), requests, rules.settings, rules.anim(),
              rules.dt);
}

}  // namespace qm
