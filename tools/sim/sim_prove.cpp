// Proving the levels of a levels file winnable in one process: each level's solution script replayed without drawing at several start seeds.
#include "sim/sim_prove.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "common/file_io.h"
#include "game/shell/levels_state.h"
#include "game/shell/par_times_file.h"
#include "game/shell/screen_id.h"
#include "levelsfile/levels_reader.h"

namespace qm {

namespace {

// Prints milliseconds as seconds with three decimals: 12345 ms gives "12.345 s".
std::string seconds(double ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f s", ms / 1000);
    return text;
}

// Why a run does not prove its level; "" when it does.
std::string shortfall(const ProofRun& run, std::int32_t par) {
    // The checks run in order: the start error first, then the win, then the reasons a run that
    // did not win fell short. A run that could not start is therefore never reported as anything
    // else.
    if (!run.startError.empty()) return "cannot start: " + run.startError;
    if (run.won()) {
        // A par of 0 or less means there is none. Otherwise a win counts only when winElapsedMs is
        // at most the par: with a par of 60000, a win at 60001 ms fails.
        if (par > 0 && run.winElapsedMs > par)
            return "won in " + seconds(run.winElapsedMs) + ", over the par of " + formatParTime(par);
        return "";
    }
    if (!run.reachedOutcome) return "the script ends before the level does";
    switch (run.outcome) {
    case LevelOutcome::Killed: return "killed";
    case LevelOutcome::Aborted: return "given up";
    default: break;
    }
    // Any other outcome that did not win ends in one of these two messages; a dead player is
    // checked before the infotron count.
    if (run.playerDead) return "made it, but dead";
    return "made it with " + std::to_string(run.infotronsCollected) + " of " + std::to_string(run.infotronsNeeded) +
           " infotrons";
}

// The par times file beside the levels file; no pars when there is none.
bool parsBeside(const std::string& levelsFile, ParTimes& pars, std::string& error) {
    // The parent of a bare file name is empty, so for "levels.dat" the current folder "./" is
    // searched.
    const std::filesystem::path folder = std::filesystem::path(levelsFile).parent_path();
    const std::string path = findFileNoCase(folder.empty() ? "./" : folder.string() + "/", kParTimesFileName);
    std::vector<std::string> skipped;
    bool found = false;
    std::string why;
    // The skipped lines and whether the file was found are not used here. Only a failing read
    // stops the proof, with the reader's reason after the path.
    if (!readParTimesFile(path, pars, skipped, found, why)) {
        error = path + " " + why;
        return false;
    }
    return true;
}

bool readScript(const std::string& path, InputScript& script, std::string& error) {
    std::vector<std::uint8_t> bytes;
    // The same 64 MiB limit that main applies to a --script file.
    if (!readWholeFile(path, bytes, error, 64u * 1024 * 1024)) return false;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!parseInputScript(text, script, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

}  // namespace

std::string solutionFileName(int level) {
    char name[32];
    // Two digits with a leading zero, growing for higher numbers: 7 gives "level-07.txt" and 123
    // gives "level-123.txt".
    std::snprintf(name, sizeof name, "level-%02d.txt", level);
    return name;
}

std::vector<std::uint64_t> proofSeeds(int count) {
    constexpr std::uint64_t kFirst[] = {1, 7, 4'294'967'295, 4'294'967'296, 4'294'967'303, 1'765'703'712'345};
    constexpr std::uint64_t kDayMs = 86'400'000;
    std::vector<std::uint64_t> seeds;
    for (int i = 0; i < count; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        // Past the six fixed seeds, each further seed adds one day in milliseconds to the last of
        // them. For a count of 8, indexes 6 and 7 give 1765703712345 + 86400000 = 1765790112345
        // and 1765876512345. A count of 0 or less gives no seeds.
        seeds.push_back(k < std::size(kFirst) ? kFirst[k] : kFirst[std::size(kFirst) - 1] + (k + 1 - std::size(kFirst)) * kDayMs);
    }
    return seeds;
}

bool proveLevel(const std::string& levelsFile, int level, const std::string& dataDir, const InputScript& script,
                std::span<const std::uint64_t> seeds, SimPictures& pictures, std::vector<ProofRun>& runs,
                std::string& error) {
    // Drawing is off, so the pictures are read as sizes only, and the script's speed applies. The
    // seed is left unset because each run gets its seed through its constructor.
    SimOptions options;
    options.levelsFile = levelsFile;
    options.level = level;
    options.dataDir = dataDir;
    options.draw = false;
    options.speed = script.speed;
    // Cleared first, so that `runs` holds only this call's results, one per seed in seed order.
    runs.clear();
    for (const std::uint64_t seed : seeds) {
        // Each seed gets a new HeadlessRun, so no game state passes from one seed to the next.
        // Only `pictures` is shared between runs.
        HeadlessRun run(seed);
        // A failing open ends the whole proof. A level that opens but cannot start is kept in
        // startError and judged later by shortfall.
        if (!run.open(options, error, &pictures)) return false;
        run.runToOutcome(script);
        const GameState& st = run.state();
        ProofRun r;
        r.seed = seed;
        r.startError = run.startError();
        r.reachedOutcome = st.shell.screen == ScreenId::Outcome;
        r.outcome = st.world.levelOutcome;
        r.playerDead = st.player.playerDead;
        r.livesLeft = st.world.livesLeft;
        r.infotronsCollected = st.world.infotronsCollected;
        r.infotronsNeeded = st.world.infotronsNeeded;
        r.winElapsedMs = st.world.endings.winElapsedMs;
        r.toldLost = st.playing.levelLostTold;
        r.frames = run.framesRun();
        runs.push_back(r);
    }
    return true;
}

bool proveLevels(const std::string& levelsFile, const std::string& solutionsDir, const std::string& dataDir,
                 int seedCount, std::string& report, std::string& error) {
    LevelsDirectory directory;
    if (!loadLevelsDirectory(levelsFile, directory, error)) return false;
    ParTimes pars;
    if (!parsBeside(levelsFile, pars, error)) return false;
    std::string folder = solutionsDir;
    if (folder.empty()) folder = "./";
    if (folder.back() != '/') folder.push_back('/');
    const std::vector<std::uint64_t> seeds = proofSeeds(seedCount);
    // Levels past kMaxGameLevels are not looked at, even when the directory lists more.
    const int count = static_cast<int>(std::min<std::size_t>(directory.levelNames.size(), kMaxGameLevels));

    // One picture set serves every level, so the packages are read once and each tile set is added
    // the first time a level needs it.
    SimPictures pictures;
    int proven = 0, failed = 0, unsolved = 0;
    for (int level = 1; level <= count; ++level) {
        std::string line = "level " + std::to_string(level) + " \"" +
                           escapeForMessage(directory.levelNames[static_cast<std::size_t>(level - 1)]) + "\": ";
        const std::string path = folder + solutionFileName(level);
        // A level without a readable solution file counts as unsolved, not as failed, so it does
        // not by itself make the proof false.
        if (!fileReadable(path)) {
            report += line + "no solution\n";
            ++unsolved;
            continue;
        }
        InputScript script;
        std::string why;
        if (!readScript(path, script, why)) {
            report += line + "FAILED: " + why + "\n";
            ++failed;
            continue;
        }
        std::vector<ProofRun> runs;
        // An error here ends the proof with the report built so far; main still prints that report
        // before the error.
        if (!proveLevel(levelsFile, level, dataDir, script, seeds, pictures, runs, error)) return false;
        const std::int32_t par = pars.of(level);
        std::string lost;
        double slowest = 0;
        // Every failing seed is listed, separated by "; ". `slowest` is the largest win time over
        // the runs and is reported only when all of them won: wins at 41200 and 43900 ms give "in
        // 43.900 s at most".
        for (const ProofRun& run : runs) {
            const std::string why = shortfall(run, par);
            if (!why.empty()) lost += (lost.empty() ? "" : "; ") + std::string("seed ") + std::to_string(run.seed) + ": " + why;
            slowest = std::max(slowest, run.winElapsedMs);
        }
        if (lost.empty()) {
            line += "won at " + std::to_string(runs.size()) + " seeds, in " + seconds(slowest) + " at most";
            if (par > 0) line += " (par " + formatParTime(par) + ")";
            ++proven;
        } else {
            line += "LOST at " + lost;
            ++failed;
        }
        report += line + "\n";
    }
    report += "proved " + std::to_string(proven) + " of " + std::to_string(count) + " levels at " +
              std::to_string(seeds.size()) + " seeds: " + std::to_string(failed) + " not proven, " +
              std::to_string(unsolved) + " without a solution\n";
    // True only when no level failed and at least one was proven. A folder holding no solutions at
    // all gives false, even though `failed` is 0.
    return failed == 0 && proven > 0;
}

}  // namespace qm
