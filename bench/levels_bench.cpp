// Reading and writing a large levels file, against copying its bytes in memory as the baseline.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "levelsfile/levels_file.h"

namespace {

// 100 levels of 99 x 99 cells (about 15.7 MB), every cell different enough to defeat shortcuts.
const qm::LevelsFile& bigFile() {
    // Built once, on the first call, and shared by every benchmark here, so building it is never
    // timed.
    static const qm::LevelsFile file = [] {
        qm::LevelsFile f;
        f.header.levelsAuthor = "Benchmark";
        for (int k = 0; k < 100; ++k) {
            qm::LevelRecord l;
            l.tileSetFile = "computer.dxg";
            l.levelName = "Level " + std::to_string(k + 1);
            l.width = 99;
            l.height = 99;
            l.startX = 60;
            l.startY = 60;
            l.cells.resize(99 * 99);
            // Tile codes stay in 0 to 81; for example, cell i = 10 of level k = 2 gets 72, 1, 101,
            // 0.
            for (std::size_t i = 0; i < l.cells.size(); ++i)
                l.cells[i] = qm::LevelCell{static_cast<std::int32_t>((i * 7 + k) % 82), static_cast<std::int32_t>(i % 3),
                                           100 + static_cast<std::int32_t>(i % 3), static_cast<std::int32_t>(i % 5)};
            f.levels.push_back(std::move(l));
        }
        // Matches the 100 records pushed above.
        f.header.levelCount = 100;
        return f;
    }();
    return file;
}

const std::vector<std::uint8_t>& bigBytes() {
    // The bytes are what writeLevelsFile makes of bigFile(), so the read benchmark parses exactly
    // what the write benchmark produces.
    static const std::vector<std::uint8_t> bytes = [] {
        std::vector<std::uint8_t> b;
        std::string error;
        qm::writeLevelsFile(bigFile(), b, error);
        return b;
    }();
    return bytes;
}

void BM_LevelsFileCopyBytes(benchmark::State& state) {
    const std::vector<std::uint8_t>& bytes = bigBytes();
    for (auto _ : state) {
        // Copying into a new vector allocates and copies each time; DoNotOptimize and
        // ClobberMemory keep the compiler from dropping the unused copy.
        std::vector<std::uint8_t> copy(bytes);
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    // Throughput is iterations times the file's byte count, so the copy, read and write results
    // compare in bytes per second.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_LevelsFileCopyBytes)->Unit(benchmark::kMillisecond);

void BM_LevelsFileRead(benchmark::State& state) {
    const std::vector<std::uint8_t>& bytes = bigBytes();
    std::string error;
    for (auto _ : state) {
        // A fresh LevelsFile each iteration, so every read fills an empty object and its freeing
        // is timed too.
        qm::LevelsFile file;
        if (!qm::readLevelsFile(bytes, file, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(file.levels.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_LevelsFileRead)->Unit(benchmark::kMillisecond);

void BM_LevelsFileWrite(benchmark::State& state) {
    const qm::LevelsFile& file = bigFile();
    std::string error;
    for (auto _ : state) {
        // A fresh vector each iteration, so the output's growth is part of the timed write.
        std::vector<std::uint8_t> bytes;
        if (!qm::writeLevelsFile(file, bytes, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(bytes.data());
    }
    // The written size is taken from bigBytes(); it is called after the loop, so building it is
    // not timed.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bigBytes().size()));
}
BENCHMARK(BM_LevelsFileWrite)->Unit(benchmark::kMillisecond);

}  // namespace
