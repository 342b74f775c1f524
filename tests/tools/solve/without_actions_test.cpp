// The solver told to do without an action: a level that needs the action has no win without it, and one that does not still has.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/win_search.h"
#include "common/file_io.h"
#include "levelsfile/levels_text.h"
#include "solve/play_bridge.h"
#include "tests/data/built_packages.h"

namespace qm {
namespace {

// Two small levels: the first is won only by pushing the pebble over the edge into the hole, the
// second only by pressing the console, whose charge opens the bricks under the exit.
constexpr const char* kLevels = R"(quillmoor-levels-text 1
level 1
tileSetFile "computer.dxg"
levelName "Push it"
startX 60
startY 100
width 4
height 3
grid
41 41 41 63
15 20 15 15
41 41 15 41
end
level 2
tileSetFile "computer.dxg"
levelName "Press it"
startX 100
startY 100
width 3
height 3
grid
41 41 63
53 15 27
41 41 21
end
)";

std::string writeLevels() {
    std::vector<std::uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(levelsTextToBytes(kLevels, bytes, error)) << error;
    const std::string path = testing::TempDir() + "without_actions.lev";
    EXPECT_TRUE(saveFileAtomically(path, bytes, error)) << error;
    return path;
}

SearchOutcome solveWithout(const std::string& levels, int level, std::uint8_t without) {
    SolveOptions options;
    options.levelsFile = levels;
    options.level = level;
    options.dataDir = test::binDir();
    std::string error;
    std::unique_ptr<HeadlessRun> run = openLevel(options, error);
    EXPECT_TRUE(run) << error;
    if (!run) return {};
    run->runIdle(1, 16);
    SearchLimits limits;
    limits.seconds = 60;
    limits.without = without;
    return searchForWin(*playStateOf(*run), frameRulesFor(300, 16), limits);
}

TEST(SolveWithout, ALevelNeedingTheActionHasNoWinWithoutItAndOneNotNeedingItStillHas) {
    const std::string levels = writeLevels();
    struct Case {
        int level;
        std::uint8_t without;
        bool won;
    };
    const Case cases[] = {
        {1, 0, true},
        {1, kWithoutPush, false},
        {1, kWithoutSnap | kWithoutBomb | kWithoutConsole, true},
        {2, 0, true},
        {2, kWithoutConsole, false},
        {2, kWithoutPush | kWithoutSnap, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " without " + std::to_string(c.without));
        const SearchOutcome found = solveWithout(levels, c.level, c.without);
        EXPECT_EQ(found.end, c.won ? SearchEnd::Won : SearchEnd::Exhausted);
    }
}

}  // namespace
}  // namespace qm
