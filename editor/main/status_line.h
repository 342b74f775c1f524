// The status line under the canvas: where the pointer is and what lies there, the level shown, and what a press paints.
#pragma once

#include <string>

#include "editor/main/editor_state.h"

namespace qm {

struct StatusLine {
    std::string place;  // "Column 12, row 7: infotron (12)", "Palette: ball (20)", or "" away from both
    std::string level;  // "Level 2 of 5 "Castle": 40 x 40 cells"
    std::string tile;   // "Pencil: ball (20)": the tool and the code a press paints

    friend bool operator==(const StatusLine&, const StatusLine&) = default;
};

// The status line for the editor's state now; empty while no file is open. The cell is the one a
// press would paint, under the centre of the tile preview.
StatusLine statusLine(const EditorState& state);

}  // namespace qm
