// The best-times file "besttimes.txt": each player's best winning time per level, as text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/best_times.h"

namespace qm {

inline constexpr const char* kBestTimesFileName = "besttimes.txt";
// The most a sound file can need is far below this: 100 players of 100 levels and the players
// kept for names the roster lacks. A larger file is taken for damaged.
inline constexpr std::uint64_t kMaxBestTimesBytes = 4 * 1024 * 1024;
// Players the file may list (the roster's 100 and those kept for names it does not hold).
inline constexpr int kMaxBestTimesPlayers = 1000;

// Reads the file's text: a "player NAME" line opens each player's times, a "level N MS" line
// gives one (N 1..100, MS 1..2147483647), blank lines and lines starting with '#' are comments;
// lines end with LF or CR LF. In a name, "\\" is a backslash and "\xHH" the byte HH. False with
// `error` naming the line for anything else: an unknown line, a time before the first player, a
// level twice for one player, a bad number or escape, a name longer than 255 bytes, more than
// kMaxBestTimesPlayers players. `out` is only changed on success.
bool parseBestTimes(std::string_view text, std::vector<NamedTimes>& out, std::string& error);

// The file's text for these players, in their order, levels in ascending order, after a
// comment saying what the file is. Names are escaped so that every line reads back as it was.
std::string formatBestTimes(const std::vector<NamedTimes>& players);

}  // namespace qm
