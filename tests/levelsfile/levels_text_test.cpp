// The text form: dump then build gives back any readable file byte for byte; bad text is refused by line.
#include <gtest/gtest.h>

#include "levelsfile/levels_layout.h"
#include "levelsfile/levels_reader.h"
#include "levelsfile/levels_text.h"
#include "levelsfile/levels_writer.h"
#include "tests/levelsfile/levels_fixtures.h"

using namespace qm;
using namespace qm::test;

namespace {

// Dumps the bytes and builds them again; the result must be the same file.
void expectRoundTrip(const std::vector<std::uint8_t>& bytes, std::string* textOut = nullptr) {
    // ASSERT only leaves this helper, so a caller's later checks still run. A failed build shows
    // the first 2000 characters of the dump to help find the line.
    std::string text, error;
    ASSERT_TRUE(levelsBytesToText(bytes, text, error)) << error;
    std::vector<std::uint8_t> back;
    ASSERT_TRUE(levelsTextToBytes(text, back, error)) << error << "\n" << text.substr(0, 2000);
    EXPECT_EQ(back, bytes);
    if (textOut) *textOut = text;
}

// Returns all 256 byte values in order, for strings that must survive the escaping of the text
// form.
std::string allBytes() {
    std::string s;
    for (int c = 0; c < 256; ++c) s += static_cast<char>(c);
    return s;
}

// The smallest text a person writes by hand: optional fields and the directory left out.
const char* const kHandWritten = R"(quillmoor-levels-text 1
# two rooms
levelsAuthor "Me \"and\" \\you\x7f"

level 1
tileSetFile "computer.dxg"
levelName "Small"
startX 60
startY 60
width 3
height 2
grid
  16 12 15
  41 63/0/101/2 -4/5/6/7
end

level 2
levelName "Tiny"
tileSetFile "kitchen.dxg"
height 1
width 1
startY 20
startX 20
infotronsNeeded 1
grid
12
end
)";

}  // namespace

TEST(LevelsText, HandWrittenTextBuildsThePackedFile) {
    LevelsFile file;
    LevelsLayout layout;
    std::string error;
    ASSERT_TRUE(levelsFromText(kHandWritten, file, layout, error)) << error;
    // The text has no layout line, so it describes a packed file: records placed one after another
    // right after the header.
    EXPECT_TRUE(layout.packed);
    // headerWord was left out, so the value for new files is used.
    EXPECT_EQ(file.header.headerWord, kNewFileHeaderWord);
    EXPECT_EQ(file.header.levelsAuthor, "Me \"and\" \\you\x7f");
    ASSERT_EQ(file.header.levelCount, 2);
    // A cell written as tile/spare/layer/pattern sets all four fields. Row 1, column 1 is
    // "63/0/101/2".
    EXPECT_EQ(file.levels[0].cellAt(1, 1), (LevelCell{63, 0, 101, 2}));
    EXPECT_EQ(file.levels[0].cellAt(1, 2), (LevelCell{-4, 5, 6, 7}));
    // A bare tile code such as 15 takes spare 0, layer 100 and pattern 0.
    EXPECT_EQ(file.levels[0].cellAt(0, 2), (LevelCell{15, 0, 100, 0}));
    // Level 2 lists its fields in another order. infotronsNeeded is given, while spareWord is left
    // out and becomes 0.
    EXPECT_EQ(file.levels[1].infotronsNeeded, 1);
    EXPECT_EQ(file.levels[1].spareWord, 0);

    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(levelsTextToBytes(kHandWritten, bytes, error)) << error;
    // Because the layout is packed, the built bytes must equal the writer's output for the parsed
    // model.
    EXPECT_EQ(bytes, writeBytes(file));
}

