// Each player's best winning time per level, kept slot for slot beside the roster.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/shell/levels_state.h"
#include "game/shell/roster.h"

namespace qm {

// One player's best times: whole milliseconds of play (the level's clock when the exit was
// reached) by level number 1..100; 0 where the player has not won the level.
struct LevelTimes {
    std::array<std::int32_t, kMaxGameLevels + 1> ms{};

    bool empty() const;
    bool operator==(const LevelTimes&) const = default;
};

// A player's times as the best-times file lists them: by name.
struct NamedTimes {
    std::string name;
    LevelTimes times;

    bool operator==(const NamedTimes&) const = default;
};

// The best times of the players of the roster, slot for slot: a player keeps them through a
// rename, and they leave with the player when it is deleted. Players of the file whom the roster
// does not hold (the roster was damaged, or replaced) are kept as they were and written back.
struct BestTimes {
    std::array<LevelTimes, kRosterSlots + 1> players{};  // index 1..100, as the roster's slots
    std::vector<NamedTimes> unplaced;
    int changes = 0;  // grows with every change, so that a save can tell it is due

    bool operator==(const BestTimes&) const = default;
};

// The best time of the player in `slot` for `level`, 0 when there is none (or no such slot or level).
std::int32_t bestTime(const BestTimes& times, int slot, int level);

// A win of `level` in `ms` by the player in `slot`: kept when it is the player's first win of the
// level or faster than the best so far. True when it was kept (a new best).
bool recordWin(BestTimes& times, int slot, int level, std::int32_t ms);

// The player in `slot` of a roster of `rosterCount` players is deleted: its times go, and those
// of the players after it move down one slot, as the roster's names do.
void removePlayerTimes(BestTimes& times, int slot, int rosterCount);

// Gives each player of the file, in the file's order, to the first slot of the roster with the
// same name that has none yet; the others are kept unplaced.
void placeTimes(BestTimes& times, std::vector<NamedTimes> fromFile, const Roster& roster);

// What the file is to hold: the roster's players with times, in roster order, then the unplaced.
std::vector<NamedTimes> timesToSave(const BestTimes& times, const Roster& roster);

// A time for the screens: minutes, seconds and hundredths, "0:53.20" or "12:04.07".
std::string formatPlayTime(std::int32_t ms);

}  // namespace qm
