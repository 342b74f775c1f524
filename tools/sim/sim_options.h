// The simulator's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qm {

struct SimOptions {
    std::string levelsFile;
    int level = 0;
    std::optional<std::uint64_t> seed;  // else the script's, else 1
    std::optional<int> speed;         // 200..400; else the script's, else the default
    std::string scriptFile;
    std::optional<long long> frames;  // --frames N --dt MS: frames without input (after the script)
    int dt = 0;
    std::string screenshotFile;
    std::string dataDir;              // the data packages; default: the simulator's own folder
    bool draw = true;                 // --no-draw: frames run without drawing (the same world, faster)
    // --prove LEVELS_FILE SOLUTIONS_DIR [--seeds N]: every level's solution at N seeds.
    bool prove = false;
    std::string solutionsDir;
    int seeds = 5;
};

inline constexpr const char* kSimUsage =
    "usage: quillmoor-sim LEVELS_FILE LEVEL_NUMBER [--seed N] [--speed 200..400] [--script FILE]\n"
    "                     [--frames N --dt MS] [--screenshot OUT.png | --no-draw] [--data DIR]\n"
    "       quillmoor-sim --prove LEVELS_FILE SOLUTIONS_DIR [--seeds N] [--data DIR]\n"
    "       quillmoor-sim --help | --version";

// The data packages when --data names none: beside the simulator, else where the game is installed.
std::string simDataFolder();

// What --help prints: the usage, every option, and the data folder this copy reads.
std::string simHelp();

// Reads the arguments after the program name. False with a message for anything else.
bool parseSimOptions(const std::vector<std::string>& args, SimOptions& options, std::string& error);

}  // namespace qm
