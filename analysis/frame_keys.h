// The keys held in a frame, as the analyser steps play and as it writes them in the simulator's script lines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/search_state.h"
#include "game/player/player_controls.h"

namespace qm {

// The keys a plain script line can hold, one bit each.
using FrameKeys = std::uint8_t;
inline constexpr FrameKeys kKeyUp = 1;
inline constexpr FrameKeys kKeyDown = 2;
inline constexpr FrameKeys kKeyLeft = 4;
inline constexpr FrameKeys kKeyRight = 8;
inline constexpr FrameKeys kKeySpace = 16;
inline constexpr FrameKeys kKeyCtrl = 32;

// What the player's move reads when those keys are held, as the playing screen gives it.
PlayerControls controlsFor(FrameKeys keys);
// The keys as a script line writes them: "U", "SR", "C", "" for none.
std::string keysText(FrameKeys keys);

// A run of frames holding the same keys.
struct KeyRun {
    FrameKeys keys = 0;
    int frames = 0;
};

// Appends a run, joining it to the last one when they hold the same keys.
void appendRun(std::vector<KeyRun>& runs, FrameKeys keys, int frames);

// Script lines for the runs, each "COUNT DT KEYS", all frames of `dt` ms.
std::string scriptLines(const std::vector<KeyRun>& runs, int dt);

// Runs one playing frame on the state holding `keys`, exactly as the playing screen runs it.
void stepFrame(SearchState& state, const FrameRules& rules, FrameKeys keys);

}  // namespace qm
