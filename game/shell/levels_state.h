// The levels file as the game knows it: its directory, the level names and the level chosen to play.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "levelsfile/levels_model.h"

namespace qm {

inline constexpr int kMaxGameLevels = 100;  // the game keeps levels 1..100 of a levels file

struct LevelsState {
    std::string levelsFileName = "quillmoor.lev";
    Tlevels levelsIndex;                  // the header as read
    std::vector<std::string> levelNames;  // levelNames[0] is level 1; at most 100 names
    std::int32_t selectedLevel = 1;       // chosen in the main menu; started by the start-level screen
    // Levels the game offers: those of the file, up to 100.
    int levelCount() const { return static_cast<int>(levelNames.size()); }

    bool operator==(const LevelsState&) const = default;
};

}  // namespace qm
