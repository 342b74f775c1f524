// The configuration file "Quillmoor.Cfg": the character, tips and sounds settings as eight lines of text.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/shell/settings.h"

namespace qm {

inline constexpr const char* kConfigFileName = "Quillmoor.Cfg";
// A real configuration is a few hundred bytes; anything this large is not one.
inline constexpr std::uint64_t kMaxConfigBytes = 64 * 1024;

// Reads the three settings. The reader skips three lines, then reads three values: each runs
// from the character after the one that follows the next "=" up to the next ";", line breaks
// included, and the rest of that line is skipped. A value is true only when it is exactly
// "Eddie" / "true" / "true". When the bytes end before an expected "=" or ";" the file is
// damaged: returns false, says why in `error` and leaves `settings` untouched.
bool parseConfig(std::span<const std::uint8_t> bytes, Settings& settings, std::string& error);

// The eight lines of the file, each ended by CR LF.
std::vector<std::uint8_t> formatConfig(const Settings& settings);

}  // namespace qm
