// In-memory form of a levels file: the header with its directory, level records and their cells.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qm {

// Limits of the format.
inline constexpr int kMaxLevels = 1000;         // entries of the directory
inline constexpr int kMaxLevelSide = 100;       // W and H are 1..100
inline constexpr int kMaxShortString = 255;     // one length byte
inline constexpr int kHeaderFixedBytes = 4009;  // headerWord + length byte + levelCount + 1000 offsets
inline constexpr int kLevelFixedBytes = 26;     // two length bytes, five integers, infotronsNeeded
inline constexpr int kCellBytes = 16;
// Largest levels file the loaders read from disk: far above any real file (200 levels of
// 100 x 100 cells take 32 MB), small enough to refuse absurd inputs before allocating.
inline constexpr std::int64_t kMaxLevelsFileBytes = 64ll * 1024 * 1024;

// headerWord of a file made from scratch: the bytes "QMLV" as they lie in the file.
inline constexpr std::int32_t kNewFileHeaderWord = 0x564C4D51;

// Cell layers.
inline constexpr std::int32_t kLayerNormal = 100;
inline constexpr std::int32_t kLayerMultiCell = 101;
inline constexpr std::int32_t kLayerOnTop = 102;

// One 16-byte cell record, fields in file order.
struct LevelCell {
    std::int32_t tile = 0;
    std::int32_t spare = 0;
    std::int32_t layer = kLayerNormal;
    std::int32_t pattern = 0;

    friend bool operator==(const LevelCell&, const LevelCell&) = default;
};

// One level as it lies in the file (the game's world grid, `tlevel`, is built from it).
// `cells` holds height rows of width cells, row by row; index them with cellAt(row, column),
// both counted from 0.
struct LevelRecord {
    std::string tileSetFile;
    std::string levelName;
    std::int32_t startX = 0;
    std::int32_t startY = 0;
    std::int32_t spareWord = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<LevelCell> cells;
    std::int32_t infotronsNeeded = 0;

    LevelCell& cellAt(int row, int column) { return cells[static_cast<std::size_t>(row) * width + column]; }
    const LevelCell& cellAt(int row, int column) const {
        return cells[static_cast<std::size_t>(row) * width + column];
    }

    friend bool operator==(const LevelRecord&, const LevelRecord&) = default;
};

// The header of a levels file. levelOffsets[k - 1] is the position of level k; entries above
// levelCount are kept as read and written back unchanged.
struct Tlevels {
    std::int32_t headerWord = kNewFileHeaderWord;
    std::string levelsAuthor;
    std::int32_t levelCount = 0;
    std::array<std::int32_t, kMaxLevels> levelOffsets{};

    friend bool operator==(const Tlevels&, const Tlevels&) = default;
};

// A whole levels file: the header and levels 1..levelCount (levels[0] is level 1).
struct LevelsFile {
    Tlevels header;
    std::vector<LevelRecord> levels;

    friend bool operator==(const LevelsFile&, const LevelsFile&) = default;
};

// What the game needs at start-up: the header and the names of levels 1..levelCount.
struct LevelsDirectory {
    Tlevels header;
    std::vector<std::string> levelNames;  // levelNames[0] is level 1
};

// Byte length of the header with the given author line.
inline std::int64_t levelsHeaderSize(const std::string& author) {
    return kHeaderFixedBytes + static_cast<std::int64_t>(author.size());
}

// Byte length of a level record with the given strings and size.
inline std::int64_t levelRecordSize(std::size_t tileSetLength, std::size_t nameLength, std::int64_t width,
                                    std::int64_t height) {
    return static_cast<std::int64_t>(tileSetLength + nameLength) + kCellBytes * width * height +
           kLevelFixedBytes;
}

inline std::int64_t levelRecordSize(const LevelRecord& level) {
    return levelRecordSize(level.tileSetFile.size(), level.levelName.size(), level.width, level.height);
}

// A level as the editor creates it: "computer.dxg", "Untitled", start (100, 100), 40 x 40 of tile 16.
LevelRecord makeNewLevel();

}  // namespace qm
