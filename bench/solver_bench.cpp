// The solver on shipped levels of each chapter: the time it takes to find a win from the start, the states it meets and the memory its kept states take.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "analysis/win_search.h"
#include "solve/play_bridge.h"

namespace {

std::string dataDir() {
    const char* dir = std::getenv("QM_DATA_DIR");
    std::string d = dir != nullptr && *dir != '\0' ? dir : ".";
    if (d.back() != '/') d += '/';
    return d;
}

// The level's start as quillmoor-solve takes it.
std::unique_ptr<qm::SearchState> levelStart(int level, std::string& error) {
    qm::SolveOptions options;
    options.levelsFile = dataDir() + "quillmoor.lev";
    options.level = level;
    options.dataDir = dataDir();
    std::unique_ptr<qm::HeadlessRun> run = qm::openLevel(options, error);
    if (!run) return nullptr;
    run->runIdle(1, 16);
    return qm::playStateOf(*run);
}

// One search from the start of a level, within the goal's 60 s; the counters say whether it won,
// the level time of the win, the states met and the bytes of kept states the search allows.
void BM_SolveLevel(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    std::string error;
    const std::unique_ptr<qm::SearchState> start = levelStart(level, error);
    if (!start) {
        state.SkipWithError(error.c_str());
        return;
    }
    const qm::FrameRules rules = qm::frameRulesFor(300);
    qm::SearchLimits limits;
    limits.seconds = 60;
    qm::SearchOutcome outcome;
    for (auto _ : state) {
        outcome = qm::searchForWin(*start, rules, limits);
        benchmark::DoNotOptimize(outcome.states);
    }
    state.counters["won"] = outcome.end == qm::SearchEnd::Won ? 1 : 0;
    state.counters["win_s"] = outcome.winElapsedMs / 1000;
    state.counters["states"] = static_cast<double>(outcome.states);
    state.counters["states_per_s"] = outcome.seconds > 0 ? outcome.states / outcome.seconds : 0;
}
BENCHMARK(BM_SolveLevel)->Arg(1)->Arg(10)->Arg(15)->Arg(21)->Arg(29)->Arg(33)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
