// The par times file "partimes.txt": a par time for each level of the game's levels file, as text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/levels_state.h"

namespace qm {

inline constexpr const char* kParTimesFileName = "partimes.txt";
inline constexpr const char* kParTimesFirstLine = "quillmoor-par-times 1";
// A hundred levels take a few kilobytes; a larger file is not a par times file.
inline constexpr std::uint64_t kMaxParTimesBytes = 64 * 1024;

// Reads the file's text. The first line must be "quillmoor-par-times 1", else the text is not a
// par times file: false with `error`, and `out` is left alone. Every other line is blank, a
// comment (its first non-blank character '#'), or "LEVEL M:SS": a level number 1..100 and its
// par, minutes and two digits of seconds (00..59), more than 0:00, optionally followed by a '#'
// comment; blanks (spaces, tabs) may surround the fields, and lines end with LF or CR LF. A line
// that is none of these, or gives a level a second par, is skipped: "line N: why" is added to
// `skipped`, and the other lines are used.
bool parseParTimes(std::string_view text, ParTimes& out, std::vector<std::string>& skipped, std::string& error);

// Reads the par times file at `path`. A missing file is no error: true with no par and `found`
// false. False with `error` when the file cannot be used at all: "cannot be read (why)" or "is not
// a par times file (why)". Lines skipped are listed in `skipped` as parseParTimes lists them.
bool readParTimesFile(const std::string& path, ParTimes& out, std::vector<std::string>& skipped, bool& found,
                      std::string& error);

// A par for the screens: minutes and seconds, "0:45" or "12:05".
std::string formatParTime(std::int32_t ms);

}  // namespace qm
