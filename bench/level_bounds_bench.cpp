// The sound bounds' cost per call: every shipped level as it starts, and a 60 x 24 level whose exit is sealed off, so that the flood fill runs to its end.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "game/levels/level_loading.h"
#include "game/shell/anim_tables.h"
#include "game/shell/shell_state.h"
#include "game/world/level_bounds.h"
#include "levelsfile/levels_reader.h"
#include "levelsfile/tile_catalogue.h"
#include "platform/random.h"

namespace {

using namespace qm::tile;

struct Play {
    qm::World world;
    qm::PlayerState player;
};

std::unique_ptr<Play> loaded(const qm::LevelRecord& level) {
    auto play = std::make_unique<Play>();
    qm::ShellState shell;
    qm::fillAnimationTables(shell, 300);
    qm::Random random(1);
    qm::loadLevelIntoWorld(play->world, play->player, level, {}, qm::AnimTables{shell.tileFrames, shell.tileAnimSpeed},
                           random);
    return play;
}

// A small fixed generator, so that every run builds the same level.
class Lcg {
public:
    explicit Lcg(std::uint32_t seed) : s_(seed) {}
    int below(int n) {
        s_ = s_ * 1664525u + 1013904223u;
        return static_cast<int>((s_ >> 8) % static_cast<std::uint32_t>(n));
    }

private:
    std::uint32_t s_;
};

// 60 x 24 of circuits with infotrons, balls, bricks, charges and a few enemies; the exit in the
// top-right corner is walled off by hardware, so that no fill finds its way early.
qm::LevelRecord sealedLevel() {
    constexpr int kWidth = 60, kHeight = 24;
    qm::LevelRecord level;
    level.tileSetFile = "computer.dxg";
    level.width = kWidth;
    level.height = kHeight;
    Lcg lcg(20240607);
    const std::int32_t mix[] = {kCircuitA, kCircuitA, kCircuitB, kEmpty, kEmpty, kInfotron, kBall, kWallBricks, kCharge};
    for (int row = 1; row <= kHeight; ++row)
        for (int col = 1; col <= kWidth; ++col)
            level.cells.push_back(qm::LevelCell{mix[lcg.below(9)], 0, qm::kLayerNormal, 0});
    auto set = [&](int col, int row, std::int32_t code) { level.cellAt(row - 1, col - 1).tile = code; };
    for (int k = 0; k < 6; ++k) set(5 + 9 * k, 12, k % 2 ? kSpark : kCrawler);
    for (int row = 1; row <= 4; ++row)
        for (int col = kWidth - 4; col <= kWidth; ++col) set(col, row, kHardware);
    set(kWidth - 2, 2, kExit);
    set(kWidth - 2, 3, kEmpty);
    set(2, 22, kEmpty);
    level.startX = 40 * 2 + 20;
    level.startY = 40 * 22 + 20;
    return level;
}

void BM_LevelLoss_Sealed60x24(benchmark::State& state) {
    const auto play = loaded(sealedLevel());
    if (qm::levelLoss(play->world, play->player) != qm::LevelLoss::ExitUnreachable)
        state.SkipWithError("the sealed level is not judged lost");
    for (auto _ : state) benchmark::DoNotOptimize(qm::levelLoss(play->world, play->player));
}

// One call per iteration, going round every shipped level but the last as it starts.
void BM_LevelLoss_ShippedLevels(benchmark::State& state) {
    const char* dir = std::getenv("QM_DATA_DIR");
    if (!dir) {
        state.SkipWithError("QM_DATA_DIR is not set (point it at the folder of the built programs)");
        return;
    }
    qm::LevelsFile file;
    std::string error;
    if (!qm::loadLevelsFile(std::string(dir) + "/quillmoor.lev", file, error) || file.levels.size() < 2) {
        state.SkipWithError(("cannot read the shipped levels: " + error).c_str());
        return;
    }
    std::vector<std::unique_ptr<Play>> plays;
    for (std::size_t k = 0; k + 1 < file.levels.size(); ++k) plays.push_back(loaded(file.levels[k]));
    std::size_t next = 0;
    for (auto _ : state) {
        const Play& play = *plays[next];
        benchmark::DoNotOptimize(qm::levelLoss(play.world, play.player));
        next = (next + 1) % plays.size();
    }
}

}  // namespace

BENCHMARK(BM_LevelLoss_Sealed60x24)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelLoss_ShippedLevels)->Unit(benchmark::kMicrosecond);
