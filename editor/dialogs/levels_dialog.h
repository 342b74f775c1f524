// The levels dialog's logic (Tnewlevel): the list of levels, one level's properties, and moving and deleting levels.
#pragma once

#include <string>
#include <vector>

#include "editor/main/editor_services.h"
#include "editor/main/editor_state.h"

namespace qm {

// The texts of the property fields, as typed.
struct LevelFields {
    std::string name;       // namel
    std::string tileSet;    // dxgl
    std::string width;      // nrxl
    std::string height;     // nryl
    std::string infotrons;  // nril
    std::string startX;     // sxl: the start cell's column, from 1
    std::string startY;     // syl: its row

    friend bool operator==(const LevelFields&, const LevelFields&) = default;
};

struct LevelListRow {
    std::string number;
    std::string name;
    friend bool operator==(const LevelListRow&, const LevelListRow&) = default;
};

// The window shows `fields`, `rows` and `selectedRow`; before a button's call it puts the typed
// texts in `fields` and the selected row in `selectedRow` (-1: none), and after it shows them again.
class LevelsDialog {
public:
    static constexpr const char* kNoTileSet = "The dxg graphics file you choosed dose'nt exist!";
    static constexpr const char* kOnlyLevel = "This is the only level in the levels file.";

    LevelsDialog(EditorState& state, EditorServices& services) : state_(state), services_(services) {}

    LevelFields fields{"", "computer.dxg", "40", "40", "0", "2", "2"};
    std::vector<LevelListRow> rows;
    int selectedRow = -1;
    int dialogLevel() const { return dialogLevel_; }

    // Each time the dialog opens: the current level's properties and the list with its row selected.
    void show();
    // A click on the list: the fields show that row's level.
    void clickList(int row);
    // The tile-set field lost the focus: says so when the name is not a bare file name or no such
    // file exists.
    void leaveTileSetField();
    // "Save it": stores the fields in the level shown; the dialog stays open.
    void saveIt();
    // "Edit": stores the fields, confirms and loads the tile set when it is another one; returns
    // true when the dialog closes.
    bool edit();
    void moveUp();
    void moveDown();
    void deleteLevel();

private:
    void fillFields();
    void fillList();
    // Checks every field, then stores them all in level dialogLevel; stores nothing and names the
    // field that is wrong when one is.
    bool storeFields();
    // The tile-set field names a file that can be used; otherwise says why.
    bool tileSetUsable();
    void error(const std::string& text, MessageButton button = MessageButton::Ok);

    EditorState& state_;
    EditorServices& services_;
    int dialogLevel_ = 0;
};

}  // namespace qm
