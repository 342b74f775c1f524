// Whole-file reading with a size limit, and saving that never leaves a half-written file.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace qm {

// Reads the whole file. Fails (with a message naming the file) when it cannot be opened,
// cannot be read, or is larger than maxBytes.
bool readWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error,
                   std::uint64_t maxBytes = 256u * 1024u * 1024u);

// Writes the bytes to a temporary file in the same folder, flushes it to disk and renames it
// over `path`. On any failure the old file is left as it was and the temporary is removed.
bool saveFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes, std::string& error);

// True when the file exists and can be opened for reading.
bool fileReadable(const std::string& path);

// Looks up `name` inside `folder` without regard to letter case; returns the real path when
// found, else folder + name.
std::string findFileNoCase(const std::string& folder, const std::string& name);

}  // namespace qm
