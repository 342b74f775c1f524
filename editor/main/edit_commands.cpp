// The editor's Edit menu: undo and redo of the open file's changes.
#include "editor/main/editor_form.h"
#include "editor/main/store_edits.h"

namespace qm {

void EditorForm::undoCommand() {
    if (!state_.fileOpen) return;
    // An open stroke is closed into the history first, so undo acts on it too and not on the step
    // before it.
    finishStroke(state_);
    if (!state_.history.canUndo()) return;
    showUndoneView(state_.history.undo(state_.store));
}

void EditorForm::redoCommand() {
    if (!state_.fileOpen) return;
    finishStroke(state_);
    if (!state_.history.canRedo()) return;
    showUndoneView(state_.history.redo(state_.store));
}

std::string EditorForm::undoText() const {
    // While a stroke is still open, its name is offered even though it is not yet a step.
    if (state_.stroke.open()) return "Undo " + state_.stroke.name;
    return canUndo() ? "Undo " + state_.history.undoName() : "Undo";
}

std::string EditorForm::redoText() const {
    return canRedo() ? "Redo " + state_.history.redoName() : "Redo";
}

void EditorForm::showUndoneView(const EditView& view) {
    state_.previousLevel = view.previousLevel;
    showLevel(view.currentLevel);
    services_.levelsChanged();
}

void EditorForm::showLevel(int k) {
    // currentLevel is set even when no such level exists, and then nothing is drawn.
    state_.currentLevel = k;
    if (!state_.hasCurrentLevel()) return;
    const std::string tileSet = state_.store.level(k).tileSetFile;
    // The loaded name is recorded only when the load succeeds, so a failed tile set is tried again
    // the next time the level is shown.
    if (state_.loadedTileSet != tileSet && loadTileSetNamed(state_, services_, tileSet)) state_.loadedTileSet = tileSet;
    showCanvas();
}

}  // namespace qm
