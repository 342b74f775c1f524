// The status line under the canvas: where the pointer is and what lies there, the level shown, and what a press paints.
#pragma once

#include <string>

#include "editor/main/editor_state.h"

namespace qm {

struct StatusLine {
    std::string place;  // "Column 12, row 7: infotron (12)", "Palette: ball (20)", or "" away from both
    std::string level;  // "Level 2 of 5 "Castle": 40 x 40 cells"
    std::string tile;   // "Pencil: ball (20)": the tool and the code a press paints
    // The open file's name, "castle.lev", followed by " (unsaved)" while it has changes that are
    // not on disk; a file never saved is named by the name it will be proposed under, with " (new)".
    std::string file;

    friend bool operator==(const StatusLine&, const StatusLine&) = default;
};

// The status line for the editor's state now; empty while no file is open. The cell is the one a
// press would paint, under the centre of the tile preview.
StatusLine statusLine(const EditorState& state);

}  // namespace qm
