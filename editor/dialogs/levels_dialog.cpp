// The levels dialog's logic: filling the list and the fields, storing the fields whole or not at all, moving and deleting levels.
#include "editor/dialogs/levels_dialog.h"

#include <optional>
#include <utility>

#include "editor/dialogs/dialog_text.h"
#include "editor/main/data_files.h"
#include "editor/main/store_edits.h"
#include "levelsfile/tile_set_name.h"

namespace qm {

namespace {

// Start positions are kept as pixel centres of 40-pixel cells.
constexpr int kCellSize = 40;
// The most infotrons a level can ask for: one in every cell of the largest grid.
constexpr int kMaxInfotrons = kMaxLevelSide * kMaxLevelSide;

// Pixel centre of a start cell and back; div rounds toward zero.
std::int32_t centreOf(int cell) { return cell * kCellSize + 20; }
// Widened to long long so subtracting 20 cannot overflow. Example: centre 100 gives (100 - 20) /
// 40 = 2 and centreOf(2) gives 100 back; a centre of 75 also gives 1, so an off-centre start shows
// as the cell it falls in.
long long cellOf(std::int32_t centre) { return (static_cast<long long>(centre) - 20) / kCellSize; }

}  // namespace

// dialogLevel_ is set first because fillFields reads it; the list's selection follows
// state_.currentLevel.
void LevelsDialog::show() {
    dialogLevel_ = state_.currentLevel;
    fillFields();
    fillList();
}

void LevelsDialog::fillFields() {
    // When dialogLevel_ is not a level slot, the fields keep their previous texts, the declared
    // defaults on first use.
    if (!LevelStore::isSlot(dialogLevel_)) return;
    const EditorLevel& level = state_.store.level(dialogLevel_);
    fields.name = level.levelName;
    fields.tileSet = level.tileSetFile;
    fields.width = std::to_string(level.width);
    fields.height = std::to_string(level.height);
    fields.startX = std::to_string(cellOf(level.startX));
    fields.startY = std::to_string(cellOf(level.startY));
    fields.infotrons = std::to_string(level.infotronsNeeded);
}

void LevelsDialog::fillList() {
    rows.clear();
    for (int i = 1; i <= state_.store.levelCount(); ++i)
        rows.push_back({std::to_string(i), state_.store.level(i).levelName});
    // Rows count from 0 and levels from 1; a current level past the last row, or level 0, leaves
    // no row selected.
    selectedRow = state_.currentLevel - 1;
    if (selectedRow >= int(rows.size())) selectedRow = -1;
}

void LevelsDialog::clickList(int row) {
    // Clicks below the last row change neither the selection nor the fields.
    if (row < 0 || row >= state_.store.levelCount()) return;
    selectedRow = row;
    dialogLevel_ = row + 1;
    fillFields();
}

bool LevelsDialog::tileSetUsable() {
    // A name the game would refuse gets the game's message; a file that is not there, the
    // dialog's own box.
    if (!isTileSetFileName(fields.tileSet)) {
        error(notATileSetFileNameMessage(state_.filePath, dialogLevel_, fields.tileSet));
        return false;
    }
    if (findDataFile(state_.programFolder, fields.tileSet).empty()) {
        error(kNoTileSet, MessageButton::Cancel);
        return false;
    }
    return true;
}

void LevelsDialog::error(const std::string& text, MessageButton button) {
    services_.showMessage(MessageIcon::Error, text, button);
}

void LevelsDialog::leaveTileSetField() {
    tileSetUsable();
}

bool LevelsDialog::storeFields() {
    if (!tileSetUsable()) return false;
    // Checked after the tile set, so a bad tile-set name is reported first even in a file with no
    // levels.
    if (dialogLevel_ < 1 || dialogLevel_ > state_.store.levelCount()) {
        error("This levels file has no level to store these properties in; add one with \"Add level\".");
        return false;
    }
    if (!fitsShortString(fields.name)) {
        error(tooLongMessage("Level name", fields.name.size()));
        return false;
    }
    if (!fitsShortString(fields.tileSet)) {
        error(tooLongMessage("Graphics file", fields.tileSet.size()));
        return false;
    }
    // Every number is checked before anything is stored.
    struct Number {
        // Each entry refers to its field's text and carries the range named in the message; value
        // is filled only once the text parses.
        const char* label;
        const std::string& text;
        int low, high;
        std::optional<int> value;
    };
    Number width{"Width:", fields.width, 1, kMaxLevelSide, {}};
    Number height{"Height:", fields.height, 1, kMaxLevelSide, {}};
    Number infotrons{"Number of infotrons:", fields.infotrons, 0, kMaxInfotrons, {}};
    for (Number* n : {&width, &height, &infotrons}) {
        n->value = wholeNumberIn(n->text, n->low, n->high);
        if (!n->value) {
            error(notANumberMessage(n->label, n->text, n->low, n->high));
            return false;
        }
    }
    // The start must be a cell of the level as it will be.
    Number startX{"Eddie start position X:", fields.startX, 1, *width.value, {}};
    // Example: height 22 with Y typed as 30 is refused with a message giving the range 1 to 22.
    Number startY{"Eddie start position Y:", fields.startY, 1, *height.value, {}};
    for (Number* n : {&startX, &startY}) {
        n->value = wholeNumberIn(n->text, n->low, n->high);
        if (!n->value) {
            error(notANumberMessage(n->label, n->text, n->low, n->high));
            return false;
        }
    }

    // Opened only after every check has passed, so a refused field leaves neither a group nor a
    // change behind.
    EditGroup group(state_, "level properties");
    // The editor follows the level whose properties were stored.
    state_.currentLevel = dialogLevel_;
    LevelProperties properties = LevelProperties::of(state_.store.level(state_.currentLevel));
    properties.levelName = fields.name;
    properties.tileSetFile = fields.tileSet;
    properties.width = *width.value;
    properties.height = *height.value;
    // Example: column 2 is stored as 2 * 40 + 20 = 100.
    properties.startX = centreOf(*startX.value);
    properties.startY = centreOf(*startY.value);
    properties.infotronsNeeded = *infotrons.value;
    setLevelProperties(state_, state_.currentLevel, properties, "level properties");
    fillList();
    return true;
}

void LevelsDialog::saveIt() {
    storeFields();
}

bool LevelsDialog::edit() {
    if (!storeFields()) return false;
    state_.dialogOk = true;
    // Loaded only when it differs from the tile set in use, and loadedTileSet changes only when
    // loading succeeds, so a failed load is tried again on the next Edit.
    if (state_.loadedTileSet != fields.tileSet && loadTileSetNamed(state_, services_, fields.tileSet))
        state_.loadedTileSet = fields.tileSet;
    return true;
}

void LevelsDialog::moveUp() {
    // Works on the selected row, not on the level in the fields; no selection gives 0, which is
    // refused below.
    dialogLevel_ = selectedRow + 1;
    if (dialogLevel_ < 2 || dialogLevel_ > state_.store.levelCount()) {
        error(std::string(kOnlyLevel) + "\nCannot move it up");
        return;
    }
    EditGroup group(state_, "move level");
    // Level n trades places with n - 1; the moved level then becomes current under its new number,
    // and the list and fields are refilled.
    exchangeLevels(state_, dialogLevel_ - 1, dialogLevel_, "move level");
    --dialogLevel_;
    state_.currentLevel = dialogLevel_;
    fillList();
    fillFields();
}

void LevelsDialog::moveDown() {
    dialogLevel_ = selectedRow + 1;
    // The last level, or no selection, cannot move down; with 5 levels, row 4 is level 5 and is
    // refused.
    if (dialogLevel_ < 1 || dialogLevel_ >= state_.store.levelCount()) {
        error(std::string(kOnlyLevel) + "\nCannot move it down");
        return;
    }
    EditGroup group(state_, "move level");
    exchangeLevels(state_, dialogLevel_, dialogLevel_ + 1, "move level");
    ++dialogLevel_;
    state_.currentLevel = dialogLevel_;
    fillList();
    fillFields();
}

void LevelsDialog::deleteLevel() {
    dialogLevel_ = selectedRow + 1;
    // Checked before the selection, so a one-level file gets this message even with no row
    // selected.
    if (state_.store.levelCount() < 2) {
        error(std::string(kOnlyLevel) +
              "\nCannot delete it, becose it dosent make sense a levels file widthouth levels");
        return;
    }
    // Without a selected row there is nothing to delete.
    if (dialogLevel_ < 1 || dialogLevel_ > state_.store.levelCount()) return;
    EditGroup group(state_, "delete level");
    state_.currentLevel = dialogLevel_;
    removeLevel(state_, state_.currentLevel, "delete level");
    // Deleting the last level makes the new last one current; deleting level 5 of 5 makes level 4
    // current.
    if (state_.store.levelCount() < state_.currentLevel) state_.currentLevel = state_.store.levelCount();
    dialogLevel_ = state_.currentLevel;
    fillList();
    fillFields();
}

}  // namespace qm
