// One levels file written out byte by byte, with a value of its own in every field: the reader
// must put each value in its field and the writer must give the same bytes back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levelsfile/levels_reader.h"
#include "levelsfile/levels_writer.h"

namespace qm {
namespace {

// Appends little-endian int32s and short strings to a byte image.
struct Image {
    std::vector<std::uint8_t> bytes;
    Image& i32(std::int32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        return *this;
    }
    Image& str(const std::string& s) {
        bytes.push_back(static_cast<std::uint8_t>(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
};

// Level 1: 2 columns x 3 rows; level 2: 1 column x 2 rows. Cell n (in file order) of level 1 is
// tile 10 + n, spare 40 + n, layer 100 + n % 3, pattern 70 + n; of level 2, 20 + n, 50 + n, 102, 80 + n.
std::vector<std::uint8_t> handBuiltImage() {
    Image f;
    f.i32(0x11223344).str("Au").i32(2);
    const int level1 = 4009 + 2;
    const int level2 = level1 + 10 + 3 + 16 * 6 + 26;  // "forest.dxg", "One"
    f.i32(level1).i32(level2);
    for (int k = 3; k <= 1000; ++k) f.i32(k == 3 ? 0x0BADF00D : k == 1000 ? 99999 : 0);  // stale entries
    EXPECT_EQ(f.bytes.size(), static_cast<std::size_t>(level1));
    f.str("forest.dxg").str("One").i32(101).i32(202).i32(303).i32(2).i32(3);
    for (int n = 0; n < 6; ++n) f.i32(10 + n).i32(40 + n).i32(100 + n % 3).i32(70 + n);
    f.i32(404);
    EXPECT_EQ(f.bytes.size(), static_cast<std::size_t>(level2));
    f.str("kitchen.dxg").str("Level Two").i32(505).i32(606).i32(707).i32(1).i32(2);
    for (int n = 0; n < 2; ++n) f.i32(20 + n).i32(50 + n).i32(102).i32(80 + n);
    f.i32(808);
    return f.bytes;
}

TEST(LevelsByteImage, EveryFieldIsReadIntoItsOwnPlaceAndWrittenBackByteForByte) {
    const std::vector<std::uint8_t> image = handBuiltImage();
    LevelsFile file;
    std::string error;
    ASSERT_TRUE(readLevelsFile(image, file, error)) << error;
    EXPECT_EQ(file.header.headerWord, 0x11223344);
    EXPECT_EQ(file.header.levelsAuthor, "Au");
    EXPECT_EQ(file.header.levelCount, 2);
    EXPECT_EQ(file.header.levelOffsets[0], 4011);
    EXPECT_EQ(file.header.levelOffsets[1], 4011 + 135);
    EXPECT_EQ(file.header.levelOffsets[2], 0x0BADF00D);
    EXPECT_EQ(file.header.levelOffsets[999], 99999);
    ASSERT_EQ(file.levels.size(), 2u);

    const LevelRecord& one = file.levels[0];
    EXPECT_EQ(one.tileSetFile, "forest.dxg");
    EXPECT_EQ(one.levelName, "One");
    EXPECT_EQ(one.startX, 101);
    EXPECT_EQ(one.startY, 202);
    EXPECT_EQ(one.spareWord, 303);
    EXPECT_EQ(one.width, 2);
    EXPECT_EQ(one.height, 3);
    EXPECT_EQ(one.infotronsNeeded, 404);
    // Row by row, each row column by column: the third cell of the file is row 2, column 1.
    const std::vector<std::vector<int>> oneCells{{10, 40, 100, 70}, {11, 41, 101, 71}, {12, 42, 102, 72},
                                                 {13, 43, 100, 73}, {14, 44, 101, 74}, {15, 45, 102, 75}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 2; ++column) {
            const LevelCell& c = one.cellAt(row, column);
            const std::vector<int>& want = oneCells[static_cast<std::size_t>(row * 2 + column)];
            EXPECT_EQ(c.tile, want[0]) << row << "," << column;
            EXPECT_EQ(c.spare, want[1]) << row << "," << column;
            EXPECT_EQ(c.layer, want[2]) << row << "," << column;
            EXPECT_EQ(c.pattern, want[3]) << row << "," << column;
        }
    }
    EXPECT_EQ(one.cellAt(1, 0).tile, 12);

    const LevelRecord& two = file.levels[1];
    EXPECT_EQ(two.tileSetFile, "kitchen.dxg");
    EXPECT_EQ(two.levelName, "Level Two");
    EXPECT_EQ(two.startX, 505);
    EXPECT_EQ(two.startY, 606);
    EXPECT_EQ(two.spareWord, 707);
    EXPECT_EQ(two.width, 1);
    EXPECT_EQ(two.height, 2);
    EXPECT_EQ(two.infotronsNeeded, 808);
    EXPECT_EQ(two.cellAt(1, 0), (LevelCell{21, 51, 102, 81}));

    // The game's readers see the same values.
    LevelRecord single;
    ASSERT_TRUE(readLevel(image, 2, single, error)) << error;
    EXPECT_EQ(single, two);
    LevelsDirectory directory;
    ASSERT_TRUE(readLevelsDirectory(image, directory, error)) << error;
    EXPECT_EQ(directory.levelNames, (std::vector<std::string>{"One", "Level Two"}));

    std::vector<std::uint8_t> written;
    ASSERT_TRUE(writeLevelsFile(file, written, error)) << error;
    EXPECT_EQ(written, image);
}

}  // namespace
}  // namespace qm
