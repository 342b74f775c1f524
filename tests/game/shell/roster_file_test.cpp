// The roster file: exact bytes, limits, and what a short or over-long file does.
#include <gtest/gtest.h>

#include "game/shell/roster_file.h"

namespace qm {
namespace {

// Writes the low byte first; going through uint32_t first makes a negative value keep its
// two's-complement bits, so -7 becomes F9 FF FF FF.
void put32(std::vector<std::uint8_t>& b, std::int32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
}

// Builds the 12 bytes every roster file starts with: the count, the spare value and the speed,
// four bytes each.
std::vector<std::uint8_t> header(std::int32_t count, std::int32_t spare, std::int32_t speed) {
    std::vector<std::uint8_t> b;
    put32(b, count);
    put32(b, spare);
    put32(b, speed);
    return b;
}

// Builds one player record: a length byte, the name bytes with no terminator, four bytes of
// progress and one Eddie byte. That makes 6 bytes plus the name length.
void putPlayer(std::vector<std::uint8_t>& b, const std::string& name, std::int32_t progress, std::uint8_t eddie) {
    b.push_back(static_cast<std::uint8_t>(name.size()));
    b.insert(b.end(), name.begin(), name.end());
    put32(b, progress);
    b.push_back(eddie);
}

// Player 2 is never given a progress, yet its record expects 1, so 1 is the default. Slot 4 lies
// past the count, so it is not written. The expected size is 12 + (6+3) + 6 + (6+11) = 44 bytes.
TEST(RosterFile, ThreePlayersMakeTheHeaderAndThreeRecordsByteForByte) {
    Roster r;
    r.rosterCount = 3;
    r.rosterSpare = -7;
    r.gameSpeed = 350;
    r.playerNames[1] = "Ann";
    r.playerProgress[1] = 4;
    r.playerIsEddie[1] = 1;
    r.playerNames[2] = "";
    r.playerNames[3] = "Bartholomew";
    r.playerProgress[3] = 12;
    r.playerNames[4] = "not stored";
    std::vector<std::uint8_t> expected = header(3, -7, 350);
    putPlayer(expected, "Ann", 4, 1);
    putPlayer(expected, "", 1, 0);
    putPlayer(expected, "Bartholomew", 12, 0);
    std::vector<std::uint8_t> bytes = formatRoster(r);
    EXPECT_EQ(bytes.size(), 12u + (6 + 3) + 6 + (6 + 11));
    EXPECT_EQ(bytes, expected);

    Roster back;
    RosterReadResult result = parseRoster(bytes, back);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(back.rosterSpare, -7);
    EXPECT_EQ(back.playerNames[3], "Bartholomew");
    // Reading back fills the slots past the count with kNoName, so the "not stored" name does not
    // come back.
    EXPECT_EQ(back.playerNames[4], kNoName);
    EXPECT_EQ(formatRoster(back), bytes);
}

TEST(RosterFile, AHandBuiltFileWithADistinctValueInEveryFieldIsReadAndWrittenBack) {
    const std::vector<std::uint8_t> image{
        0x02, 0x00, 0x00, 0x00,  // rosterCount 2
        0x04, 0x03, 0x02, 0x01,  // rosterSpare 0x01020304
        0x13, 0x01, 0x00, 0x00,  // gameSpeed 275
        0x02, 'A', 'l',          // player 1: name "Al"
        0x07, 0x00, 0x00, 0x00,  //   progress 7
        0x01,                    //   Eddie
        0x03, 'B', 'e', 'a',     // player 2: name "Bea"
        0x09, 0x01, 0x00, 0x00,  //   progress 265
        0x00,                    //   Murphy
    };
    Roster r;
    RosterReadResult result = parseRoster(image, r);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_FALSE(result.overLimit);
    EXPECT_EQ(result.countInFile, 2);
    EXPECT_EQ(r.rosterCount, 2);
    EXPECT_EQ(r.rosterSpare, 0x01020304);
    EXPECT_EQ(r.gameSpeed, 275);
    EXPECT_EQ(r.playerNames[1], "Al");
    EXPECT_EQ(r.playerProgress[1], 7);
    EXPECT_EQ(r.playerIsEddie[1], 1);
    EXPECT_EQ(r.playerNames[2], "Bea");
    EXPECT_EQ(r.playerProgress[2], 265);
    EXPECT_EQ(r.playerIsEddie[2], 0);
    EXPECT_EQ(r.playerNames[3], kNoName);
    // Formatting gives back the exact hand-built image, so no field is dropped, moved or resized
    // between reading and writing.
    EXPECT_EQ(formatRoster(r), image);
}

// All 150 records are present. The parse keeps only the first 100, sets overLimit and still
// reports the 150 found in the file.
TEST(RosterFile, CountAbove100ReadsTheFirst100) {
    std::vector<std::uint8_t> bytes = header(150, 0, 300);
    for (int i = 1; i <= 150; ++i) putPlayer(bytes, "P" + std::to_string(i), i, i % 2);
    Roster r;
    RosterReadResult result = parseRoster(bytes, r);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(result.overLimit);
    EXPECT_EQ(result.countInFile, 150);
    EXPECT_EQ(r.rosterCount, 100);
    EXPECT_EQ(r.playerNames[100], "P100");
    EXPECT_EQ(r.playerProgress[100], 100);
    // Twelve header bytes, plus 100 records of 6 bytes each, plus the names: "P1" to "P9" are 2
    // bytes (18), "P10" to "P99" are 3 bytes (270), and "P100" is 4. That gives 904 in all.
    EXPECT_EQ(formatRoster(r).size(), 12u + 100u * 6 + 9 * 2 + 90 * 3 + 4);
}

TEST(RosterFile, DamagedBytesAreRefusedAndLeaveTheRosterAlone) {
    std::vector<std::uint8_t> good = header(2, 0, 300);
    putPlayer(good, "Ann", 2, 1);
    putPlayer(good, "Bob", 3, 0);
    struct Case {
        std::string name;
        std::vector<std::uint8_t> bytes;
        std::string says;
    };
    // The good file is 30 bytes. Cutting 7 leaves 23: 12 header bytes, Ann's 9, then Bob's length
    // byte and a single 'B', so the name runs out. Cutting 1 keeps the name and progress but drops
    // the Eddie byte.
    std::vector<Case> cases{
        {"empty", {}, "header"},
        {"eleven bytes", std::vector<std::uint8_t>(good.begin(), good.begin() + 11), "header"},
        {"negative count", header(-1, 0, 300), "negative"},
        {"count beyond the records", header(1, 0, 300), "player 1"},
        {"name past the end", std::vector<std::uint8_t>(good.begin(), good.end() - 7), "name of player 2"},
        {"record past the end", std::vector<std::uint8_t>(good.begin(), good.end() - 1), "record of player 2"},
    };
    std::vector<std::uint8_t> zeroProgress = header(1, 0, 300);
    putPlayer(zeroProgress, "Zed", 0, 0);
    cases.push_back({"progress below 1", zeroProgress, "progress 0"});
    for (const Case& c : cases) {
        Roster r;
        RosterReadResult result = parseRoster(c.bytes, r);
        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_NE(result.error.find(c.says), std::string::npos) << c.name << ": " << result.error;
        // The roster still holds its defaults of count 0, speed 300 and kNoName, so a refused file
        // changes no field, even the ones read before the error.
        EXPECT_EQ(r.rosterCount, 0) << c.name;
        EXPECT_EQ(r.gameSpeed, 300) << c.name;
        EXPECT_EQ(r.playerNames[1], kNoName) << c.name;
    }
}

TEST(RosterFile, GameSpeedIsBroughtIntoRange) {
    // The speed comes out clamped: 250 stays, the lowest int32 becomes 200 and 100000 becomes 400.
    // The lowest value is written as -2147483647 - 1 because 2147483648 does not fit in an int
    // literal.
    for (auto [stored, read] : std::vector<std::pair<int, int>>{{250, 250}, {-2147483647 - 1, 200}, {100000, 400}}) {
        Roster r;
        ASSERT_TRUE(parseRoster(header(0, 0, stored), r).ok);
        EXPECT_EQ(r.gameSpeed, read);
    }
}

}  // namespace
}  // namespace qm