TEST(LevelsText, PackedFilesRoundTripWithEveryByteAndValue) {
    // The author is bytes 0 to 254 and level 1's name is bytes 1 to 255. Both are at the 255-byte
    // limit, so every byte value passes through the string escaping. Level 1 is 4 x 3, with tiles
    // from -2.
    LevelsFile f = makeFile(allBytes().substr(0, 255), {makeLevel(allBytes().substr(1), 4, 3, -2), makeLevel("b", 1, 1)});
    // With the sign bit set, headerWord is INT32_MIN, the most negative value the dump must print
    // and parse back.
    f.header.headerWord = static_cast<std::int32_t>(0x80000000u);
    f.header.levelOffsets[2] = 4242;  // stale entries above levelCount
    f.header.levelOffsets[999] = -9;
    // Extreme values in every field of one cell.
    f.levels[0].cellAt(1, 1) = LevelCell{INT32_MIN, INT32_MAX, kLayerMultiCell, -1};
    // This cell matches the bare-tile defaults except for spare, so the dump cannot shorten it to
    // a bare tile code.
    f.levels[0].cellAt(2, 3) = LevelCell{16, 1, kLayerNormal, 0};  // only spare differs
    f.levels[1].spareWord = -77;
    // An empty tile set name is stored as a length byte of 0.
    f.levels[1].tileSetFile = "";
    std::string text;
    expectRoundTrip(writeBytes(f), &text);
    EXPECT_NE(text.find("layout packed"), std::string::npos);
    // The dump shows ten directory entries to a line. The line for entries 991 to 1000 ends with
    // entry 1000, which is -9, although only two levels exist.
    EXPECT_NE(text.find(" 991: 0 0 0 0 0 0 0 0 0 -9"), std::string::npos) << "the whole directory is shown";

    // An empty author and no levels make the smallest file the writer produces.
    expectRoundTrip(writeBytes(makeFile("", {})));  // no levels at all
}

TEST(LevelsText, FilesNotLaidOutInOrderRoundTrip) {
    // Levels written in reverse order with bytes between and after them, and a directory entry
    // that two levels share.
    LevelsFile f = makeFile("x", {makeLevel("one", 2, 2), makeLevel("two", 3, 1), makeLevel("three", 1, 1)});
    // With author "x" the header is 4009 + 1 = 4010 bytes. Its directory is patched below, once
    // the record offsets are known.
    const std::vector<std::uint8_t> header = levelsHeaderBytes(f.header);
    std::vector<std::uint8_t> bytes = header;
    // Two junk bytes at 4010 mean no record starts right after the header.
    bytes.insert(bytes.end(), {0xAA, 0xBB});  // junk before the first record
    const auto twoAt = static_cast<std::int32_t>(bytes.size());
    const std::vector<std::uint8_t> two = levelRecordBytes(f.levels[1]);
    bytes.insert(bytes.end(), two.begin(), two.end());
    const auto oneAt = static_cast<std::int32_t>(bytes.size());
    const std::vector<std::uint8_t> one = levelRecordBytes(f.levels[0]);
    bytes.insert(bytes.end(), one.begin(), one.end());
    bytes.insert(bytes.end(), 40, 0x5C);  // trailing bytes
    // Level 1 points to the record written second, level 2 to the one written first, and level 3
    // to level 1's record again. Entry 4, above levelCount 3, holds a stale value. The record of
    // "three" never appears in the bytes.
    putInt32(bytes, directoryEntryPos(1, 1), oneAt);
    putInt32(bytes, directoryEntryPos(1, 2), twoAt);
    putInt32(bytes, directoryEntryPos(1, 3), oneAt);  // level 3 reads level 1's record
    putInt32(bytes, directoryEntryPos(1, 4), 123456);

    LevelsFile read;
    std::string error;
    ASSERT_TRUE(readLevelsFile(bytes, read, error)) << error;
    // describeLayout finds the bytes no header or record covers: the 2 junk bytes at 4010 and the
    // 40 trailing bytes.
    const LevelsLayout layout = describeLayout(bytes, read);
    EXPECT_FALSE(layout.packed);
    ASSERT_EQ(layout.gaps.size(), 2u);
    EXPECT_EQ(layout.gaps[0], (ByteRun{static_cast<std::int64_t>(header.size()), {0xAA, 0xBB}}));
    EXPECT_EQ(layout.gaps[1].bytes.size(), 40u);

    std::string text;
    expectRoundTrip(bytes, &text);
    // A file that is not packed is dumped as "layout placed" with its total size, plus its gaps
    // and directory, so the build can put every byte back where it was.
    EXPECT_NE(text.find("layout placed " + std::to_string(bytes.size())), std::string::npos);
    LevelsFile parsed;
    LevelsLayout parsedLayout;
    ASSERT_TRUE(levelsFromText(text, parsed, parsedLayout, error)) << error;
    // Parsing the dump must give the same model the reader built and the same layout
    // describeLayout found.
    EXPECT_EQ(parsed, read);
    EXPECT_EQ(parsedLayout, layout);

    // Editing level 3, which shares its bytes with level 1, cannot be placed.
    const std::size_t at = text.find("levelName \"one\"", text.find("level 3"));
    ASSERT_NE(at, std::string::npos);
    std::string edited = text;
    edited.replace(at, 15, "levelName \"uno\"");
    std::vector<std::uint8_t> out;
    // Level 3 would be written at level 1's offset, where the bytes now differ, so the build is
    // refused.
    EXPECT_FALSE(levelsTextToBytes(edited, out, error));
    EXPECT_NE(error.find("level 3 overlaps other data with different bytes"), std::string::npos) << error;
}

