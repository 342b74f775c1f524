// The editor's menu commands: new, open, save, close, adding and deleting levels, the dialogs and the import.
#include "editor/main/editor_form.h"
#include "editor/main/store_edits.h"

#include "levelsfile/levels_reader.h"
#include "levelsfile/levels_writer.h"

namespace qm {

namespace {

FileDialogRequest openLevelsDialog() {
    // The filter is pairs of description and pattern separated by '|'; the last flag is true for
    // both open dialogs and false for the save dialog.
    return {"Open levels file", "Levels data file|*.lev|Single level file|*.qol|All files|*.*", "lev", "", true};
}

FileDialogRequest saveLevelsDialog(const std::string& fileTitle) {
    // The suggested name is the Create-new title plus ".lev"; resetEditingState clears the title
    // and openFile does not set it, so for a file opened from disk the suggestion is just ".lev".
    return {"Save levels file", "Quillmoor levels files|*.lev|Single level file|*.qol|All files|*.*", "lev",
            fileTitle + ".lev", false};
}

FileDialogRequest openClassicDialog() {
    return {"Import level from classic levels file",
            "Classic levels file|*.dat|Others data file|*.d*|All files|*.*", "dat", "Levels.dat", true};
}

}  // namespace

void EditorForm::showLevelsDialog(bool modal) {
    levelsDialog_.show();
    services_.showLevelsDialog(modal);
}

void EditorForm::fail(const std::string& text) {
    services_.showMessage(MessageIcon::Error, text, MessageButton::Ok);
}

bool EditorForm::confirmDiscard() {
    // Returns true when the caller may drop the store.
    if (!state_.hasUnsavedChanges()) return true;
    switch (services_.askToSaveChanges(kSaveChangesQuestion)) {
    case SaveChoice::Discard: return true;
    case SaveChoice::Cancel: return false;
    // The save can be cancelled in its dialog or fail to write; either way the changes stay
    // unsaved, so false comes back and new, open, close or exit stop.
    case SaveChoice::Save: saveCommand(); return !state_.hasUnsavedChanges();
    }
    // Reached only for a SaveChoice outside the three cases above.
    return false;
}

bool EditorForm::queryClose() {
    return confirmDiscard();
}

void EditorForm::exitCommand() {
    if (confirmDiscard()) services_.closeWindow();
}

void EditorForm::showCanvas() {
    if (!timerEnabled_) setTimer(true);
    setPointerHidden(true);
}

void EditorForm::acceptFirstLevel() {
    // Only the tile set is loaded here; loadedTileSet is left as it was.
    if (state_.hasCurrentLevel()) loadTileSetNamed(state_, services_, state_.store.level(state_.currentLevel).tileSetFile);
    showCanvas();
}

bool EditorForm::levelsDialogEdit() {
    if (!levelsDialog_.edit()) return false;
    showCanvas();
    return true;
}

void EditorForm::newCommand() {
    if (!confirmDiscard()) return;
    setFileClosed();
    resetEditingState(state_);
    // A cancelled Create-new dialog leaves the file closed after the reset.
    if (!services_.showCreateNewDialog()) return;
    state_.fileOpen = true;
    // The new file without levels is what there is to lose; its first level is a change.
    state_.history.clear();
    state_.markSaved();
    state_.dialogOk = false;
    // With currentLevel 1 before addLevel, previousLevel becomes 1 too; if the dialog is
    // cancelled, the view goes back to level 1, which no longer exists, so hasCurrentLevel is
    // false.
    state_.currentLevel = 1;
    {
        // The group takes in the add and, on cancel, its withdrawal, so they are parts of one
        // command's step.
        EditGroup group(state_, "add level");
        addLevel(state_);
        showLevelsDialog(true);
        // dialogOk is cleared above and set only when the levels dialog is accepted; on cancel the
        // file stays open with no level.
        if (!state_.dialogOk) withdrawCurrentLevel(state_);
    }
    if (state_.dialogOk) acceptFirstLevel();
}

bool EditorForm::readIntoStore(const std::string& path) {
    LevelsFile file;
    std::string error;
    if (!loadLevelsFile(path, file, error) || !state_.store.takeFile(file, error)) {
        // rfind(path, 0) == 0 tests whether the error already begins with the path, so the path is
        // never put in front twice.
        if (error.rfind(path, 0) != 0) error = path + ": " + error;
        fail("The levels file could not be opened: " + error);
        return false;
    }
    return true;
}

void EditorForm::reloadRecentFiles() {
    recent_.set(services_.loadRecentFiles());
}

// The list is read afresh before each change, so that another editor's files, added since this
// one read it, stay in it.
void EditorForm::rememberFile(const std::string& path) {
    // Reloaded before the add, so the add and the save work on the list as it now stands.
    reloadRecentFiles();
    recent_.add(path);
    services_.saveRecentFiles(recent_.paths());
}

void EditorForm::openRecentCommand(std::size_t index) {
    // The index is checked first, so an out-of-range index does nothing, not even ask about
    // unsaved changes.
    if (index >= recent_.paths().size() || !confirmDiscard()) return;
    const std::string path = recent_.paths()[index];
    setFileClosed();
    resetEditingState(state_);
    openFile(path);
    // openFile leaves fileOpen false when the file could not be read, so the path is taken out of
    // the recent list, which is read afresh first as in rememberFile.
    if (!state_.fileOpen) {
        reloadRecentFiles();
        recent_.remove(path);
        services_.saveRecentFiles(recent_.paths());
    }
}

void EditorForm::clearRecentFilesCommand() {
    recent_.clear();
    services_.saveRecentFiles(recent_.paths());
}

void EditorForm::openFile(const std::string& path) {
    // On a failed read the state stays as the caller reset it: no file open.
    if (!readIntoStore(path)) return;
    rememberFile(path);
    state_.filePath = path;
    state_.fileOpen = true;
    state_.history.clear();
    state_.markSaved();
    state_.dialogOk = false;
    // Both level numbers start at 1, so the levels dialog opens on the first level; for a file
    // with no levels, hasCurrentLevel is false.
    state_.previousLevel = 1;
    state_.currentLevel = 1;
    showLevelsDialog(true);
    if (state_.dialogOk) acceptFirstLevel();
}

void EditorForm::openCommand() {
    if (!confirmDiscard()) return;
    setFileClosed();
    resetEditingState(state_);
    const std::optional<std::string> path = services_.chooseFileToOpen(openLevelsDialog());
    if (!path) return;
    openFile(*path);
}

bool EditorForm::writeStore(const std::string& path) {
    // A stroke still being painted is saved with the rest, and is a step before the saved state.
    finishStroke(state_);
    // Every level is checked before the save; the warnings never stop it.
    std::vector<CheckedWarning> warnings = checkStoreLevels(state_, tileSets_, 1, state_.store.levelCount());
    // Taken after finishStroke, so the painted stroke is in the file.
    const LevelsFile file = state_.store.toFile();
    std::string error, warning;
    const bool saved = saveLevelsFile(path, file, error, &warning);
    if (!saved) fail("The levels file was not saved: " + error);
    // The writer's warning is shown only when the save succeeded.
    if (saved && !warning.empty()) services_.showMessage(MessageIcon::Information, warning, MessageButton::Ok);
    // The check's warnings are reported whether the save succeeded or not, and the text says
    // which.
    if (!warnings.empty())
        reportWarnings(std::string(saved ? "The levels file was saved" : "The levels file was not saved") +
                           "; the level check warns about its levels. Click a warning to see its cell.",
                       std::move(warnings), true);
    // On failure the path, the saved mark and the recent list stay as they were, so the changes
    // still count as unsaved.
    if (!saved) return false;
    // The directory now holds the positions the levels were written at.
    state_.store.header.levelOffsets = packedLevelOffsets(file);
    state_.filePath = path;
    state_.markSaved();
    rememberFile(path);
    return true;
}

void EditorForm::saveWithDialog() {
    const std::optional<std::string> path = services_.chooseFileToSave(saveLevelsDialog(state_.fileTitle));
    if (path) writeStore(*path);
}

void EditorForm::saveCommand() {
    if (!state_.fileOpen) {
        services_.showMessage(MessageIcon::Error, kNoFileOpen, MessageButton::Cancel);
        return;
    }
    // A new file has no path yet, so its first save asks for one.
    if (!state_.filePath.empty())
        writeStore(state_.filePath);
    else
        saveWithDialog();
}

void EditorForm::saveAsCommand() {
    if (!state_.fileOpen) {
        services_.showMessage(MessageIcon::Error, kNoFileOpen, MessageButton::Cancel);
        return;
    }
    saveWithDialog();
}

void EditorForm::closeCommand() {
    if (!confirmDiscard()) return;
    // The timer stops before the canvas is cleared, so no frame draws over the blank canvas.
    setTimer(false);
    setFileClosed();
    // The canvas is empty at once; no frame comes to show it while the timer is stopped.
    surface_.fill(0);
    drawnKey_ = FrameKey{};
    drawnCells_.clear();
    services_.canvasChanged();
    // The levels dialog works on the open file; it goes with it.
    services_.hideLevelsDialog();
}

void EditorForm::addLevelCommand() {
    if (!state_.fileOpen) {
        fail(kNoFileToAdd);
        return;
    }
    // The group is opened before addLevel, so the add, the levels dialog's changes and a
    // withdrawal on cancel all fall within it.
    EditGroup group(state_, "add level");
    if (!addLevel(state_)) {
        fail(kStoreFullMessage);
        return;
    }
    state_.dialogOk = false;
    showLevelsDialog(true);
    if (!state_.dialogOk) {
        withdrawCurrentLevel(state_);
        return;
    }
    const std::string& tileSet = state_.store.level(state_.currentLevel).tileSetFile;
    // The tile set is loaded only when the new level names a different one; loadedTileSet changes
    // only on success, so a failed name is tried again next time.
    if (state_.loadedTileSet != tileSet && loadTileSetNamed(state_, services_, tileSet))
        state_.loadedTileSet = tileSet;
    showCanvas();
}

void EditorForm::deleteLevelCommand() {
    if (!state_.fileOpen) {
        fail(kNoFileToDelete);
        return;
    }
    // Without this check, withdrawCurrentLevel would still move the view back to previousLevel.
    if (!state_.hasCurrentLevel()) return;  // nothing to delete: the file holds no level
    withdrawCurrentLevel(state_);
    // A levels dialog left open beside the canvas lists the level no longer.
    services_.levelsChanged();
}

void EditorForm::editLevelsCommand() {
    if (state_.fileOpen)
        showLevelsDialog(false);
    else
        fail(kNoFileToEdit);
}

void EditorForm::aboutCommand() {
    services_.showAboutBox();
}

void EditorForm::importFromOtherLevFile() {
    services_.showMessage(MessageIcon::Information, kNotYetAvailable, MessageButton::Ok);
}

void EditorForm::importFromClassic() {
    if (!state_.fileOpen) {
        fail(kNoFileToAdd);
        return;
    }
    // Capacity is checked before the file dialog, so nobody picks a file whose level could not be
    // added; this is also why addLevel's result is not checked below.
    if (state_.store.levelCount() >= LevelStore::kCapacity) {
        fail(kStoreFullMessage);
        return;
    }
    const std::optional<std::string> path = services_.chooseFileToOpen(openClassicDialog());
    if (!path) return;
    ClassicSource source;
    std::string error;
    if (!loadClassicSource(*path, source, error)) {
        fail("The classic levels file could not be read: " + error);
        return;
    }
    // Kept in a member because the import dialog and the lambda below read it after this local
    // copy is gone.
    classicBuffer_ = std::move(source);
    EditGroup group(state_, "import level");
    addLevel(state_);
    state_.dialogOk = false;
    importDialog_.show(classicBuffer_);
    services_.showImportDialog();
    if (state_.dialogOk) {
        // The new level, made blank by addLevel, is overwritten through changeLevel, so the
        // translation is a step of its own inside the "import level" group.
        changeLevel(state_, state_.currentLevel, "import level", [this](EditorLevel& level) {
            translateClassicLevel(classicBuffer_, importDialog_.sourceLevel(), level);
        });
        showCanvas();
    } else {
        withdrawCurrentLevel(state_);
    }
}

}  // namespace qm
