// Reading levels files: the three readers, damaged and hostile files refused with clear errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "levelsfile/levels_reader.h"
#include "levelsfile/levels_writer.h"
#include "tests/levelsfile/levels_fixtures.h"

#include <unistd.h>

namespace fs = std::filesystem;
using namespace qm;
using namespace qm::test;

namespace {

// Author "ab"; level 1 is 2 x 1 named "one", level 2 is 1 x 1 named "two".
std::vector<std::uint8_t> baseBytes() {
    // Builds two levels of different sizes and tile sets, with tiles counting up from 20 and 30.
    // Level 1's cells are therefore 20 and 21, and level 2's single cell is 30. With the two-byte
    // author "ab", the header is 4009 + 2 = 4011 bytes.
    LevelsFile f = makeFile("ab", {makeLevel("one", 2, 1, 20), makeLevel("two", 1, 1, 30, "forest.dxg")});
    std::vector<std::uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(writeLevelsFile(f, bytes, error)) << error;
    return bytes;
}

}  // namespace

TEST(LevelsReader, ReadsWholeFileDirectoryAndSingleLevel) {
    std::vector<std::uint8_t> bytes = baseBytes();
    std::string error;

    LevelsFile file;
    ASSERT_TRUE(readLevelsFile(bytes, file, error)) << error;
    EXPECT_EQ(file.header.levelsAuthor, "ab");
    ASSERT_EQ(file.levels.size(), 2u);
    // cellAt takes the row, then the column. Row 0, column 1 of a 2 x 1 level is the second cell,
    // whose tile is 20 + 1.
    EXPECT_EQ(file.levels[0].cellAt(0, 1).tile, 21);
    EXPECT_EQ(file.levels[1].tileSetFile, "forest.dxg");

    LevelsDirectory dir;
    ASSERT_TRUE(readLevelsDirectory(bytes, dir, error)) << error;
    // The directory reader must fill the same header as the whole-file reader, stale directory
    // entries included.
    EXPECT_EQ(dir.header, file.header);
    EXPECT_EQ(dir.levelNames, (std::vector<std::string>{"one", "two"}));

    LevelRecord level;
    ASSERT_TRUE(readLevel(bytes, 2, level, error)) << error;
    EXPECT_EQ(level, file.levels[1]);
    // Levels are numbered from 1. So 0, negative numbers and anything above levelCount are
    // refused, and the message names the count the file holds.
    for (int k : {0, 3, -1}) {
        EXPECT_FALSE(readLevel(bytes, k, level, error));
        EXPECT_NE(error.find("does not exist: the file holds 2 levels"), std::string::npos) << error;
    }
}

TEST(LevelsReader, ReadsThroughTheDirectoryNotInFileOrder) {
    // Swap the two directory entries: level 1 is then the record that was written second.
    std::vector<std::uint8_t> bytes = baseBytes();
    // With the two-byte author, the directory starts at 9 + 2 = 11, so entries 1 and 2 are the
    // int32s at 11 and 15.
    const std::int32_t first = int32At(bytes, directoryEntryPos(2, 1));
    const std::int32_t second = int32At(bytes, directoryEntryPos(2, 2));
    putInt32(bytes, directoryEntryPos(2, 1), second);
    putInt32(bytes, directoryEntryPos(2, 2), first);
    LevelsDirectory dir;
    std::string error;
    ASSERT_TRUE(readLevelsDirectory(bytes, dir, error)) << error;
    // Names come out in directory order, not record order. Levels are found by their directory
    // offsets, not by where their records lie in the file.
    EXPECT_EQ(dir.levelNames, (std::vector<std::string>{"two", "one"}));
}

