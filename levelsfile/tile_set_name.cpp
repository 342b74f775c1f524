// The tile-set name rule: a bare file name, checked the same way by the game and the editor.
#include "levelsfile/tile_set_name.h"

#include "common/file_io.h"

namespace qm {

bool isTileSetFileName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name != "." && name != "..";
}

std::string notATileSetFileNameMessage(std::string_view levelsFile, int level, std::string_view name) {
    std::string message;
    if (!levelsFile.empty()) message.append(levelsFile).append(": ");
    return message + "level " + std::to_string(level) + ": the tile set \"" + escapeForMessage(name) +
           "\" is not a file name";
}

}  // namespace qm
