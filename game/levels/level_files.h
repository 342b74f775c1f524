// Reading a level to play from its levels file, with the tile set it names, before the world takes it.
#pragma once

#include <optional>
#include <string>

#include "levelsfile/levels_model.h"
#include "platform/picture_list.h"

namespace qm {

// The path of a levels file as the game names it: a bare name is a file of the data folder
// (found without regard to letter case); a name with a folder in it is used as it stands.
std::string levelsFilePath(const std::string& dataDir, const std::string& levelsFileName);

// A level read and checked, ready for the world.
struct LevelToPlay {
    LevelRecord level;
    // The pictures of the level's tile set; none when it is the tile set already loaded.
    std::optional<PictureList> tiles;
};

// Reads level k of the levels file at `path`, checks that the world can hold it, and reads the
// tile set it names from the data folder unless that is `loadedTileSet`. False with a message
// naming the file and the level when any of it fails.
bool readLevelToPlay(const std::string& dataDir, const std::string& path, int k, const std::string& loadedTileSet,
                     LevelToPlay& out, std::string& error);

}  // namespace qm
