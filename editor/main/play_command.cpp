// "Play this level": the level shown written to a levels file of its own, and the game started on it.
#include "editor/main/editor_form.h"
#include "editor/main/store_edits.h"
#include "levelsfile/levels_writer.h"

namespace qm {

void EditorForm::playLevelCommand() {
    if (!state_.fileOpen) {
        fail(kNoFileToEdit);
        return;
    }
    if (!state_.hasCurrentLevel()) {
        fail("This levels file has no level to play; add one with \"Add level\".");
        return;
    }
    finishStroke(state_);
    const std::string game = state_.programFolder + kGameProgram;
    if (!programRunnable(game)) {
        fail(std::string("The game program \"") + kGameProgram + "\" is not in " + state_.programFolder +
             ", so the level cannot be played.");
        return;
    }
    std::string error;
    const std::string path = playFolder_.nextFile(error);
    const LevelsFile file =
        singleLevelFile(state_.store.header, state_.store.level(state_.currentLevel).toRecord());
    if (path.empty() || !saveLevelsFile(path, file, error)) {
        fail("The level could not be written for the game: " + error);
        return;
    }
    if (!services_.startProgram(game, {"--play", path, "1"}, error)) fail("The game could not be started: " + error);
}

}  // namespace qm
