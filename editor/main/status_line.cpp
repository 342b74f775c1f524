// The status line's texts, from the pointer, the current level and the palette choice.
#include "editor/main/status_line.h"

#include "common/file_io.h"
#include "editor/main/mouse_editing.h"
#include "levelsfile/tile_names.h"

namespace qm {

namespace {

std::string fileText(const EditorState& state) {
    std::string text;
    // A file never saved has no path and is named by its title: title "castle" with changes gives
    // "castle.lev (new, unsaved)".
    if (state.filePath.empty()) {
        text = escapeForMessage(state.fileTitle) + ".lev (new";
        text += state.hasUnsavedChanges() ? ", unsaved)" : ")";
        return text;
    }
    // Only the part after the last slash is shown; a path without a slash is shown whole.
    const std::size_t slash = state.filePath.find_last_of('/');
    text = escapeForMessage(slash == std::string::npos ? state.filePath : state.filePath.substr(slash + 1));
    if (state.hasUnsavedChanges()) text += " (unsaved)";
    return text;
}

}  // namespace

StatusLine statusLine(const EditorState& state) {
    StatusLine line;
    // With no file open, every text stays "".
    if (!state.fileOpen) return line;
    line.file = fileText(state);
    const LevelCanvasState& canvas = state.canvas;
    line.tile = std::string(toolName(state.tool)) + ": " + tileDescription(canvas.selectedCode());
    if (!state.hasCurrentLevel()) {
        line.level = "No level";
        return line;
    }
    const EditorLevel& level = state.store.level(state.currentLevel);
    line.level = "Level " + std::to_string(state.currentLevel) + " of " + std::to_string(state.store.levelCount()) +
                 " \"" + escapeForMessage(level.levelName) + "\": " + std::to_string(level.width) + " x " +
                 std::to_string(level.height) + " cells";
    // With the pointer outside the window, place stays "" while level, tile and file are still
    // set.
    if (!canvas.pointerInside) return line;
    // Pointer x left of kLevelViewWidth is over the level view; to its right it is looked up in
    // the palette, and a point on neither leaves place "".
    if (canvas.mouseX < kLevelViewWidth) {
        const CellPosition cell = targetCell(canvas);
        line.place = "Column " + std::to_string(cell.column) + ", row " + std::to_string(cell.row) + ": ";
        // Rows and columns count from 1; a target cell outside 1..width by 1..height, or a level
        // without a grid, reads "outside the level".
        if (level.hasGrid() && cell.row >= 1 && cell.row <= level.height && cell.column >= 1 &&
            cell.column <= level.width)
            line.place += tileDescription(level.cell(cell.row, cell.column).tile);
        else
            line.place += "outside the level";
    } else if (const std::optional<int> code = paletteCodeAt(canvas, canvas.mouseX, canvas.mouseY)) {
        line.place = "Palette: " + tileDescription(*code);
    }
    return line;
}

}  // namespace qm
