// The analyser's frames are the simulator's: the same keys give the same world, frame for frame, over the shipped levels' solutions.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/frame_keys.h"
#include "analysis/play_actions.h"
#include "common/file_io.h"
#include "solve/play_bridge.h"
#include "tests/data/built_packages.h"

namespace qm {
namespace {

// The runs of a plain script: "COUNT DT KEYS" lines, comments skipped.
std::vector<KeyRun> plainRuns(const std::string& text, int& dt) {
    std::vector<KeyRun> runs;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        int count = 0;
        std::string keys;
        words >> count >> dt >> keys;
        FrameKeys k = 0;
        for (char ch : keys) {
            if (ch == 'U') k |= kKeyUp;
            if (ch == 'D') k |= kKeyDown;
            if (ch == 'L') k |= kKeyLeft;
            if (ch == 'R') k |= kKeyRight;
            if (ch == 'S') k |= kKeySpace;
            if (ch == 'C') k |= kKeyCtrl;
        }
        runs.push_back({k, count});
    }
    return runs;
}

std::string textOf(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(readWholeFile(path, bytes, error)) << error;
    return std::string(bytes.begin(), bytes.end());
}

// Plays a plain script in the simulator's game and, from its first frame on, with the
// analyser's step; the number of the first frame after which the two differ, or 0.
long long firstDifference(const SolveOptions& options, const std::string& text) {
    int dt = 16;
    const std::vector<KeyRun> runs = plainRuns(text, dt);
    InputScript script;
    std::string error;
    EXPECT_TRUE(parseInputScript(text, script, error)) << error;
    std::unique_ptr<HeadlessRun> run = openLevel(options, error);
    EXPECT_TRUE(run) << error;
    if (!run) return -1;
    const FrameRules rules = frameRulesFor(options.speed, dt);
    std::unique_ptr<SearchState> mine;
    std::vector<FrameKeys> keys;
    for (const KeyRun& r : runs)
        for (int i = 0; i < r.frames; ++i) keys.push_back(r.keys);
    long long differs = 0;
    playFrames(*run, script, [&](long long frame) {
        if (frame == 1) {
            mine = playStateOf(*run);
            return true;
        }
        stepFrame(*mine, rules, keys[static_cast<std::size_t>(frame - 1)]);
        const GameState& st = run->state();
        if (!(mine->world == st.world && mine->player == st.player && mine->random == st.random)) {
            differs = frame;
            return false;
        }
        return !levelWon(*mine);
    });
    return differs;
}

class ShippedSolution : public testing::TestWithParam<int> {};

TEST_P(ShippedSolution, TheAnalysersStepMatchesTheSimulatorFrameForFrameToTheWin) {
    char name[32];
    std::snprintf(name, sizeof name, "level-%02d.txt", GetParam());
    SolveOptions options;
    options.levelsFile = test::binDir() + "quillmoor.lev";
    options.level = GetParam();
    options.dataDir = test::binDir();
    for (std::uint64_t seed : {1ull, 1'765'703'712'345ull}) {
        options.seed = seed;
        EXPECT_EQ(firstDifference(options, textOf(std::string(QM_LEVEL_SOLUTIONS_DIR) + name)), 0)
            << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedSolution, testing::Range(1, 41));

}  // namespace
}  // namespace qm
