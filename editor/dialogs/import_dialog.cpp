// The import dialog's logic: the list of the source file's levels and the checks before a level is taken.
#include "editor/dialogs/import_dialog.h"

#include "editor/dialogs/dialog_text.h"
#include "editor/dialogs/levels_dialog.h"
#include "editor/main/data_files.h"

namespace qm {

void ImportDialog::show(const ClassicSource& source) {
    lines.clear();
    for (int n = 1; n <= kClassicLevels; ++n) lines.push_back(std::to_string(n) + " " + classicTitle(source, n));
    selectedLine = 0;
}

void ImportDialog::error(const std::string& text, MessageButton button) {
    services_.showMessage(MessageIcon::Error, text, button);
}

bool ImportDialog::import() {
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
    EditorLevel& level = state_.store.level(state_.currentLevel);
    level.levelName = name;
    level.tileSetFile = tileSet;
    state_.dialogOk = true;
    return true;
}

}  // namespace qm
