// The import dialog's logic (TForm2): the source file's level list, the new level's name and tile set.
#pragma once

#include <string>
#include <vector>

#include "editor/dialogs/classic_source.h"
#include "editor/main/editor_services.h"
#include "editor/main/editor_state.h"

namespace qm {

// The window shows `lines` and `selectedLine` and the two fields; before "Import" it puts the
// typed texts and the selected line (-1: none) back here.
class ImportDialog {
public:
    ImportDialog(EditorState& state, EditorServices& services) : state_(state), services_(services) {}

    // The fields keep their texts from one use to the next.
    std::string name = "Untitled";
    std::string tileSet = "Computer.dxg";
    std::vector<std::string> lines;
    int selectedLine = -1;
    int sourceLevel() const { return sourceLevel_; }

    // On showing: one line per source level, "n title", and the first line selected.
    void show(const ClassicSource& source);
    // "Import": checks the tile set, the chosen level and the name, then names the current level
    // and confirms; returns true when the dialog closes. The playfield is translated by the
    // command once the dialog has closed.
    bool import();

private:
    void error(const std::string& text, MessageButton button = MessageButton::Ok);

    EditorState& state_;
    EditorServices& services_;
    int sourceLevel_ = 0;
};

}  // namespace qm
