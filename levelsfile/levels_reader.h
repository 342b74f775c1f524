// Reading levels files: every count, offset, length and size is checked before it is used.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "levelsfile/levels_model.h"

namespace qm {

// The read* functions take the file's bytes; on failure they return false, leave `out`
// untouched and set `error` to what is wrong (level, field, offset). The caller adds the
// file name. The load* functions read the file from disk (at most kMaxLevelsFileBytes)
// and put the file name in front of every error.

// Header and levels 1..levelCount (the editor, the tools).
bool readLevelsFile(std::span<const std::uint8_t> bytes, LevelsFile& out, std::string& error);
bool loadLevelsFile(const std::string& path, LevelsFile& out, std::string& error);

// Header and level names; every level record is checked to lie whole inside the file (the game
// at start-up).
bool readLevelsDirectory(std::span<const std::uint8_t> bytes, LevelsDirectory& out, std::string& error);
bool loadLevelsDirectory(const std::string& path, LevelsDirectory& out, std::string& error);

// Level k (1..levelCount) alone (the game, when a level starts).
bool readLevel(std::span<const std::uint8_t> bytes, int k, LevelRecord& out, std::string& error);
bool loadLevel(const std::string& path, int k, LevelRecord& out, std::string& error);

}  // namespace qm
