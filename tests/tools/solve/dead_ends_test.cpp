// Dead ends found in earlier forms of the shipped levels, kept as input scripts: replayed on the levels as they ship, each leaves a level that can still be won.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/play_actions.h"
#include "analysis/win_search.h"
#include "solve/play_bridge.h"
#include "tests/data/built_packages.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// data/levels/dead-ends/level-NN-K.txt, beside the solutions' folder.
std::vector<fs::path> deadEndScripts() {
    std::vector<fs::path> paths;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(QM_LEVEL_SOLUTIONS_DIR) / ".." / "dead-ends", ec))
        if (entry.path().extension() == ".txt") paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    return paths;
}

TEST(DeadEnds, TheKeptScriptsAreThere) {
    // The folder holds the dead ends of Heavy Metal, Falling Infotrons, Root Maze and Springboard.
    EXPECT_GE(deadEndScripts().size(), 21u);
}

class DeadEnd : public testing::TestWithParam<fs::path> {};

TEST_P(DeadEnd, LeavesTheShippedLevelWinnable) {
    const std::string name = GetParam().filename().string();
    ASSERT_EQ(name.rfind("level-", 0), 0u) << name;
    SolveOptions options;
    options.levelsFile = test::binDir() + "quillmoor.lev";
    options.level = std::stoi(name.substr(6, 2));
    options.dataDir = test::binDir();
    InputScript script;
    std::string error;
    ASSERT_TRUE(readScriptFile(GetParam().string(), script, error)) << error;
    if (script.seed) options.seed = *script.seed;
    std::unique_ptr<HeadlessRun> run = openLevel(options, error);
    ASSERT_TRUE(run) << error;
    playFrames(*run, script, [](long long) { return true; });
    std::unique_ptr<SearchState> state = playStateOf(*run);
    ASSERT_FALSE(playerOutOfLives(*state));
    if (levelWon(*state)) return;
    SearchLimits limits;
    limits.seconds = 120;  // a few hundred states on a small level; the sanitizers make each slow
    const SearchOutcome found = searchForWin(*state, frameRulesFor(options.speed, 16), limits);
    EXPECT_EQ(found.end, SearchEnd::Won) << "after " << found.states << " states";
}

std::string caseName(const testing::TestParamInfo<fs::path>& info) {
    std::string name;
    for (char c : info.param.stem().string())
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) name.push_back(c);
    return name;
}

INSTANTIATE_TEST_SUITE_P(Kept, DeadEnd, testing::ValuesIn(deadEndScripts()), caseName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(DeadEnd);

}  // namespace
}  // namespace qm
