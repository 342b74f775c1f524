// The trap finder: a one-way step into a closed pocket is found with its reason and the frames that reach it; a level without one gives none.
#include "analysis/trap_finder.h"

#include <gtest/gtest.h>

#include "analysis/play_actions.h"
#include "analysis/win_search.h"
#include "tests/analysis/analysis_fixture.h"

namespace qm {
namespace {

using test::played;
using test::stateOfMap;

const FrameRules kRules = frameRulesFor(300);

// The solver's line on the map, as the states where a step can start, each with the frames before it.
std::vector<LinePoint> solvedLine(const SearchState& start) {
    SearchLimits limits;
    limits.seconds = 30;
    const SearchOutcome found = searchForWin(start, kRules, limits);
    EXPECT_EQ(found.end, SearchEnd::Won);
    std::vector<LinePoint> line;
    auto s = copySearchState(start);
    long long frames = 0;
    bool wasDeciding = false;
    for (const KeyRun& run : found.runs) {
        for (int i = 0; i < run.frames && !levelWon(*s); ++i) {
            const bool deciding = atDecision(*s);
            if (deciding && !wasDeciding) line.push_back(LinePoint{copySearchState(*s), frames});
            wasDeciding = deciding;
            stepFrame(*s, kRules, run.keys);
            ++frames;
        }
    }
    return line;
}

TEST(TrapFinder, FindsTheStepIntoAClosedPocketWithItsReasonAndFrames) {
    const auto start = stateOfMap(test::kPocketBesideTheWay);
    const std::vector<LinePoint> line = solvedLine(*start);
    ASSERT_FALSE(line.empty());
    TrapLimits limits;
    limits.seconds = 60;
    const TrapReport report = findTraps(line, kRules, limits);
    ASSERT_EQ(report.traps.size(), 1u);
    EXPECT_TRUE(report.undecided.empty());
    const TrapCandidate& trap = report.traps[0];
    EXPECT_EQ(trap.lineFrames, 0);
    EXPECT_EQ(trap.col, 3);
    EXPECT_EQ(trap.row, 2);
    EXPECT_EQ(trap.reason.rfind("no win in an exhaustive search from here", 0), 0u) << trap.reason;
    EXPECT_TRUE(trap.exitInView);
    // Its frames lead there from the start: through the port, into the pocket.
    const auto there = played(*start, trap.tail, kRules);
    EXPECT_EQ(there->player.col(), 3);
    EXPECT_EQ(there->player.row(), 2);
    EXPECT_TRUE(atDecision(*there));
}

TEST(TrapFinder, ReportsNoTrapWhereEveryStepCanBeUndone) {
    const auto start = stateOfMap(test::kNoPocket);
    const std::vector<LinePoint> line = solvedLine(*start);
    TrapLimits limits;
    limits.seconds = 60;
    const TrapReport report = findTraps(line, kRules, limits);
    EXPECT_TRUE(report.traps.empty());
    EXPECT_TRUE(report.undecided.empty());
    EXPECT_FALSE(report.outOfTime);
    EXPECT_GT(report.statesChecked, 0u);
}

}  // namespace
}  // namespace qm
