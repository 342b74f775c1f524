// Where the editor finds the data files a level names, and loading a tile set from one.
#pragma once

#include <string>

#include "platform/picture_list.h"

namespace qm {

// A tile set offers the backdrop, the level's codes and the palette's codes 12 to 71.
inline constexpr int kMinTileSetPictures = 72;

// The file a data file name stands for, or "" when there is none. Levels name their tile sets by
// bare file names (isTileSetFileName), as the game requires, so any other name stands for no
// file. The name is looked up in the program's folder first, letter case aside, so the stock
// tile sets are found whatever folder the editor was started from; then as typed, in the working
// directory.
std::string findDataFile(const std::string& programFolder, const std::string& name);

// Loads the pictures of a tile set. Fails, naming the file, when it cannot be read, is not a data
// package or holds fewer than kMinTileSetPictures pictures; `out` is then untouched.
bool loadTileSet(const std::string& path, PictureList& out, std::string& error);

}  // namespace qm