// Every damaged file is refused by every reader that looks at the damaged part, with a message
// naming what is wrong, and the output is left as it was.
TEST(LevelsReader, RefusesDamagedFiles) {
    const std::vector<std::uint8_t> good = baseBytes();
    // Level 1 starts right after the header, at 4011.
    const std::size_t level1 = static_cast<std::size_t>(int32At(good, directoryEntryPos(2, 1)));
    const std::size_t level2 = static_cast<std::size_t>(int32At(good, directoryEntryPos(2, 2)));
    // Skips the length byte and 10 bytes of "forest.dxg", then the length byte and 3 bytes of
    // "two", landing on startX. From there, width is at +12, height at +16 and the single cell at
    // +20.
    const std::size_t level2Ints = level2 + 1 + 10 + 1 + 3;  // after "forest.dxg" and "two"
    using Bytes = std::vector<std::uint8_t>;
    // One way to damage the good bytes, the text the error must contain, and whether level 1 alone
    // can still be read afterwards.
    struct Case {
        const char* name;
        std::function<void(Bytes&)> damage;
        const char* message;
        bool level1Readable;  // level 1 still reads on its own
    };
    // Offsets follow the "ab" layout: headerWord at 0, author length at 4, author at 5, levelCount
    // at 7 and the 4000-byte directory at 11. level1Readable is true only where the damage lies in
    // level 2's record or directory entry. In "record runs past the end", width 100 times height 1
    // gives 100 cells of 16 bytes, which is 1600 bytes, more than the file holds.
    const Case cases[] = {
        {"empty file", [](Bytes& b) { b.clear(); }, "too short for a levels file header", false},
        {"truncated headerWord", [](Bytes& b) { b.resize(3); }, "too short", false},
        {"truncated author", [](Bytes& b) { b.resize(6); }, "levelsAuthor of 2 bytes at offset 5 runs past", false},
        {"truncated levelCount", [](Bytes& b) { b.resize(9); }, "levelCount at offset 7 runs past", false},
        {"truncated directory", [](Bytes& b) { b.resize(4000); }, "the directory (4000 bytes at offset 11) runs past",
         false},
        {"levelCount 1001", [](Bytes& b) { putInt32(b, 7, 1001); }, "levelCount 1001 at offset 7 is outside 0..1000",
         false},
        {"negative levelCount", [](Bytes& b) { putInt32(b, 7, -1); }, "levelCount -1", false},
        {"offset past the end", [](Bytes& b) { putInt32(b, directoryEntryPos(2, 2), static_cast<std::int32_t>(b.size())); },
         "level 2: offset", true},
        {"negative offset", [](Bytes& b) { putInt32(b, directoryEntryPos(2, 2), -5); },
         "level 2: offset -5 is outside the file", true},
        {"offset inside the header", [](Bytes& b) { putInt32(b, directoryEntryPos(2, 1), 100); },
         "level 1: offset 100 lies inside the header (which ends at 4011)", false},
        {"width 0", [&](Bytes& b) { putInt32(b, level2Ints + 12, 0); }, "level 2 (at offset", true},
        {"width 101", [&](Bytes& b) { putInt32(b, level2Ints + 12, 101); }, "width 101", true},
        {"height 0", [&](Bytes& b) { putInt32(b, level2Ints + 16, 0); }, "height 0", true},
        {"height 101", [&](Bytes& b) { putInt32(b, level2Ints + 16, 101); }, "height 101", true},
        {"huge negative height", [&](Bytes& b) { putInt32(b, level2Ints + 16, INT32_MIN); }, "is outside 1..100", true},
        {"tile set name past the end", [&](Bytes& b) { b[level2] = 255; }, "level 2 (at offset", true},
        {"level name past the end", [&](Bytes& b) { b[level2 + 11] = 255; }, "levelName (255 bytes", true},
        {"last integer cut", [](Bytes& b) { b.pop_back(); }, "infotronsNeeded (4 bytes", true},
        {"cells cut", [&](Bytes& b) { b.resize(level2Ints + 20 + 8); }, "the cells (16 bytes", true},
        {"record runs past the end", [&](Bytes& b) { putInt32(b, level2Ints + 12, 100); }, "the cells (1600 bytes", true},
        {"level 1 runs into nothing", [&](Bytes& b) { b.resize(level1 + 2); }, "level 1 (at offset 4011)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case damages its own copy of the good bytes.
        Bytes bytes = good;
        c.damage(bytes);
        std::string error;
        LevelsFile file;
        // This marker checks that a refused read leaves the output as it was, not half filled.
        file.header.levelsAuthor = "untouched";
        EXPECT_FALSE(readLevelsFile(bytes, file, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_EQ(file.header.levelsAuthor, "untouched");
        EXPECT_TRUE(file.levels.empty());

        LevelsDirectory dir;
        std::string dirError;
        EXPECT_FALSE(readLevelsDirectory(bytes, dir, dirError));
        // The directory reader must refuse each case with exactly the same message, damage inside
        // level 2's cells included.
        EXPECT_EQ(dirError, error);

        LevelRecord level;
        // Only level 1 is asked for, so this checks that the damage is found only by readers that
        // reach it.
        EXPECT_EQ(readLevel(bytes, 1, level, error), c.level1Readable) << error;
    }
}

TEST(LevelsReader, LoadersNameTheFile) {
    // The process id keeps test runs on the same machine from sharing a directory.
    fs::path dir = fs::temp_directory_path() / ("qm_levels_reader_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "broken.lev").string();
    std::vector<std::uint8_t> bytes = baseBytes();
    // Offset 7 holds levelCount behind the two-byte author, and 5000 is above the limit of 1000.
    putInt32(bytes, 7, 5000);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    std::string error;
    LevelsFile file;
    EXPECT_FALSE(loadLevelsFile(path, file, error));
    // The loader puts the path and a colon in front of the reader's message, and adds nothing
    // else.
    EXPECT_EQ(error, path + ": levelCount 5000 at offset 7 is outside 0..1000");
    LevelRecord level;
    EXPECT_FALSE(loadLevel((dir / "missing.lev").string(), 1, level, error));
    EXPECT_NE(error.find("missing.lev"), std::string::npos) << error;

    bytes = baseBytes();
    // Truncating replaces the damaged file with the good bytes before the loads that must succeed.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    LevelsDirectory names;
    ASSERT_TRUE(loadLevelsDirectory(path, names, error)) << error;
    EXPECT_EQ(names.levelNames.size(), 2u);
    ASSERT_TRUE(loadLevel(path, 1, level, error)) << error;
    EXPECT_EQ(level.levelName, "one");
    fs::remove_all(dir);
}
