// Finding a data file by the name a level gives, and loading a tile set with its pictures checked.
#include "editor/main/data_files.h"

#include <utility>

#include "common/file_io.h"
#include "levelsfile/tile_set_name.h"
#include "platform/data_package.h"

namespace qm {

std::string findDataFile(const std::string& programFolder, const std::string& name) {
    if (!isTileSetFileName(name)) return "";
    const std::string inProgramFolder = findFileNoCase(programFolder, name);
    if (fileReadable(inProgramFolder)) return inProgramFolder;
    return fileReadable(name) ? name : "";
}

bool loadTileSet(const std::string& path, PictureList& out, std::string& error) {
    DataPackage package;
    if (!loadDataPackage(path, package, error)) return false;
    if (package.pictures.count() < kMinTileSetPictures) {
        error = path + ": it holds " + std::to_string(package.pictures.count()) +
                " pictures, and a tile set needs at least " + std::to_string(kMinTileSetPictures);
        return false;
    }
    out = std::move(package.pictures);
    return true;
}

}  // namespace qm
