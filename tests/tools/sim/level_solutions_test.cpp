// The levels the game ships: every level but the last (the way to the ending) is won by its
// solution script at every start seed, alive, with the infotrons it needs, within its par.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/file_io.h"
#include "game/shell/input_script.h"
#include "game/shell/par_times_file.h"
#include "levelsfile/levels_reader.h"
#include "sim/headless_run.h"
#include "sim/sim_prove.h"

namespace qm {
namespace {

// The programs' folder of this build: the built levels file, its par times and the data packages.
const std::string kBuilt = QM_BUILT_DATA_DIR;

// Start seeds as the game's clock could give them: small numbers, values about 2^32 (2^32 + 7
// and 7 fall together if anything keeps only 32 bits of the seed), and a clock of a real day.
constexpr std::uint64_t kSeeds[] = {1, 7, 4'294'967'295, 4'294'967'296, 4'294'967'303, 1'765'703'712'345};

LevelsDirectory builtLevels(std::string& error) {
    LevelsDirectory directory;
    loadLevelsDirectory(kBuilt + "quillmoor.lev", directory, error);
    return directory;
}

// Every level of the built file but the last, by number; none when the file cannot be read
// (the check of the shipped files below says why).
std::vector<int> playedLevels() {
    std::string error;
    const LevelsDirectory directory = builtLevels(error);
    const int count = static_cast<int>(std::min<std::size_t>(directory.levelNames.size(), kMaxGameLevels));
    std::vector<int> levels;
    for (int level = 1; level < count; ++level) levels.push_back(level);
    return levels;
}

std::string solutionPath(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "level-%02d.txt", level);
    return std::string(QM_LEVEL_SOLUTIONS_DIR) + name;
}

std::string textOf(const std::string& path, std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!readWholeFile(path, bytes, error, 64u * 1024 * 1024)) return "";
    return std::string(bytes.begin(), bytes.end());
}

TEST(ShippedLevels, EveryLevelButTheLastHasAParAndASolutionAndTheParTimesHaveNoBadLine) {
    std::string error;
    const LevelsDirectory directory = builtLevels(error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_GE(directory.levelNames.size(), 2u) << "levels to play and the last one, which leads to the ending";

    const std::string text = textOf(kBuilt + kParTimesFileName, error);
    ASSERT_TRUE(error.empty()) << error;
    ParTimes pars;
    std::vector<std::string> skipped;
    ASSERT_TRUE(parseParTimes(text, pars, skipped, error)) << error;
    EXPECT_EQ(skipped, std::vector<std::string>{});
    for (int level : playedLevels()) {
        SCOPED_TRACE("level " + std::to_string(level) + " \"" + directory.levelNames[level - 1] + "\"");
        EXPECT_GT(pars.of(level), 0) << "no par";
        EXPECT_TRUE(fileReadable(solutionPath(level))) << "no solution " << solutionPath(level);
    }
}

class LevelSolution : public testing::TestWithParam<int> {};

TEST_P(LevelSolution, WinsAtEverySeedAliveWithTheInfotronsNeededWithinThePar) {
    const int level = GetParam();
    std::string error;
    const std::string name = builtLevels(error).levelNames.at(static_cast<std::size_t>(level - 1));
    SCOPED_TRACE("level " + std::to_string(level) + " \"" + name + "\"");
    InputScript script;
    const std::string text = textOf(solutionPath(level), error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_TRUE(parseInputScript(text, script, error)) << solutionPath(level) << ": " << error;
    ASSERT_FALSE(script.speed) << "a solution plays at the default speed";
    ParTimes pars;
    std::vector<std::string> skipped;
    ASSERT_TRUE(parseParTimes(textOf(kBuilt + kParTimesFileName, error), pars, skipped, error)) << error;
    const std::int32_t par = pars.of(level);
    ASSERT_GT(par, 0) << "no par";

    // The simulator's --prove plays them the same way: without drawing, one process.
    SimPictures pictures;  // read by the first run only
    std::vector<ProofRun> runs;
    ASSERT_TRUE(proveLevel(kBuilt + "quillmoor.lev", level, kBuilt, script, kSeeds, pictures, runs, error)) << error;
    ASSERT_EQ(runs.size(), std::size(kSeeds));
    for (const ProofRun& run : runs) {
        SCOPED_TRACE("seed " + std::to_string(run.seed));
        ASSERT_EQ(run.startError, "");
        EXPECT_EQ(run.outcome, LevelOutcome::Made);
        EXPECT_TRUE(run.reachedOutcome) << "the script reaches the outcome screen of the level";
        EXPECT_FALSE(run.playerDead);
        EXPECT_GE(run.livesLeft, 1);
        EXPECT_GE(run.infotronsCollected, run.infotronsNeeded);
        EXPECT_FALSE(run.toldLost) << "the game said the level could no longer be won";
        EXPECT_LE(run.winElapsedMs, par) << "won in " << run.winElapsedMs << " ms; the par is " << formatParTime(par);
    }
}

// "Level07_FirstCircuits": the number, then the letters and digits of the name.
std::string caseName(const testing::TestParamInfo<int>& info) {
    char number[16];
    std::snprintf(number, sizeof number, "Level%02d_", info.param);
    std::string error, name = number;
    const LevelsDirectory directory = builtLevels(error);
    for (char c : directory.levelNames.at(static_cast<std::size_t>(info.param - 1)))
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) name.push_back(c);
    return name;
}

// One case per level, so that a failing level is named and the cases run side by side.
INSTANTIATE_TEST_SUITE_P(ShippedLevels, LevelSolution, testing::ValuesIn(playedLevels()), caseName);
// When the built file cannot be read there are no cases; the check of the shipped files fails instead.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LevelSolution);

}  // namespace
}  // namespace qm
