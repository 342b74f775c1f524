// Reading a level to play from its levels file, with the tile set it names, before the world takes it.
#include "game/levels/level_files.h"

#include "common/file_io.h"
#include "game/levels/level_loading.h"
#include "levelsfile/levels_reader.h"
#include "levelsfile/tile_set_name.h"
#include "platform/data_package.h"

namespace qm {

std::string levelsFilePath(const std::string& dataDir, const std::string& levelsFileName) {
    return levelsFileName.find('/') == std::string::npos ? findFileNoCase(dataDir, levelsFileName) : levelsFileName;
}

bool readLevelToPlay(const std::string& dataDir, const std::string& path, int k, const std::string& loadedTileSet,
                     LevelToPlay& out, std::string& error) {
    LevelToPlay read;
    if (!loadLevel(path, k, read.level, error)) return false;
    std::string why;
    if (!levelFitsWorld(read.level, why)) {
        error = path + ": level " + std::to_string(k) + ": " + why;
        return false;
    }
    if (read.level.tileSetFile != loadedTileSet) {
        // A tile set is a file of the data folder, named without any folder.
        if (!isTileSetFileName(read.level.tileSetFile)) {
            error = notATileSetFileNameMessage(path, k, read.level.tileSetFile);
            return false;
        }
        DataPackage package;
        if (!loadDataPackage(findFileNoCase(dataDir, read.level.tileSetFile), package, error)) return false;
        read.tiles = std::move(package.pictures);
    }
    out = std::move(read);
    return true;
}

}  // namespace qm
