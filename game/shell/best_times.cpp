// Each player's best winning time per level, kept slot for slot beside the roster.
#include "game/shell/best_times.h"

#include <algorithm>
#include <cstdio>

namespace qm {

namespace {

// Slots and levels count from 1; index 0 of the players and ms arrays is never used.
bool validSlot(int slot) { return slot >= 1 && slot <= kRosterSlots; }
bool validLevel(int level) { return level >= 1 && level <= kMaxGameLevels; }

}  // namespace

bool LevelTimes::empty() const {
    return std::all_of(ms.begin(), ms.end(), [](std::int32_t t) { return t == 0; });
}

std::int32_t bestTime(const BestTimes& times, int slot, int level) {
    if (!validSlot(slot) || !validLevel(level)) return 0;
    return times.players[slot].ms[level];
}

bool recordWin(BestTimes& times, int slot, int level, std::int32_t ms) {
    // A time below 1 is refused, because 0 marks a level not yet won.
    if (!validSlot(slot) || !validLevel(level) || ms < 1) return false;
    std::int32_t& best = times.players[slot].ms[level];
    // A time equal to the best so far is not a new best and leaves changes unchanged.
    if (best != 0 && best <= ms) return false;
    best = ms;
    ++times.changes;
    return true;
}

// A slot past rosterCount changes nothing. For example, with rosterCount 3 and slot 2, slot 3's
// times move to 2 and slot 3 is cleared. Clamping to kRosterSlots keeps i + 1 inside the array.
void removePlayerTimes(BestTimes& times, int slot, int rosterCount) {
    if (!validSlot(slot) || slot > rosterCount) return;
    const int last = std::min(rosterCount, kRosterSlots);
    for (int i = slot; i < last; ++i) times.players[i] = times.players[i + 1];
    times.players[last] = LevelTimes{};
    ++times.changes;
}

void placeTimes(BestTimes& times, std::vector<NamedTimes> fromFile, const Roster& roster) {
    // The placed marks stop two file entries with the same name from taking one slot. Roster
    // players who share a name get the file's entries in file order.
    std::array<bool, kRosterSlots + 1> placed{};
    const int count = std::clamp(roster.rosterCount, 0, kRosterSlots);
    for (NamedTimes& entry : fromFile) {
        int slot = 1;
        while (slot <= count && (placed[slot] || roster.playerNames[slot] != entry.name)) ++slot;
        if (slot <= count) {
            placed[slot] = true;
            times.players[slot] = entry.times;
        } else {
            times.unplaced.push_back(std::move(entry));
        }
    }
}

std::vector<NamedTimes> timesToSave(const BestTimes& times, const Roster& roster) {
    std::vector<NamedTimes> out;
    const int count = std::clamp(roster.rosterCount, 0, kRosterSlots);
    for (int slot = 1; slot <= count; ++slot)
        if (!times.players[slot].empty()) out.push_back({roster.playerNames[slot], times.players[slot]});
    // Unplaced players follow the roster's players, so a load and then a save keep them in the
    // file.
    out.insert(out.end(), times.unplaced.begin(), times.unplaced.end());
    return out;
}

std::string formatPlayTime(std::int32_t ms) {
    // Negative times print as zero. The hundredths are truncated and the minutes do not wrap:
    // 53207 gives "0:53.20" and 724070 gives "12:04.07".
    const std::int32_t t = std::max<std::int32_t>(ms, 0);
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d.%02d", t / 60000, t / 1000 % 60, t % 1000 / 10);
    return text;
}

}  // namespace qm
