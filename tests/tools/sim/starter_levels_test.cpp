// The starter levels: every solution script wins its level through the simulator, with the infotrons and alive.
#include "sim/headless_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/file_io.h"
#include "game/shell/input_script.h"
#include "game/shell/screen_id.h"
#include "tests/data/built_packages.h"

namespace qm {
namespace {

// One starter level's expected finish. The level number picks the level to load, the name must
// match the loaded level's header, the script is read from the solutions folder, and the infotron
// and lives counts must match exactly when the run ends.
struct Solution {
    int level;
    const char* name;
    const char* script;  // in data/levels/solutions/
    int infotronsCollected;
    int livesLeft;
};

// What each winning run ends with: every infotron it takes on the way and the lives it keeps.
constexpr Solution kSolutions[] = {
    {1, "First Circuits", "level-01.txt", 8, 3},
    {2, "Pebble Run", "level-02.txt", 5, 4},
    {3, "One Way Round", "level-03.txt", 7, 3},
    {4, "Charged Up", "level-04.txt", 7, 4},
    {5, "Sparks Fly", "level-05.txt", 8, 3},
    {6, "Springs and Draughts", "level-06.txt", 6, 2},
};

// Reads and parses one solution script. A read or parse failure is recorded as a test failure but
// does not stop the test, so the loop still runs whatever script parseInputScript left behind.
InputScript readScript(const std::string& name) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(readWholeFile(std::string(QM_LEVEL_SOLUTIONS_DIR) + name, bytes, error)) << error;
    InputScript script;
    EXPECT_TRUE(parseInputScript(std::string(bytes.begin(), bytes.end()), script, error)) << error;
    return script;
}

TEST(StarterLevels, EverySolutionWinsItsLevelAtTheDefaultSpeedWithTheInfotronsNeededAndAlive) {
    for (const Solution& s : kSolutions) {
        SCOPED_TRACE(s.name);
        const InputScript script = readScript(s.script);
        // These two checks matter because the run below is fixed at seed 1 and the default speed,
        // so a script that set either would be replayed under conditions it did not ask for.
        ASSERT_FALSE(script.seed) << "the solutions play with the simulator's default seed";
        ASSERT_FALSE(script.speed) << "and at the default speed";

        SimOptions options;
        options.levelsFile = test::binDir() + "quillmoor.lev";
        options.level = s.level;
        options.dataDir = test::binDir();
        // Seed 1 is the value the replay test's simulate uses when a script names no seed.
        HeadlessRun run(1);
        std::string error;
        ASSERT_TRUE(run.open(options, error)) << error;
        run.run(script);

        const GameState& st = run.state();
        const World& w = st.world;
        EXPECT_EQ(w.header.levelName, s.name);
        // 300 is the default game speed; this confirms the run used it, which the script checks
        // above rely on.
        EXPECT_EQ(st.roster.gameSpeed, 300);
        EXPECT_EQ(w.levelOutcome, LevelOutcome::Made);
        EXPECT_TRUE(w.endings.levelWon);
        EXPECT_EQ(st.shell.screen, ScreenId::Outcome) << "the run ends on the outcome screen of the level";
        EXPECT_FALSE(w.endings.aborting);
        EXPECT_FALSE(st.player.playerDead);
        // The lower bound shows the win met the level's own requirement; the exact count on the
        // next line also catches a route that now picks up a different number of infotrons.
        EXPECT_GE(w.infotronsCollected, w.infotronsNeeded);
        EXPECT_EQ(w.infotronsCollected, s.infotronsCollected);
        EXPECT_EQ(w.livesLeft, s.livesLeft);
    }
}

}  // namespace
}  // namespace qm
