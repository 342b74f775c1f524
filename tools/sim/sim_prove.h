// Proving the levels of a levels file winnable in one process: each level's solution script replayed without drawing at several start seeds.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/shell/input_script.h"
#include "game/world/world.h"
#include "sim/headless_run.h"

namespace qm {

// One replay of a solution, as it ended.
struct ProofRun {
    std::uint64_t seed = 0;
    std::string startError;       // why the level could not start ("" when it did)
    bool reachedOutcome = false;  // the run reached the level's outcome screen
    LevelOutcome outcome = LevelOutcome::None;
    bool playerDead = false;
    int livesLeft = 0;
    int infotronsCollected = 0;
    int infotronsNeeded = 0;
    double winElapsedMs = 0;  // the level's clock when the exit was reached
    bool toldLost = false;    // the game said the level could no longer be won
    long long frames = 0;

    // Made it, alive, with the infotrons it needed, by the outcome screen.
    bool won() const {
        return startError.empty() && reachedOutcome && outcome == LevelOutcome::Made && !playerDead &&
               infotronsCollected >= infotronsNeeded;
    }
};

// "level-07.txt": the solution script of a level in a solutions folder.
std::string solutionFileName(int level);

// The start seeds of a proof: 1, 7, 2^32 - 1, 2^32, 2^32 + 7 (a seed kept in 32 bits would play
// 7 and 2^32 + 7 alike), a clock of a real day, then one more a day later for each further seed.
std::vector<std::uint64_t> proofSeeds(int count);

// Replays `script` on level `level` of the levels file at each seed, without drawing, until the
// level's outcome or the script's end. `pictures` keeps the pictures' sizes for later runs.
// False with `error` when the levels file or the data cannot be read.
bool proveLevel(const std::string& levelsFile, int level, const std::string& dataDir, const InputScript& script,
                std::span<const std::uint64_t> seeds, SimPictures& pictures, std::vector<ProofRun>& runs,
                std::string& error);

// quillmoor-sim --prove: every level of the levels file (those the game plays) whose solution the
// folder holds, at `seedCount` seeds, with a line for each level and a last line that sums them up.
// A level is proven when it is won at every seed, within its par when partimes.txt beside the
// levels file gives one. False when a level is not proven, a solution cannot be read, or nothing
// could be proven at all; `error` for a levels file or data that cannot be read.
bool proveLevels(const std::string& levelsFile, const std::string& solutionsDir, const std::string& dataDir,
                 int seedCount, std::string& report, std::string& error);

}  // namespace qm
