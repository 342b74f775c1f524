// Where the parts of a levels file lie, so that files not written in the usual order round-trip.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "levelsfile/levels_model.h"

namespace qm {

// Bytes of a file that belong neither to the header nor to any level record 1..levelCount.
struct ByteRun {
    std::int64_t offset = 0;
    std::vector<std::uint8_t> bytes;

    friend bool operator==(const ByteRun&, const ByteRun&) = default;
};

// packed: the file is exactly what writeLevelsFile makes (levels right after the header, in
// order, nothing after the last). Otherwise the directory is taken as it stands, each level is
// placed at its offset, and `gaps` hold every other byte of a file of `fileSize` bytes.
struct LevelsLayout {
    bool packed = true;
    std::int64_t fileSize = 0;
    std::vector<ByteRun> gaps;

    friend bool operator==(const LevelsLayout&, const LevelsLayout&) = default;
};

// The layout of `bytes`, from which readLevelsFile made `file`.
LevelsLayout describeLayout(std::span<const std::uint8_t> bytes, const LevelsFile& file);

// The file's bytes for the given layout: writeLevelsFile when packed; otherwise the header with
// its directory as held, each level at its offset and the gaps. Fails when records and gaps
// overlap with different bytes, leave a byte uncovered, fall outside fileSize, or when the
// result would not read back.
bool buildLevelsBytes(const LevelsFile& file, const LevelsLayout& layout, std::vector<std::uint8_t>& out,
                      std::string& error);

}  // namespace qm
