// The levels file as the game knows it: its directory, the level names and the level chosen to play.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "levelsfile/levels_model.h"

namespace qm {

inline constexpr int kMaxGameLevels = 100;  // the game keeps levels 1..100 of a levels file

// The par time of each level of the game's own levels file: what a good player takes, in whole
// seconds, as milliseconds by level number 1..100; 0 where the level has none.
struct ParTimes {
    std::array<std::int32_t, kMaxGameLevels + 1> ms{};

    // The par of `level`, 0 when there is none (or no such level).
    std::int32_t of(int level) const {
        return level >= 1 && level <= kMaxGameLevels ? ms[static_cast<std::size_t>(level)] : 0;
    }
    bool operator==(const ParTimes&) const = default;
};

struct LevelsState {
    std::string levelsFileName = "quillmoor.lev";
    Tlevels levelsIndex;                  // the header as read
    std::vector<std::string> levelNames;  // levelNames[0] is level 1; at most 100 names
    std::int32_t selectedLevel = 1;       // chosen in the main menu; started by the start-level screen
    ParTimes parTimes;                    // read beside the game's own levels file; none for another file
    // Levels the game offers: those of the file, up to 100.
    int levelCount() const { return static_cast<int>(levelNames.size()); }

    bool operator==(const LevelsState&) const = default;
};

}  // namespace qm
