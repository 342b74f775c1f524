// The table of screens: for each screen its frame procedure, its entry work and its reset.
#pragma once

#include <span>

#include "game/shell/screen_id.h"
#include "game/shell/shell_state.h"

namespace qm {

struct ScreenEntry {
    ScreenId id;
    StateProc frame;                 // called once per frame while the screen is installed
    void (*enter)(Game&) = nullptr;  // entry work, done by the switch that installs it
    void (*reset)(Game&) = nullptr;  // back to the entry values, part of the front-end reset
    // Draws the screen as it stands with its pause sign, changing nothing; for the screens that
    // have one, shown when the game stops because it lost focus.
    void (*drawPaused)(Game&) = nullptr;
};

// Every screen, in the order of their numbers; the front-end reset runs the resets in this
// order. Defined beside the screens (game/screens/screen_table.cpp).
std::span<const ScreenEntry> screenTable();

// The row of a screen, or nullptr for ScreenId::None and numbers without a screen.
const ScreenEntry* findScreen(ScreenId id);

}  // namespace qm
