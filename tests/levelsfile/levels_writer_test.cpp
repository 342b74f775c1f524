// Writing levels files: byte-exact round trips, the directory, refusals and atomic saving.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "levelsfile/levels_reader.h"
#include "levelsfile/levels_writer.h"
#include "tests/levelsfile/levels_fixtures.h"

#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace qm;
using namespace qm::test;

namespace {

// Reads a whole file into bytes. The result is empty if the file cannot be opened.
std::vector<std::uint8_t> readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(LevelsWriter, EmptyAuthorPutsFirstLevelAt4009AndOneCellLevelIs42PlusNames) {
    LevelsFile f = makeFile("", {makeLevel("x", 1, 1), makeLevel("yy", 3, 2)});
    std::vector<std::uint8_t> bytes = writeBytes(f);
    EXPECT_EQ(int32At(bytes, 0), kNewFileHeaderWord);
    // With an empty author the length byte at 4 is 0, so levelCount is at 5 and the directory
    // starts at 9.
    EXPECT_EQ(bytes[4], 0);                 // author length
    EXPECT_EQ(int32At(bytes, 5), 2);        // levelCount
    EXPECT_EQ(int32At(bytes, 9), 4009);     // level 1
    // A one-cell record is 16 bytes of cell plus 26 fixed bytes (two length bytes, five int32s and
    // infotronsNeeded), 12 for the tile set and 1 for the name. That makes 55 bytes, so level 2
    // starts at 4064.
    const std::int32_t oneCell = 16 + 26 + 12 + 1;  // "computer.dxg", "x"
    EXPECT_EQ(int32At(bytes, 13), 4009 + oneCell);  // level 2 right after
    // Level 2 is 3 x 2: six cells of 16 bytes, the same 26 fixed bytes, 12 for the tile set and 2
    // for "yy".
    EXPECT_EQ(bytes.size(), static_cast<std::size_t>(4009 + oneCell + 16 * 6 + 26 + 12 + 2));
    // Level 1's record, field by field.
    EXPECT_EQ(bytes[4009], 12);
    EXPECT_EQ(std::string(bytes.begin() + 4010, bytes.begin() + 4022), "computer.dxg");
    EXPECT_EQ(bytes[4022], 1);
    EXPECT_EQ(bytes[4023], 'x');
    // startY follows at 4028 and spareWord at 4032, before width at 4036.
    EXPECT_EQ(int32At(bytes, 4024), 60);      // startX
    EXPECT_EQ(int32At(bytes, 4036), 1);       // width
    EXPECT_EQ(int32At(bytes, 4040), 1);       // height
    // The cell's four int32s are tile at 4044, spare at 4048, layer at 4052 and pattern at 4056.
    // makeLevel sets the layer to kLayerNormal, which must be 100.
    EXPECT_EQ(int32At(bytes, 4044), 16);      // tile
    EXPECT_EQ(int32At(bytes, 4052), 100);     // layer
    EXPECT_EQ(int32At(bytes, 4060), 0);       // infotronsNeeded
}

TEST(LevelsWriter, ReadThenWriteReproducesTheFileWithItsOddValues) {
    // The explicit length of 6 keeps the NUL and 0xFF bytes in the author. Level 2 is the 100 x
    // 100 maximum, with an empty name and tiles from -7.
    LevelsFile f = makeFile(std::string("Ana \0\xff", 6), {makeLevel("first", 5, 3), makeLevel("", 100, 100, -7)});
    f.header.headerWord = -123456789;
    f.header.levelOffsets[2] = 777;        // stale entries above levelCount survive
    f.header.levelOffsets[999] = -1;
    f.levels[0].spareWord = 0x7FFFFFFF;
    // Row 2, column 4 is the last cell of the 5 x 3 level.
    f.levels[0].cellAt(2, 4) = LevelCell{63, -1, kLayerOnTop, 3};
    f.levels[1].infotronsNeeded = 99;
    f.levels[1].tileSetFile = std::string(255, 'k');
    const std::vector<std::uint8_t> bytes = writeBytes(f);

    LevelsFile back;
    std::string error;
    ASSERT_TRUE(readLevelsFile(bytes, back, error)) << error;
    EXPECT_EQ(back.header.levelOffsets[2], 777);
    EXPECT_EQ(back.header.levelOffsets[999], -1);
    EXPECT_EQ(back.levels, f.levels);
    // Writing the model that was read back must reproduce the bytes exactly, stale directory
    // entries included.
    EXPECT_EQ(writeBytes(back), bytes);
}

TEST(LevelsWriter, StaleEntryAfterDeletingALevelIsKept) {
    LevelsFile f = makeFile("me", {makeLevel("a", 2, 2), makeLevel("b", 2, 2), makeLevel("c", 2, 2)});
    LevelsFile back;
    std::string error;
    ASSERT_TRUE(readLevelsFile(writeBytes(f), back, error)) << error;
    // Index 2 is directory entry 3, the offset of "c".
    const std::int32_t third = back.header.levelOffsets[2];
    back.levels.erase(back.levels.begin());  // delete level 1 as the editor does
    back.header.levelCount = 2;
    const std::vector<std::uint8_t> bytes = writeBytes(back);
    // Entry 3 now lies above levelCount 2, yet it keeps c's old offset, while entries 1 and 2 must
    // lead to "b" and "c".
    EXPECT_EQ(int32At(bytes, directoryEntryPos(2, 3)), third);
    LevelsDirectory dir;
    ASSERT_TRUE(readLevelsDirectory(bytes, dir, error)) << error;
    EXPECT_EQ(dir.levelNames, (std::vector<std::string>{"b", "c"}));
}

TEST(LevelsWriter, RefusesWhatDoesNotFitTheFormat) {
    using Change = std::function<void(LevelsFile&)>;
    struct Case {
        const char* name;
        Change change;
        const char* message;
    };
    // Each case breaks one rule of a file with author "a" and two 2 x 2 levels. Messages number
    // levels from 1 and give sizes as width x height.
    const Case cases[] = {
        {"author of 256 bytes", [](LevelsFile& f) { f.header.levelsAuthor.assign(256, 'a'); },
         "levelsAuthor is 256 bytes long; at most 255"},
        {"tile set of 300 bytes", [](LevelsFile& f) { f.levels[1].tileSetFile.assign(300, 't'); },
         "level 2: tileSetFile is 300 bytes long"},
        {"name of 256 bytes", [](LevelsFile& f) { f.levels[0].levelName.assign(256, 'n'); },
         "level 1: levelName is 256 bytes long"},
        {"width 0", [](LevelsFile& f) { f.levels[0].width = 0; }, "level 1: size 0 x 2 is outside"},
        {"height 101", [](LevelsFile& f) { f.levels[1].height = 101; }, "level 2: size 2 x 101 is outside"},
        {"cells missing", [](LevelsFile& f) { f.levels[1].cells.pop_back(); }, "level 2: holds 3 cells instead of 2 x 2"},
        {"count mismatch", [](LevelsFile& f) { f.header.levelCount = 3; }, "levelCount 3 does not match the 2 levels"},
        {"count above 1000", [](LevelsFile& f) { f.header.levelCount = 1001; }, "levelCount 1001 is outside 0..1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelsFile f = makeFile("a", {makeLevel("one", 2, 2), makeLevel("two", 2, 2)});
        c.change(f);
        // Three marker bytes: a refused write must leave the output untouched.
        std::vector<std::uint8_t> bytes{1, 2, 3};
        std::string error;
        EXPECT_FALSE(writeLevelsFile(f, bytes, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_EQ(bytes, (std::vector<std::uint8_t>{1, 2, 3}));
    }
}

TEST(LevelsWriter, FailedSaveKeepsTheOldFileWhole) {
    fs::path dir = fs::temp_directory_path() / ("qm_levels_writer_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path path = dir / "levels.lev";
    std::string error;
    const LevelsFile small = makeFile("old", {makeLevel("kept", 1, 1)});
    ASSERT_TRUE(saveLevelsFile(path.string(), small, error)) << error;
    const std::vector<std::uint8_t> old = readBytes(path);
    EXPECT_EQ(old, writeBytes(small));

    // Refused before anything is written, and the message names the file.
    LevelsFile bad = small;
    // 256 bytes is one more than a length byte can count.
    bad.levels[0].levelName.assign(256, 'x');
    EXPECT_FALSE(saveLevelsFile(path.string(), bad, error));
    // rfind at position 0 checks that the message starts with the path, then names the level.
    EXPECT_EQ(error.rfind(path.string() + ": level 1: levelName", 0), 0u) << error;
    EXPECT_EQ(readBytes(path), old);

    // The disk fills up in the middle of writing: a file size limit makes the write fail.
    const LevelsFile big = makeFile("new", {makeLevel("big", 100, 100)});
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit limited = saved;
    limited.rlim_cur = 50000;
    // With SIGXFSZ ignored, a write past the size limit fails with an error instead of ending the
    // process.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    // The limit and the handler are restored right after the save, before any check that could end
    // the test early.
    const bool saved_ok = saveLevelsFile(path.string(), big, error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(saved_ok);
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    // The failed save must leave the old file byte for byte.
    EXPECT_EQ(readBytes(path), old);
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++entries;
    EXPECT_EQ(entries, 1);  // no temporary file left behind
    fs::remove_all(dir);
}
