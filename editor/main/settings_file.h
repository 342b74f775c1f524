// Whether the editor's settings file may be read and written: a regular file of a sane size, or none yet.
#pragma once

#include <cstdint>
#include <string>

namespace qm {

// The settings hold a short list of files; a larger file is not the editor's.
inline constexpr std::uint64_t kMaxSettingsFileBytes = 1024 * 1024;

// "" when the settings file at `path` may be used: it is missing (it will be made) or a regular
// file of at most kMaxSettingsFileBytes. Otherwise why not, for a message: a FIFO would make
// reading it wait for ever, a huge file would take long to read. Never opens the file.
std::string settingsFileProblem(const std::string& path);

}  // namespace qm
