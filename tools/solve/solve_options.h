// The level analyser's command line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qm {

struct SolveOptions {
    std::string levelsFile;
    int level = 0;
    std::uint64_t seed = 1;  // else the --after or --line script's "# seed", else 1
    int speed = 300;         // else that script's "# speed", else 300
    bool seedGiven = false;
    bool speedGiven = false;
    double timeLimit = 60;   // seconds
    std::string outFile;     // the winning script; with --traps, the start of each trap script's name
    std::string afterFile;   // search from the state this script reaches
    bool traps = false;
    std::string lineFile;    // --traps: the winning line to look around (else the solver's)
    std::string dataDir;
    std::uint8_t without = 0;  // actions the search does without (kWithout... of analysis/win_search.h)
    bool everyFrame = false;   // try every input at every frame, so that an exhausted search proves no win
};

inline constexpr const char* kSolveUsage =
    "usage: quillmoor-solve LEVELS_FILE LEVEL_NUMBER [--seed N] [--speed 200..400] [--time-limit S]\n"
    "                       [--after SCRIPT] [--out SCRIPT] [--without ACTION]... [--every-frame] [--data DIR]\n"
    "       quillmoor-solve LEVELS_FILE LEVEL_NUMBER --traps [--line SCRIPT] [--seed N] [--time-limit S]\n"
    "                       [--out PREFIX] [--data DIR]\n"
    "       quillmoor-solve --help | --version";

std::string solveHelp();

// Reads the arguments after the program name. False with a message for anything else.
bool parseSolveOptions(const std::vector<std::string>& args, SolveOptions& options, std::string& error);

}  // namespace qm
