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

TEST(WinSearch, ExhaustsAndProvesNoWinWhereTheBoundsSeeNone) {
    // Both infotrons are needed and one lies sealed in; the bounds count it as still to be had,
    // so only trying every input at every frame shows that the level cannot be won.
    const auto start = stateOfMap({"P.c.E", "i.#..", "##i##"});
    SearchLimits limits;
    limits.seconds = 60;
    limits.everyFrame = true;
    const SearchOutcome found = searchForWin(*start, kRules, limits);
    EXPECT_EQ(found.end, SearchEnd::Exhausted);
    EXPECT_TRUE(found.complete);
    EXPECT_GT(found.states, 8u);

    // With a bomb to collect, bombs laid in the middle of a step are not tried: no proof.
    const auto withBomb = stateOfMap({"P.b.E", "i.#..", "##i##"});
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

TEST(PlayActions, EachActionHoldsItsKeysInTheFramesTheScriptWillHoldThem) {
    // A console beside the player (with a charge near it), a circuit to snap, a bomb to lay.
    const auto start = stateOfMap({"PcK.q", "....."});
    start->world.bombsCarried = 1;
    struct Case {
        const char* name;
        PlayAction action;
        int keyFrames;  // -1: all of its frames
    };
    const Case cases[] = {
        {"a step", {ActionKind::Step, kKeyDown, 0}, -1},
        {"a snap", {ActionKind::Snap, FrameKeys(kKeySpace | kKeyRight), 0}, -1},
        {"a bomb", {ActionKind::Bomb, kKeyCtrl, 0}, 1},
        {"a wait", {ActionKind::Wait, 0, 5}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = copySearchState(*start);
        const ActionResult result = runAction(*s, kRules, c.action);
        EXPECT_TRUE(result.valid);
        EXPECT_GT(result.frames, 0);
        EXPECT_EQ(result.keyFrames, c.keyFrames < 0 ? result.frames : c.keyFrames);
        EXPECT_TRUE(atDecision(*s));
    }
    // Pressing the console is a step that does not move the player: it holds its key too.
    auto s = copySearchState(*start);
    const ActionResult walked = runAction(*s, kRules, {ActionKind::Step, kKeyRight, 0});
    ASSERT_TRUE(walked.valid);
    const ActionResult pressed = runAction(*s, kRules, {ActionKind::Step, kKeyRight, 0});
    EXPECT_TRUE(pressed.valid);
    EXPECT_EQ(pressed.keyFrames, pressed.frames);
    EXPECT_EQ(s->player.col(), 2) << "the console does not give way";
    EXPECT_NE(tileAt(s->world, 5, 1), tile::kCharge) << "the charge went off";
    // A step against the border does nothing: no action.
    auto blocked = copySearchState(*start);
    EXPECT_FALSE(runAction(*blocked, kRules, {ActionKind::Step, kKeyUp, 0}).valid);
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
