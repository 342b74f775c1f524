// Small levels files built in memory for the levels file tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "levelsfile/levels_model.h"
#include "levelsfile/levels_writer.h"

namespace qm::test {

// A level of width x height cells whose tiles count up from `firstTile`, so every cell differs.
inline LevelRecord makeLevel(const std::string& name, int width, int height, int firstTile = 16,
                             const std::string& tileSet = "computer.dxg") {
    LevelRecord l;
    l.tileSetFile = tileSet;
    l.levelName = name;
    l.startX = 60;
    l.startY = 60;
    l.width = width;
    l.height = height;
    for (int i = 0; i < width * height; ++i) l.cells.push_back(LevelCell{firstTile + i, 0, kLayerNormal, 0});
    return l;
}

inline LevelsFile makeFile(const std::string& author, std::vector<LevelRecord> levels) {
    LevelsFile f;
    f.header.levelsAuthor = author;
    f.header.levelCount = static_cast<std::int32_t>(levels.size());
    f.levels = std::move(levels);
    return f;
}

inline std::int32_t int32At(const std::vector<std::uint8_t>& b, std::size_t pos) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(b[pos]) | static_cast<std::uint32_t>(b[pos + 1]) << 8 |
                                     static_cast<std::uint32_t>(b[pos + 2]) << 16 |
                                     static_cast<std::uint32_t>(b[pos + 3]) << 24);
}

inline void putInt32(std::vector<std::uint8_t>& b, std::size_t pos, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) b[pos + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// The bytes of a file that must be writable.
inline std::vector<std::uint8_t> writeBytes(const LevelsFile& f) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(writeLevelsFile(f, bytes, error)) << error;
    return bytes;
}

// Position of directory entry k (1-based) in a file whose author line is `authorLength` bytes.
inline std::size_t directoryEntryPos(std::size_t authorLength, int k) {
    return 9 + authorLength + 4 * static_cast<std::size_t>(k - 1);
}

}  // namespace qm::test
