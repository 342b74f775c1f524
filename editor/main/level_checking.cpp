// The level check in the editor: looking the tile sets up where the game does, and checking the store's levels.
#include "editor/main/level_checking.h"

#include "common/file_io.h"
#include "platform/data_package.h"
#include "levelsfile/tile_set_name.h"

namespace qm {

// Every name is looked up at most once: a failed lookup is kept along with its problem, so a
// missing tile set is not searched for again. The folder is not part of the key, so the first
// folder used for a name stays in force.
const TileSetDrawing& TileSetLookup::drawing(const std::string& programFolder, const std::string& name) {
    if (auto it = found_.find(name); it != found_.end()) return it->second;
    TileSetDrawing drawing;
    const std::string path = findFileNoCase(programFolder, name);
    DataPackage package;
    // The checks run in order, and each later one runs only when the earlier ones pass. On a
    // failed load, `found` stays false.
    if (!isTileSetFileName(name)) {
        drawing.problem = "it is not a bare file name, and the game looks tile sets up by file name";
    } else if (!fileReadable(path)) {
        drawing.problem = "there is no such file in the game's data folder " + programFolder;
    } else if (loadDataPackage(path, package, drawing.problem)) {
        drawing.found = true;
        // One pattern count per picture, in the package's order, so an index here is a picture
        // index.
        for (const PictureItem& item : package.pictures.items) drawing.patterns.push_back(item.patternCount());
    }
    return found_.emplace(name, std::move(drawing)).first->second;
}

std::vector<CheckedWarning> checkStoreLevels(EditorState& state, TileSetLookup& lookup, int first, int last) {
    std::vector<CheckedWarning> out;
    // Stops at the store's count even when `last` is larger: with first 3, last 500 and 10 levels,
    // levels 3 to 10 are checked.
    for (int k = first; k <= last && k <= state.store.levelCount(); ++k) {
        // Uses the changeable overload, which gives a never-used slot its grid; that is why
        // `state` is not const.
        const LevelRecord record = state.store.level(k).toRecord();
        for (LevelWarning& w : checkLevel(record, lookup.drawing(state.programFolder, record.tileSetFile)))
            out.push_back({k, std::move(w)});
    }
    return out;
}

}  // namespace qm
