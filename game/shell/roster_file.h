// The roster file "playersnames.grf": players, their progress and character, and the game speed, in binary.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/shell/roster.h"

namespace qm {

inline constexpr const char* kRosterFileName = "playersnames.grf";
inline constexpr int kRosterHeaderBytes = 12;
// The most the game reads of a roster file. 12 header bytes and 100 records of at most 6 + 255
// bytes (26112) always fit, so a longer file (more than 100 players) is read as far as they go.
inline constexpr std::uint64_t kMaxRosterBytes = 64 * 1024;

struct RosterReadResult {
    bool ok = false;            // false: the bytes are damaged, `error` says why, the roster is unchanged
    std::string error;
    std::int32_t countInFile = 0;  // rosterCount as the file gives it
    bool overLimit = false;     // the file lists more than 100 players; only the first 100 were read
};

// Reads the header and players 1..min(rosterCount, 100) into `roster` (only when the bytes are
// sound; players above the stored ones keep what `roster` held). Checks every length against
// the bytes: a short header, a negative count, a name or record running past the end, or a
// progress below 1 make the file damaged. A gameSpeed outside 200..400 is brought into range.
RosterReadResult parseRoster(std::span<const std::uint8_t> bytes, Roster& roster);

// Header (rosterCount, rosterSpare, gameSpeed) then one record per stored player: the name's
// length byte, its bytes, progress (int32) and the character byte. Little-endian throughout.
std::vector<std::uint8_t> formatRoster(const Roster& roster);

}  // namespace qm
