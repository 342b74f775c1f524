// The shell's own state: the data folder, the installed screen, the timer and the animation tables.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/shell/screen_id.h"

namespace qm {

struct Game;

// A screen's per-frame procedure, given the elapsed milliseconds of the frame.
using StateProc = void (*)(Game& game, int lag);

inline constexpr int kTileCodeCount = 256;  // animation tables cover tile codes 0..255

struct ShellState {
    std::string dataDir;              // folder of the data files, with a trailing separator
    // Folder of the files the game writes for its player (roster, settings), with a trailing
    // separator; "" keeps them in dataDir.
    std::string filesDir;
    StateProc stateProc = nullptr;    // the installed screen's frame procedure
    std::optional<ScreenId> screen;   // the installed screen; none before the first switch
    bool created = false;             // window creation went through; only then is anything saved
    // The configuration asked for sounds but the sound device could not start: this run is silent,
    // while the file keeps the player's setting (sounds on) unless the player presses 's'.
    bool soundsSilencedAtStart = false;
    // Messages worded during window creation (a sound failure, damaged files). They wait for the
    // title menu; from then on every front-end reset queues them again until they have stayed on
    // screen their whole time, so that none is wiped before the player could read it.
    std::vector<int> startupNotices;
    bool startupNoticesDue = false;  // the title menu has been reached
    // The roster as last saved (or read at start-up): a roster that differs is saved at once.
    std::vector<std::uint8_t> rosterOnDisk;
    // The best-times file as last saved or read, and the count of changes it holds.
    std::string bestTimesOnDisk;
    int bestTimesSavedChanges = 0;
    // False for a level played from the command line and for the simulator: the roster and the
    // best times are neither read nor written (the settings are read as always).
    bool savesPlayerFiles = true;
    // Why the folder of the player's files could not be made ("" when it is there). Told once at
    // start-up; the saves that fail for want of it are not told again during play.
    std::string filesFolderProblem;
    // The roster / best-times file is there but could not be read (no permission, ...): it may be
    // whole, so this run never saves over it.
    bool rosterLocked = false;
    bool bestTimesLocked = false;
    // A level played from the command line: the game starts it at once and closes after its outcome.
    bool endsAfterLevel = false;
    bool timerEnabled = false;        // the frame timer is created disabled
    std::array<int, kTileCodeCount> tileFrames{};
    std::array<int, kTileCodeCount> tileAnimSpeed{};

    bool operator==(const ShellState&) const = default;
};

}  // namespace qm
