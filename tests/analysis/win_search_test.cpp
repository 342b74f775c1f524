// The solver: it finds a win that plays back, proves none where none is left, and keeps states apart that play apart.
#include "analysis/win_search.h"

#include <gtest/gtest.h>

#include "analysis/play_actions.h"
#include "analysis/state_snapshot.h"
#include "tests/analysis/analysis_fixture.h"

namespace qm {
namespace {

using test::played;
using test::stateOfMap;

const FrameRules kRules = frameRulesFor(300);

TEST(WinSearch, FindsAWinOnLevelsOfEachKindThatItsFramesReplay) {
    struct Case {
        const char* name;
        std::vector<std::string> map;
        int needed;
    };
    const Case cases[] = {
        {"infotrons behind circuits", {"P.cci#", "#c##c.", "ic..cE", "#....."}, 0},
        // The ball must be pushed out of the way; it falls into the pit when it is.
        {"a ball to push", {"P.o...", "####.E", "####..", "####.#"}, 0},
        {"a one-way port beside the way", test::kPocketBesideTheWay, 0},
        {"a column dug down", {"P#E", "c#.", "i.."}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto start = stateOfMap(c.map, c.needed);
        SearchLimits limits;
        limits.seconds = 30;
        const SearchOutcome found = searchForWin(*start, kRules, limits);
        ASSERT_EQ(found.end, SearchEnd::Won);
        EXPECT_GT(found.states, 0u);
        const auto end = played(*start, found.runs, kRules);
        EXPECT_TRUE(end->world.endings.levelWon);
        EXPECT_EQ(end->world.endings.winElapsedMs, found.winElapsedMs);
        EXPECT_GE(end->world.livesLeft, 1);
    }
}

TEST(WinSearch, ExhaustsAndProvesNoWinWhereTheExitCannotBeReached) {
    // The exit stands in a walled room; every input at every frame is tried.
    const auto start = stateOfMap({"P.c#E", "ic.##", "c...."});
    SearchLimits limits;
    limits.seconds = 30;
    limits.everyFrame = true;
    const SearchOutcome found = searchForWin(*start, kRules, limits);
    EXPECT_EQ(found.end, SearchEnd::Exhausted);
    EXPECT_TRUE(found.complete);
    EXPECT_GT(found.states, 5u);

    // With a bomb to lay, bombs in the middle of a step are not tried: no proof.
    const auto withBomb = stateOfMap({"P.b#E", "ic.##", "c...."});
    const SearchOutcome unproven = searchForWin(*withBomb, kRules, limits);
    EXPECT_FALSE(unproven.end == SearchEnd::Exhausted && unproven.complete);
}

TEST(WinSearch, RunsOutOfTimeWithoutClaimingAnything) {
    const auto start = stateOfMap({"P.c#E", "ic.##", "c...."});
    SearchLimits limits;
    limits.seconds = 0;
    limits.everyFrame = true;
    const SearchOutcome found = searchForWin(*start, kRules, limits);
    EXPECT_NE(found.end, SearchEnd::Won);
    EXPECT_NE(found.end, SearchEnd::Exhausted);
}

TEST(StateSnapshot, RestoresWhatPlayChangedAndHashesOnlyWhatDecidesTheFuture) {
    const auto start = stateOfMap({"P.cco.", "..ii..", "r....E"});
    const SnapshotCodec codec(*start);
    auto moved = played(*start, {{kKeyRight, 20}, {kKeyDown, 9}, {0, 7}}, kRules);
    const StateSnapshot snapshot = codec.capture(*moved);
    auto restored = copySearchState(*start);
    codec.restore(snapshot, *restored);
    EXPECT_TRUE(restored->world == moved->world);
    EXPECT_TRUE(restored->player == moved->player);
    EXPECT_TRUE(restored->random == moved->random);
    EXPECT_EQ(stateHash(*restored), stateHash(*moved));

    // The level's clock is no part of the situation; an enemy's place and the random source are.
    auto later = copySearchState(*moved);
    later->world.elapsedMs += 1000;
    EXPECT_EQ(stateHash(*later), stateHash(*moved));
    later->world.enemies[0].x += 1;
    EXPECT_NE(stateHash(*later), stateHash(*moved));
    auto drawn = copySearchState(*moved);
    drawn->random.next();
    EXPECT_NE(stateHash(*drawn), stateHash(*moved));
}

}  // namespace
}  // namespace qm
