// The level check's commands: on demand for the level shown, before each save for every level, and a warning's cell shown on the canvas.
#include "common/file_io.h"
#include "editor/main/editor_form.h"

namespace qm {

namespace {

// Gives the level's number and its name, escaped for the message, in quotes.
std::string levelText(const EditorState& state, int k) {
    return "Level " + std::to_string(k) + " \"" + escapeForMessage(state.store.level(k).levelName) + "\"";
}

}  // namespace

// Checks only the shown level, passed as both ends of the range. An open file with no level gets a
// message instead.
void EditorForm::checkLevelCommand() {
    if (!state_.fileOpen) {
        fail(kNoFileToEdit);
        return;
    }
    if (!state_.hasCurrentLevel()) {
        fail("This levels file has no level to check; add one with \"Add level\".");
        return;
    }
    std::vector<CheckedWarning> warnings =
        checkStoreLevels(state_, tileSets_, state_.currentLevel, state_.currentLevel);
    const std::string level = levelText(state_, state_.currentLevel);
    // For example, three warnings give "Level 2 "name": 3 warnings. Click one to see its cell."
    const std::string heading =
        warnings.empty() ? level + ": the check finds nothing to warn about."
                         : level + ": " + std::to_string(warnings.size()) +
                               (warnings.size() == 1 ? " warning" : " warnings") + ". Click one to see its cell.";
    reportWarnings(heading, std::move(warnings), false);
}

void EditorForm::reportWarnings(const std::string& heading, std::vector<CheckedWarning> warnings, bool allLevels) {
    // Keeps the warnings so that the line clicked, by its index, finds the same warning in
    // showWarning.
    warnings_ = std::move(warnings);
    std::vector<std::string> lines;
    for (const CheckedWarning& w : warnings_)
        lines.push_back(allLevels ? levelText(state_, w.level) + ": " + w.warning.text : w.warning.text);
    services_.showLevelCheck(heading, lines);
}

void EditorForm::showWarning(int index) {
    // A click after the file closed, or with a stale index, does nothing.
    if (!state_.fileOpen || index < 0 || index >= int(warnings_.size())) return;
    const CheckedWarning& w = warnings_[std::size_t(index)];
    // The store can have lost levels since the check, so a warning's level is checked again before
    // it is shown.
    if (w.level < 1 || w.level > state_.store.levelCount()) return;
    if (w.level != state_.currentLevel) {
        // The level left behind is recorded before the switch.
        state_.previousLevel = state_.currentLevel;
        showLevel(w.level);
    }
    const EditorLevel& level = state_.store.level(w.level);
    const int row = w.warning.row, column = w.warning.column;
    // A warning with no cell inside the level still switches to its level, but selects nothing and
    // leaves the view where it is.
    if (row >= 1 && row <= level.height && column >= 1 && column <= level.width) {
        state_.selection = EditorState::Selection{w.level, CellArea{row, column, row, column}};
        centreViewOn(state_.canvas, level, row, column);
    }
}

}  // namespace qm
