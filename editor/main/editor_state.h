// The editor's state: the open file's store, the level shown, the view and palette, and the steps the commands share.
#pragma once

#include <optional>
#include <string>

#include "editor/main/area_tools.h"
#include "editor/main/cell_area.h"
#include "editor/main/edit_history.h"
#include "editor/main/editor_services.h"
#include "editor/main/level_canvas.h"
#include "editor/main/level_store.h"
#include "levelsfile/levels_model.h"
#include "platform/picture_list.h"

namespace qm {

struct EditorState {
    std::string programFolder;  // folder of the data files (the program's own, or its installed data), ending with '/'
    bool fileOpen = false;
    std::string filePath;   // empty while the file has not been saved or opened from disk
    std::string fileTitle;  // the name typed in the Create-new dialog
    int currentLevel = 0;   // the level shown on the canvas, from 1
    int previousLevel = 0;  // where a withdrawn level goes back to
    std::string loadedTileSet;
    bool dialogOk = false;
    LevelCanvasState canvas;
    LevelStore store;
    PictureList tiles;      // the tile set last loaded (patratele)
    PictureList interface;  // "editor.dxg" (meniulist)
    std::vector<Color> tileColours;  // the colour of each tile of `tiles` in the overview

    // Every change made to the store since the file was opened or created, to undo and redo.
    EditHistory history;
    // A stroke of the mouse being painted: the grid of its level as it was when it began, to
    // become one step of the history when the buttons are released.
    struct Stroke {
        int level = 0;  // 0: no stroke
        std::string name;
        std::vector<LevelCell> before;
        EditView view;
        bool open() const { return level != 0; }
    } stroke;

    // The cells selected in a level (by the selection tool, or to show a warning's cell); drawn
    // while that level is on the canvas.
    struct Selection {
        int level = 0;
        CellArea area;
    };
    std::optional<Selection> selection;
    // The canvas draws a line between every two cells.
    bool gridLines = false;
    // What a press on the level does: the pencil paints as the mouse moves; the other tools work
    // on an area.
    AreaTool tool = AreaTool::Pencil;

    // The current level is one of the file's levels; otherwise the canvas is empty and nothing
    // is painted (a file without levels, or its only level deleted).
    bool hasCurrentLevel() const { return currentLevel >= 1 && currentLevel <= store.levelCount(); }
    EditView view() const { return {currentLevel, previousLevel}; }
    // The store is not what the file on disk holds: the history is away from the saved state,
    // or a stroke is being painted.
    bool hasUnsavedChanges() const { return fileOpen && (!history.atSavedState() || stroke.open()); }
    // The file on disk holds the store: the history's state now is the saved one.
    void markSaved() { history.markSaved(); }
};

inline constexpr const char* kStoreFullMessage =
    "This levels file already holds 200 levels, the most the editor can hold.";

// Appends a new level ("Untitled", "computer.dxg", 40 x 40 of code 16) and makes it current,
// remembering the level shown before. With 200 levels in the store it changes nothing and
// returns false.
bool addLevel(EditorState& state);

// Removes the current level, the later ones moving up, and goes back to the remembered level.
// Both are steps of the undo history, or parts of the command's step that calls them.
void withdrawCurrentLevel(EditorState& state);

// Clears the file title and path, the view, the palette choice, the held buttons and the level
// numbers; the store and the loaded tile set stay.
void resetEditingState(EditorState& state);

}  // namespace qm

namespace qm {

// Loads the tile set that the current level or a dialog names (see findDataFile) into
// state.tiles; on failure shows an error box and keeps the tile set that was loaded. A name that
// is not a bare file name gets the game's message for the current level of the open file.
bool loadTileSetNamed(EditorState& state, EditorServices& services, const std::string& name);

}  // namespace qm
