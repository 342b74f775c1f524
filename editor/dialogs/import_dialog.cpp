// The import dialog's logic: the list of the source file's levels and the checks before a level is taken.
#include "editor/dialogs/import_dialog.h"

#include "editor/dialogs/dialog_text.h"
#include "editor/dialogs/levels_dialog.h"
#include "editor/main/data_files.h"
#include "editor/main/store_edits.h"
#include "levelsfile/tile_set_name.h"

namespace qm {

// Line i stands for source level i + 1, which import() relies on; each title keeps all 23 of its
// bytes, untrimmed.
void ImportDialog::show(const ClassicSource& source) {
    lines.clear();
    for (int n = 1; n <= kClassicLevels; ++n) lines.push_back(std::to_string(n) + " " + classicTitle(source, n));
    selectedLine = 0;
}

void ImportDialog::error(const std::string& text, MessageButton button) {
    services_.showMessage(MessageIcon::Error, text, button);
}

bool ImportDialog::import() {
    // The checks stop at the first failure, so at most one box shows, and nothing in the level
    // changes until all have passed.
    if (!isTileSetFileName(tileSet)) {
        error(notATileSetFileNameMessage(state_.filePath, state_.currentLevel, tileSet));
        return false;
    }
    if (findDataFile(state_.programFolder, tileSet).empty()) {
        error(LevelsDialog::kNoTileSet, MessageButton::Cancel);
        return false;
    }
    if (selectedLine < 0 || selectedLine >= kClassicLevels) {
        error("Choose the level to import in the list.");
        return false;
    }
    if (!fitsShortString(name)) {
        error(tooLongMessage("Name", name.size()));
        return false;
    }
    if (!fitsShortString(tileSet)) {
        error(tooLongMessage("Graphics file", tileSet.size()));
        return false;
    }
    sourceLevel_ = selectedLine + 1;
    LevelProperties properties = LevelProperties::of(state_.store.level(state_.currentLevel));
    properties.levelName = name;
    properties.tileSetFile = tileSet;
    // Only the name and tile set change; every other property is copied from the current level
    // through LevelProperties::of.
    setLevelProperties(state_, state_.currentLevel, properties, "import level");
    state_.dialogOk = true;
    return true;
}

}  // namespace qm
