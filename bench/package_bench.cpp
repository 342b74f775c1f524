// Start-up cost: loading every data package the game opens, from the folder in QM_DATA_DIR.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "common/file_io.h"
#include "platform/data_package.h"

namespace {

// Seven packages; their indices 0 to 6 are the arguments DenseRange(0, 6) gives BM_LoadPackage.
const char* const kStartupPackages[] = {"quillmoor.dxg", "meniu.dxg",   "computer.dxg", "forest.dxg",
                                        "underground.dxg", "kitchen.dxg", "sounds.dxg"};

// The data folder, or empty with the reason in `why`.
std::string dataDir(std::string& why) {
    const char* dir = std::getenv("QM_DATA_DIR");
    // An unset or empty variable skips the benchmarks with this message instead of reading from an
    // unknown place.
    if (!dir || !*dir) {
        why = "QM_DATA_DIR is not set (point it at the folder of the built programs and their .dxg files)";
        return {};
    }
    std::string d = dir;
    // The string is not empty here, since an empty value returned above; the slash lets package
    // names append directly.
    if (d.back() != '/') d += '/';
    // Every package is checked before any timing, so one missing file names itself instead of
    // failing part way through a run.
    for (const char* name : kStartupPackages)
        if (!qm::fileReadable(d + name)) {
            why = d + name + " is missing";
            return {};
        }
    return d;
}

void BM_LoadPackage(benchmark::State& state) {
    std::string why;
    const std::string dir = dataDir(why);
    if (dir.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    // The benchmark's argument picks one package; the label shows its name in the results.
    const std::string path = dir + kStartupPackages[state.range(0)];
    state.SetLabel(kStartupPackages[state.range(0)]);
    for (auto _ : state) {
        // A new package each iteration, so both loading and freeing it are timed.
        qm::DataPackage package;
        std::string error;
        if (!qm::loadDataPackage(path, package, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        benchmark::DoNotOptimize(package);
    }
}

void BM_LoadAllStartupPackages(benchmark::State& state) {
    std::string why;
    const std::string dir = dataDir(why);
    if (dir.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    for (auto _ : state) {
        // Each iteration loads all seven in order, freeing each before the next, which gives the
        // start-up total.
        for (const char* name : kStartupPackages) {
            qm::DataPackage package;
            std::string error;
            if (!qm::loadDataPackage(dir + name, package, error)) {
                state.SkipWithError(error.c_str());
                return;
            }
            benchmark::DoNotOptimize(package);
        }
    }
}

}  // namespace

BENCHMARK(BM_LoadPackage)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAllStartupPackages)->Unit(benchmark::kMillisecond);
