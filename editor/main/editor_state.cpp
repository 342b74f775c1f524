// The steps the editor's commands and dialogs share: adding, withdrawing a level and resetting the editing state.
#include "editor/main/editor_state.h"

#include "common/file_io.h"
#include "editor/main/data_files.h"
#include "editor/main/overview.h"
#include "editor/main/store_edits.h"
#include "levelsfile/tile_set_name.h"

namespace qm {

bool addLevel(EditorState& state) {
    // A full store returns here, before the edit group opens or anything changes, so the caller
    // can show kStoreFullMessage.
    if (state.store.levelCount() >= LevelStore::kCapacity) return false;
    EditGroup group(state, "add level");
    // The count grows first, so the new level's number is the new count: with 5 levels,
    // currentLevel becomes 6, and previousLevel keeps the level shown before it for
    // withdrawCurrentLevel.
    ++state.store.header.levelCount;
    state.previousLevel = state.currentLevel;
    state.currentLevel = state.store.levelCount();
    EditorLevel& level = state.store.level(state.currentLevel);
    level.makeNew();
    // Recorded after makeNew, so the history holds the level as it was created.
    state.history.recordInsertion(state.currentLevel, level);
    return true;
}

void withdrawCurrentLevel(EditorState& state) {
    EditGroup group(state, "delete level");
    // Without a current level there is nothing to take out; only the view goes back.
    if (state.hasCurrentLevel()) removeLevel(state, state.currentLevel, "delete level");
    // When there is no current level, nothing is removed but the view still moves back to
    // previousLevel.
    state.currentLevel = state.previousLevel;
}

void resetEditingState(EditorState& state) {
    state.fileTitle.clear();
    state.canvas.paletteScroll = 0;
    state.canvas.paletteRow = 0;
    state.canvas.paletteCol = 0;
    state.canvas.leftHeld = false;
    state.canvas.rightHeld = false;
    state.filePath.clear();
    state.previousLevel = 0;
    state.currentLevel = 0;
    state.canvas.scrollX = 0;
    state.canvas.scrollY = 0;
}

bool loadTileSetNamed(EditorState& state, EditorServices& services, const std::string& name) {
    // The name is checked before any search, so a name that is not a bare file name never reaches
    // findDataFile.
    if (!isTileSetFileName(name)) {
        services.showMessage(MessageIcon::Error, notATileSetFileNameMessage(state.filePath, state.currentLevel, name),
                             MessageButton::Ok);
        return false;
    }
    const std::string path = findDataFile(state.programFolder, name);
    std::string error;
    // An empty path means findDataFile found the name in neither folder that the message names.
    if (path.empty()) {
        error = "there is no file \"" + escapeForMessage(name) + "\" in " + state.programFolder +
                " or the working folder";
    } else if (loadTileSet(path, state.tiles, error)) {
        // The colours are worked out again only on success, so on failure state.tiles and
        // state.tileColours both stay as they were and still agree.
        state.tileColours = tileColours(state.tiles);
        return true;
    }
    services.showMessage(MessageIcon::Error, "The tile set could not be loaded: " + error, MessageButton::Ok);
    return false;
}

}  // namespace qm
