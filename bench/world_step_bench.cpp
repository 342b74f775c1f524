// World steps per second on shipped levels of four sizes, from the middle of their solutions, and the cost of copying the whole play state.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "common/file_io.h"
#include "game/levels/level_loading.h"
#include "game/play/play_step.h"
#include "game/shell/anim_tables.h"
#include "game/shell/frame_driver.h"
#include "game/shell/input_script.h"
#include "game/shell/screen_id.h"
#include "game/world/tile_animation.h"
#include "levelsfile/tile_catalogue.h"
#include "sim/headless_run.h"

namespace {

// What a search branches on: the whole play state.
struct PlayState {
    qm::World world;
    qm::PlayerState player;
    qm::Random random;
};

// A level in the middle of its solution: the state there, and the controls of the frames that follow.
struct MidLevel {
    PlayState start;
    std::vector<qm::PlayerControls> controls;
    std::vector<int> lags;
    qm::ShellState shell;  // the animation tables
    std::string error;
};

qm::PlayerControls controlsOf(const qm::GameState& st) {
    qm::PlayerControls c;
    c.up = st.inputBits.isSet(qm::InputBit::Up);
    c.down = st.inputBits.isSet(qm::InputBit::Down);
    c.left = st.inputBits.isSet(qm::InputBit::Left);
    c.right = st.inputBits.isSet(qm::InputBit::Right);
    c.spaceHeld = st.input.spaceHeld;
    c.ctrlHeld = st.input.ctrlHeld;
    c.isEddie = st.settings.isEddie;
    return c;
}

std::string dataDir() {
    const char* dir = std::getenv("QM_DATA_DIR");
    std::string d = dir != nullptr && *dir != '\0' ? dir : ".";
    if (d.back() != '/') d += '/';
    return d;
}

// Plays the level's solution to its outcome once to count its frames, then again to a third of
// them, keeping the state there and the controls of every frame after it.
std::unique_ptr<MidLevel> midLevel(int level) {
    auto mid = std::make_unique<MidLevel>();
    char name[32];
    std::snprintf(name, sizeof name, "level-%02d.txt", level);
    std::vector<std::uint8_t> bytes;
    qm::InputScript script;
    if (!qm::readWholeFile(std::string(QM_LEVEL_SOLUTIONS_DIR) + name, bytes, mid->error, 1u << 24) ||
        !qm::parseInputScript(std::string(bytes.begin(), bytes.end()), script, mid->error))
        return mid;
    qm::SimOptions options;
    options.levelsFile = dataDir() + "quillmoor.lev";
    options.level = level;
    options.dataDir = dataDir();
    options.draw = false;
    long long total = 0;
    for (int pass = 0; pass < 2; ++pass) {
        qm::HeadlessRun run(1);
        if (!run.open(options, mid->error)) return mid;
        qm::Game& game = run.game();
        long long frame = 0;
        for (const qm::ScriptRun& line : script.runs) {
            for (long long i = 0; i < line.count && game.state.shell.screen != qm::ScreenId::Outcome; ++i, ++frame) {
                qm::runFrame(game, i == 0 ? line.input : qm::FrameInput{}, line.lag);
                if (pass == 1 && frame == total / 3) mid->start = {game.state.world, game.state.player, game.state.random};
                if (pass == 1 && frame > total / 3) {
                    mid->controls.push_back(controlsOf(game.state));
                    mid->lags.push_back(line.lag);
                }
            }
        }
        total = frame;
        mid->shell = game.state.shell;
    }
    if (mid->controls.empty()) mid->error = "the solution is too short to step from its middle";
    return mid;
}

// One playing frame: the world's advance, the tile animation, the ending tests.
void step(PlayState& s, const qm::PlayerControls& controls, const qm::AnimTables& anim, int lag) {
    const qm::PlaySettings settings;
    benchmark::DoNotOptimize(qm::advanceWorld(s.world, s.player, s.random, controls, settings, lag));
    qm::animateTiles(s.world, anim, lag);
    qm::EndingRequests requests;
    benchmark::DoNotOptimize(qm::checkEndings(s.world, s.player, s.random, requests, settings, lag));
}

// Each iteration goes back to the middle of the solution (a copy into the same place) and plays
// the frames that follow it, to the level's outcome.
void worldSteps(benchmark::State& state, int level) {
    const std::unique_ptr<MidLevel> mid = midLevel(level);
    if (!mid->error.empty()) {
        state.SkipWithError(mid->error.c_str());
        return;
    }
    const qm::AnimTables anim{mid->shell.tileFrames, mid->shell.tileAnimSpeed};
    auto work = std::make_unique<PlayState>(mid->start);
    long long steps = 0;
    for (auto _ : state) {
        *work = mid->start;
        for (std::size_t i = 0; i < mid->controls.size(); ++i) step(*work, mid->controls[i], anim, mid->lags[i]);
        steps += static_cast<long long>(mid->controls.size());
    }
    state.counters["steps/s"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
    state.counters["frames"] = static_cast<double>(mid->controls.size());
    state.counters["cells"] = mid->start.world.width() * mid->start.world.height();
}

void BM_WorldStep_Level06_14x8(benchmark::State& state) { worldSteps(state, 6); }
void BM_WorldStep_Level15_22x13(benchmark::State& state) { worldSteps(state, 15); }
void BM_WorldStep_Level20_30x16(benchmark::State& state) { worldSteps(state, 20); }
void BM_WorldStep_Level30_40x24(benchmark::State& state) { worldSteps(state, 30); }
BENCHMARK(BM_WorldStep_Level06_14x8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldStep_Level15_22x13)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldStep_Level20_30x16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldStep_Level30_40x24)->Unit(benchmark::kMicrosecond);

// A copy of the whole play state into a new place, as a search makes to branch.
void copyState(benchmark::State& state, const PlayState& from) {
    for (auto _ : state) {
        auto copy = std::make_unique<PlayState>(from);
        benchmark::DoNotOptimize(copy.get());
        benchmark::ClobberMemory();
    }
}

void BM_StateCopy_Level30_40x24(benchmark::State& state) {
    const std::unique_ptr<MidLevel> mid = midLevel(30);
    if (!mid->error.empty()) {
        state.SkipWithError(mid->error.c_str());
        return;
    }
    copyState(state, mid->start);
}

// A 60 x 24 level of circuits, walls, infotrons, balls and a few enemies, loaded as play begins.
void BM_StateCopy_Built60x24(benchmark::State& state) {
    using namespace qm::tile;
    qm::LevelRecord level;
    level.tileSetFile = "computer.dxg";
    level.width = 60;
    level.height = 24;
    level.startX = level.startY = 60;
    const std::int32_t fill[] = {kCircuitA, kCircuitB, kWallBricks, kInfotron, kBall, kEmpty, kCircuitC, kEmpty};
    for (int i = 0; i < level.width * level.height; ++i)
        level.cells.push_back(qm::LevelCell{i % 97 == 0 ? kCrawler : fill[(i * 7 + i / 60) % 8], 0, qm::kLayerNormal, 0});
    qm::ShellState shell;
    qm::fillAnimationTables(shell, 300);
    auto s = std::make_unique<PlayState>();
    qm::loadLevelIntoWorld(s->world, s->player, level, {}, qm::AnimTables{shell.tileFrames, shell.tileAnimSpeed},
                           s->random);
    copyState(state, *s);
}
BENCHMARK(BM_StateCopy_Level30_40x24)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StateCopy_Built60x24)->Unit(benchmark::kMicrosecond);

}  // namespace
