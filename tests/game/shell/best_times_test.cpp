// Best times: a win kept only when faster, players deleted and placed by name, and the text file read back as written.
#include "game/shell/best_times.h"

#include <gtest/gtest.h>

#include "game/shell/best_times_file.h"

namespace qm {
namespace {

// Stores each time at the index of its level number itself, not at level − 1, which matches
// bestTime(best, slot, level).
LevelTimes times(std::initializer_list<std::pair<int, std::int32_t>> entries) {
    LevelTimes t;
    for (const auto& [level, ms] : entries) t.ms[static_cast<std::size_t>(level)] = ms;
    return t;
}

// recordWin returns true only for a first win or a strictly faster one; an equal time is not kept.
// changes counts kept wins: here two, 40 000 and then 39 990.
TEST(BestTimes, AWinIsKeptWhenItIsTheFirstOrFasterAndOnlyForRealSlotsAndLevels) {
    BestTimes best;
    EXPECT_TRUE(recordWin(best, 2, 5, 40'000)) << "the first win";
    EXPECT_FALSE(recordWin(best, 2, 5, 41'000)) << "slower";
    EXPECT_FALSE(recordWin(best, 2, 5, 40'000)) << "as fast";
    EXPECT_EQ(bestTime(best, 2, 5), 40'000);
    EXPECT_TRUE(recordWin(best, 2, 5, 39'990));
    EXPECT_EQ(bestTime(best, 2, 5), 39'990);
    EXPECT_EQ(bestTime(best, 1, 5), 0) << "another player";
    EXPECT_EQ(bestTime(best, 2, 4), 0) << "another level";
    EXPECT_EQ(best.changes, 2);
    // Slots and levels outside 1 to 100 are refused without storing anything. changes stays at 2.
    for (auto [slot, level] : {std::pair{0, 1}, {101, 1}, {1, 0}, {1, 101}}) {
        EXPECT_FALSE(recordWin(best, slot, level, 1000)) << slot << " " << level;
        EXPECT_EQ(bestTime(best, slot, level), 0);
    }
    EXPECT_EQ(best.changes, 2);
}

// removePlayerTimes(best, 2, 3) drops slot 2 and shifts slot 3 down into it. Slot 3 ends up empty.
TEST(BestTimes, ADeletedPlayersTimesGoAndTheLaterPlayersMoveDownWithTheirNames) {
    BestTimes best;
    best.players[1] = times({{1, 100}});
    best.players[2] = times({{1, 200}});
    best.players[3] = times({{2, 300}});
    removePlayerTimes(best, 2, 3);
    EXPECT_EQ(best.players[1], times({{1, 100}}));
    EXPECT_EQ(best.players[2], times({{2, 300}}));
    EXPECT_TRUE(best.players[3].empty()) << "the place a new player takes next starts empty";
    // The last of a full roster.
    best.players[100] = times({{7, 700}});
    // When the removed slot is the last of the count, there is nothing to shift and it is simply
    // cleared.
    removePlayerTimes(best, 100, 100);
    EXPECT_TRUE(best.players[100].empty());
}

// The roster has Ann, Bob, Ann. The file lists Bob, Ann, Ann, Ann, Cleo. Each file entry takes the
// first roster slot of its name that is not filled yet: Bob goes to 2, Ann (20) to 1 and Ann (30)
// to 3. The third Ann and Cleo have no slot, so they go to unplaced in the file's order.
TEST(BestTimes, TheFilesPlayersGoToTheRosterByNameInOrderAndTheOthersAreKeptForTheFile) {
    Roster roster;
    roster.rosterCount = 3;
    roster.playerNames[1] = "Ann";
    roster.playerNames[2] = "Bob";
    roster.playerNames[3] = "Ann";
    BestTimes best;
    placeTimes(best,
               {{"Bob", times({{1, 10}})}, {"Ann", times({{1, 20}})}, {"Ann", times({{1, 30}})},
                {"Ann", times({{1, 40}})}, {"Cleo", times({{2, 50}})}},
               roster);
    EXPECT_EQ(best.players[1], times({{1, 20}}));
    EXPECT_EQ(best.players[2], times({{1, 10}}));
    EXPECT_EQ(best.players[3], times({{1, 30}})) << "two players of one name, in the file's order";
    ASSERT_EQ(best.unplaced.size(), 2u);
    EXPECT_EQ(best.unplaced[0].name, "Ann");
    EXPECT_EQ(best.unplaced[1].name, "Cleo");

    // Saved in roster order, renamed players under their new names, then the kept ones.
    roster.playerNames[2] = "Bobby";
    // Five entries: the three roster slots under their current names (Ann, Bobby, Ann), then the
    // two unplaced ones.
    const std::vector<NamedTimes> saved = timesToSave(best, roster);
    ASSERT_EQ(saved.size(), 5u);
    EXPECT_EQ(saved[0].name, "Ann");
    EXPECT_EQ(saved[1].name, "Bobby");
    EXPECT_EQ(saved[1].times, times({{1, 10}}));
    EXPECT_EQ(saved[4].name, "Cleo");
}

// The output starts with two comment lines. A backslash in a name is doubled. Bytes 0xE9, CR, LF
// and 0x01 are written as upper-case \xHH. A trailing space stays, and an empty name leaves
// "player " with its space. 2147483647, the largest int32, is written in full.
TEST(BestTimesFile, WritesPlainLinesAndReadsThemBackWithEveryByteOfANameIntact) {
    const std::vector<NamedTimes> players = {
        {"Ann", times({{1, 53216}, {12, 70120}})},
        {std::string("Back\\slash \xE9t\xE9\r\n\x01 "), times({{100, 2147483647}})},
        {"", times({{3, 1}})},
    };
    const std::string text = formatBestTimes(players);
    EXPECT_EQ(text,
              "# Quillmoor best times: each player's fastest win of each level, in milliseconds.\n"
              "# \"player NAME\" opens a player's times; \"level N MS\" is one of them.\n"
              "player Ann\n"
              "level 1 53216\n"
              "level 12 70120\n"
              "player Back\\\\slash \\xE9t\\xE9\\x0D\\x0A\\x01 \n"
              "level 100 2147483647\n"
              "player \n"
              "level 3 1\n");
    std::vector<NamedTimes> read;
    std::string error;
    // The parsed list must equal the one written, name bytes included.
    ASSERT_TRUE(parseBestTimes(text, read, error)) << error;
    EXPECT_EQ(read, players);

    // Written by hand: CR LF line ends, blank lines, comments, raw bytes and lower-case escapes.
    ASSERT_TRUE(parseBestTimes("player Zo\xEB\r\n\r\n# a note\r\nlevel 2 900\r\nplayer \\x41b\r\n", read, error)) << error;
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].name, "Zo\xEB");
    EXPECT_EQ(read[0].times, times({{2, 900}}));
    EXPECT_EQ(read[1].name, "Ab");
    EXPECT_TRUE(read[1].times.empty());
}

TEST(BestTimesFile, ADamagedFileIsRefusedWithTheLineAndLeavesNothingRead) {
    // 256 bytes is one more than the 255 the error allows.
    const std::string longName(256, 'n');
    std::string tooMany;
    for (int i = 0; i <= kMaxBestTimesPlayers; ++i) tooMany += "player p\n";
    const std::pair<std::string, const char*> cases[] = {
        {"level 1 100\n", "line 1: a time comes before the first player"},
        {"player A\nlevel 0 100\n", "line 2: the level number must be 1 to 100"},
        {"player A\nlevel 101 100\n", "line 2: the level number must be 1 to 100"},
        {"player A\nlevel x 100\n", "line 2: the level number must be 1 to 100"},
        {"player A\nlevel 1\n", "line 2: the level number must be 1 to 100"},
        {"player A\nlevel 1 0\n", "line 2: the time must be a whole number of milliseconds from 1 to 2147483647"},
        {"player A\nlevel 1 2147483648\n", "line 2: the time must be a whole number of milliseconds from 1 to 2147483647"},
        {"player A\nlevel 1 -5\n", "line 2: the time must be a whole number of milliseconds from 1 to 2147483647"},
        {"player A\nlevel 1 12 \n", "line 2: the time must be a whole number of milliseconds from 1 to 2147483647"},
        {"player A\nlevel 1 5\nlevel 1 6\n", "line 3: level 1 is given twice for one player"},
        {"player A\\q\n", "line 1: a backslash in a name is followed by neither \\ nor xHH"},
        {"player A\\x4\n", "line 1: a backslash in a name is followed by neither \\ nor xHH"},
        {"player " + longName + "\n", "line 1: a name is longer than 255 bytes"},
        {"player A\nlevels 1 5\n", "line 2: neither a player nor a time"},
        {std::string("\0\n", 2), "line 1: neither a player nor a time"},
        {tooMany, "line 1001: more than 1000 players"},
    };
    // Each case must fail with exactly its message and leave the out list as it was before the
    // call: the one "kept" entry stays.
    for (const auto& [text, message] : cases) {
        std::vector<NamedTimes> read = {{"kept", {}}};
        std::string error;
        EXPECT_FALSE(parseBestTimes(text, read, error)) << message;
        EXPECT_EQ(error, message);
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0].name, "kept");
    }
}

// Hundredths are truncated, not rounded: 9 ms shows as 0:00.00 and 53216 ms as 0:53.21. Minutes
// are never carried into hours: 2147483647 ms is 35791 × 60000 + 23647, shown as 35791:23.64.
TEST(BestTimes, TimesShowAsMinutesSecondsAndHundredths) {
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "0:00.00"}, {9, "0:00.00"}, {53216, "0:53.21"}, {60000, "1:00.00"}, {724070, "12:04.07"},
        {2147483647, "35791:23.64"},
    };
    for (const auto& [ms, text] : cases) EXPECT_EQ(formatPlayTime(ms), text) << ms;
}

}  // namespace
}  // namespace qm