TEST(LevelsText, RefusesBadTextNamingTheLine) {
    const std::string level = "level 1\ntileSetFile \"a\"\nlevelName \"b\"\nstartX 1\nstartY 1\nwidth 2\nheight 1\n";
    struct Case {
        std::string text;
        const char* message;
    };
    // Decimal numbers must fit a signed 32 bits, so 2147483648 is refused, while hex reaches
    // 0xFFFFFFFF. In the placed cases, 4069 is the 4009-byte header with an empty author plus this
    // level's 60 bytes: 2 for "a", 2 for "b", 20 for five int32s, 32 for two cells and 4 for
    // infotronsNeeded. The 30 bytes of the gap at 4070 cover 4070 to 4099, leaving byte 4069
    // unclaimed.
    const Case cases[] = {
        {"", "the text is empty"},
        {"levels 1\n", "line 1: the text must start with \"quillmoor-levels-text 1\""},
        {"quillmoor-levels-text 2\n", "line 1: the text must start"},
        {"quillmoor-levels-text 1\n\n# note\nauthor \"x\"\n", "line 4: unknown line \"author\""},
        {"quillmoor-levels-text 1\nlevelsAuthor \"abc\n", "line 2: string has no closing quote"},
        {"quillmoor-levels-text 1\nlevelsAuthor \"a\\qb\"\n", "line 2: bad escape"},
        {"quillmoor-levels-text 1\nlevelsAuthor \"a\"b\n", "line 2: a string must be followed by a space"},
        {"quillmoor-levels-text 1\nlevelsAuthor \"" + std::string(256, 'a') + "\"\n",
         "line 2: levelsAuthor is 256 bytes long; at most 255"},
        {"quillmoor-levels-text 1\nlevelsAuthor a\n", "line 2: levelsAuthor takes a string in double quotes"},
        {"quillmoor-levels-text 1\nheaderWord 1\nheaderWord 2\n", "line 3: headerWord is given twice"},
        {"quillmoor-levels-text 1\nheaderWord 2147483648\n", "line 2: \"2147483648\" is not a 32-bit whole number"},
        {"quillmoor-levels-text 1\nheaderWord 0x100000000\n", "line 2: \"0x100000000\" is not a 32-bit"},
        {"quillmoor-levels-text 1\nlevelCount 1001\n", "line 2: levelCount 1001 is outside 0..1000"},
        {"quillmoor-levels-text 1\nlevelCount 2\n" + level + "grid\n1 2\nend\n", "levelCount is 2 but the text holds 1"},
        {"quillmoor-levels-text 1\nlayout placed\n", "line 2: layout is either"},
        {"quillmoor-levels-text 1\nlayout placed 99999999\n", "line 2: file size 99999999 is outside"},
        {"quillmoor-levels-text 1\ndirectory\n1: 5 6\n", "line 3: directory has no closing \"end\""},
        {"quillmoor-levels-text 1\ndirectory\n999: 5 6 7\nend\n", "line 3: directory line runs past entry 1000"},
        {"quillmoor-levels-text 1\ndirectory\n0: 5\nend\n", "line 3: directory entry \"0:\" is outside 1..1000"},
        {"quillmoor-levels-text 1\ndirectory\n1: 5 6\n2: 7\nend\n", "line 4: directory entry 2 is given twice"},
        {"quillmoor-levels-text 1\ndirectory\n1 5 6\nend\n", "line 3: a directory line starts with the entry number"},
        {"quillmoor-levels-text 1\ngap 10 abc\n", "line 2: gap bytes are written as pairs of hex digits"},
        {"quillmoor-levels-text 1\ngap 10 zz\n", "line 2: gap bytes"},
        {"quillmoor-levels-text 1\n\ngap 4009 00\n", "line 3: gap lines need \"layout placed <file size>\""},
        {"quillmoor-levels-text 1\nlevel 2\n", "line 2: expected level 1, found level 2"},
        {"quillmoor-levels-text 1\n" + level + "grid\n1 2\nend\nlevel 3\n", "line 12: expected level 2, found level 3"},
        {"quillmoor-levels-text 1\n" + level + "width 3\n", "line 9: width is given twice"},
        {"quillmoor-levels-text 1\nlevel 1\nwidth 0\n", "line 3: width 0 is outside 1..100"},
        {"quillmoor-levels-text 1\nlevel 1\nheight 101\n", "line 3: height 101 is outside 1..100"},
        {"quillmoor-levels-text 1\nlevel 1\ngrid\n", "line 3: width and height must come before the grid"},
        {"quillmoor-levels-text 1\nlevel 1\ncolour 5\n", "line 3: unknown level field \"colour\""},
        {"quillmoor-levels-text 1\n" + level + "grid\n1 2 3\nend\n", "line 10: grid row 1 has 3 cells; width is 2"},
        {"quillmoor-levels-text 1\n" + level + "grid\n1 2\n3 4\nend\n", "line 11: grid has more than 1 rows"},
        {"quillmoor-levels-text 1\n" + level + "grid\nend\n", "line 10: grid has 0 rows; height is 1"},
        {"quillmoor-levels-text 1\n" + level + "grid\n1 2\n", "grid has no closing \"end\""},
        {"quillmoor-levels-text 1\n" + level + "grid\n1 2/3\nend\n", "line 10: cell \"2/3\" is neither a tile code"},
        {"quillmoor-levels-text 1\n" + level + "grid\n1 1/2/3/4/5\nend\n", "line 10: cell \"1/2/3/4/5\""},
        {"quillmoor-levels-text 1\n" + level + "grid\n1 x\nend\n", "line 10: cell \"x\""},
        {"quillmoor-levels-text 1\nlevel 1\ntileSetFile \"a\"\nwidth 1\nheight 1\ngrid\n1\nend\n",
         "line 2: level 1 has no levelName"},
        {"quillmoor-levels-text 1\nlayout placed 10\n" + level + "grid\n1 2\nend\n",
         "the header (4009 bytes at offset 0) does not fit in the file size 10"},
        {"quillmoor-levels-text 1\nlayout placed 4100\ndirectory\n1: 4009\nend\n" + level + "grid\n1 2\nend\n",
         "hold 4069 bytes, too few to fill the file size 4100"},
        {"quillmoor-levels-text 1\nlayout placed 4100\ndirectory\n1: 4009\nend\ngap 4000 00\ngap 4070 " +
             std::string(60, '0') + "\n" + level + "grid\n1 2\nend\n",
         "byte 4069 of the file belongs to no header, level or gap"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 200));
        // The output starts as one marker byte, and every refusal must leave it unchanged.
        std::vector<std::uint8_t> bytes{9};
        std::string error;
        EXPECT_FALSE(levelsTextToBytes(c.text, bytes, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_EQ(bytes, (std::vector<std::uint8_t>{9}));
    }
}

TEST(LevelsText, AcceptsWindowsLineEndingsAndHexWords) {
    // CRLF line ends are accepted. The hex word 0xFFFFFFFF is taken as a bit pattern, giving -1.
    std::string text = "quillmoor-levels-text 1\r\nheaderWord 0xFFFFFFFF\r\nlevelsAuthor \"\"\r\n";
    LevelsFile file;
    LevelsLayout layout;
    std::string error;
    ASSERT_TRUE(levelsFromText(text, file, layout, error)) << error;
    EXPECT_EQ(file.header.headerWord, -1);
    // A text with no levels gives levelCount 0.
    EXPECT_EQ(file.header.levelCount, 0);
}
