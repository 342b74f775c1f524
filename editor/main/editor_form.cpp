// The editor's main window logic: start-up state, frame handler and level view, focus caption and keys.
#include "editor/main/editor_form.h"

#include <utility>

namespace qm {

EditorForm::EditorForm(EditorServices& services) : services_(services) {}

void EditorForm::formCreate(const std::string& programFolder) {
    programFolder_ = programFolder;
    if (programFolder_.empty() || programFolder_.back() != '/') programFolder_.push_back('/');
    // Nothing is drawn until a levels file is open and its first level accepted; the canvas
    // starts black.
    setTimer(false);
    fileOpen_ = false;
    surface_.fill(0);
}

void EditorForm::setTimer(bool enabled) {
    timerEnabled_ = enabled;
    services_.setTimerRunning(enabled);
}

void EditorForm::openLevel(LevelRecord level, PictureList tiles) {
    level_ = std::move(level);
    tiles_ = std::move(tiles);
    fileOpen_ = true;
    setTimer(true);
}

void EditorForm::timerTick(int lag) {
    if (fileOpen_)
        levelCanvasFrame(canvas_, surface_, level_, tiles_, lag);
    else
        surface_.fill(0);
}

void EditorForm::timerActivate() {
    services_.setCaption(kAppTitle);
}

void EditorForm::timerDeactivate() {
    services_.setCaption(std::string(kAppTitle) + " [Pause]");
}

void EditorForm::keyDown(Key key, Modifiers mods) {
    if (key == Key::Escape) {
        // Nothing is saved and nothing is asked.
        services_.closeWindow();
    } else if (key == Key::Enter && mods.alt) {
        services_.showMessage(MessageIcon::Information, kNoFullScreen, MessageButton::Ok);
    }
}

void EditorForm::exitCommand() {
    services_.closeWindow();
}

void EditorForm::importFromOtherLevFile() {
    services_.showMessage(MessageIcon::Information, kNotYetAvailable, MessageButton::Ok);
}

}  // namespace qm
