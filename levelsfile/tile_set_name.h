// The rule for the tile set a level names, shared by the game and the editor, and the message both give when it is broken.
#pragma once

#include <string>
#include <string_view>

namespace qm {

// A level names its tile set by a bare file name, which the programs look up in their data
// folder: not empty, no folder in it ('/' or '\'), and neither "." nor "..".
bool isTileSetFileName(std::string_view name);

// Why level `level` of the levels file `levelsFile` cannot be used with the tile set it names:
// "<levelsFile>: level <level>: the tile set "<name>" is not a file name", the name escaped for a
// message. With no levels file (one not yet saved) the message starts at "level".
std::string notATileSetFileNameMessage(std::string_view levelsFile, int level, std::string_view name);

}  // namespace qm
