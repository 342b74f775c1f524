// Writing levels files: offsets recomputed for levels 1..levelCount, levels appended in order.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "levelsfile/levels_model.h"

namespace qm {

// Checks that the file can be written: levelCount equals the number of levels and lies in
// 0..1000, no string is longer than 255 bytes, every width and height lies in 1..100 and every
// level holds width x height cells. Names the level and the field on failure.
bool checkWritable(const LevelsFile& file, std::string& error);

// The directory as it is written: entries 1..levelCount are the positions of the levels laid
// one after another right after the header; the entries above are the ones the header holds.
// The file must pass checkWritable.
std::array<std::int32_t, kMaxLevels> packedLevelOffsets(const LevelsFile& file);

// Length of the file writeLevelsFile makes. The file must pass checkWritable.
std::int64_t packedFileSize(const LevelsFile& file);

// The whole file's bytes: header with the packed directory, then levels 1..levelCount in
// order. Refuses (out untouched) anything checkWritable refuses; never truncates a string.
bool writeLevelsFile(const LevelsFile& file, std::vector<std::uint8_t>& out, std::string& error);

// The pieces the writers are made of, for callers that lay a file out themselves: the header
// with levelCount and the directory exactly as held, and one level record. The buffers are
// sized from what is written, but only checked values give a readable file.
std::vector<std::uint8_t> levelsHeaderBytes(const Tlevels& header);
std::vector<std::uint8_t> levelRecordBytes(const LevelRecord& level);

// Writes the file to disk through a temporary file and a rename, so a failed save leaves the
// old file whole. Errors name the file. A save whose folder could not be flushed to disk after
// the rename has gone through, with a `warning` (as saveFileAtomically).
bool saveLevelsFile(const std::string& path, const LevelsFile& file, std::string& error,
                    std::string* warning = nullptr);

}  // namespace qm
