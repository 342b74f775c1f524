// The editor's main window logic (its TMainForm) without any widget toolkit.
#pragma once

#include <string>

#include "editor/main/editor_services.h"
#include "editor/main/level_canvas.h"
#include "levelsfile/levels_model.h"
#include "platform/frame_timer.h"
#include "platform/keys.h"
#include "platform/picture_list.h"
#include "platform/surface.h"

namespace qm {

class EditorForm {
public:
    static constexpr int kCanvasWidth = 784;
    static constexpr int kCanvasHeight = 480;
    static constexpr const char* kAppTitle = "Quillmoor levels editor version 1.1";
    static constexpr const char* kNoFullScreen = "Quillmoor Editor cannot run in full screen mode.";
    static constexpr const char* kNotYetAvailable = "This option is not yet avaiable!";

    explicit EditorForm(EditorServices& services);

    // Window creation: the program folder (with a trailing separator) and the starting state.
    void formCreate(const std::string& programFolder);
    const std::string& programFolder() const { return programFolder_; }

    // The frame handler, given the milliseconds since the previous tick (at least 1): the level
    // view while a level is open, a black canvas otherwise.
    void timerTick(int lag);
    bool timerEnabled() const { return timerEnabled_; }
    FrameTimer& frameTimer() { return frameTimer_; }

    // The application gained or lost the input focus; the frame timer keeps running either way.
    void timerActivate();
    void timerDeactivate();

    // The main window sees every key first: Esc closes, Alt+Enter is refused.
    void keyDown(Key key, Modifiers mods);

    // Commands of the menu bar that need nothing beyond this window.
    void exitCommand();
    void importFromOtherLevFile();

    // Opens the canvas on `level`, drawn with the pictures of its tile set: from the next frame on
    // the frame timer runs and every frame draws the level view. The levels-file commands call this
    // once a level is accepted.
    void openLevel(LevelRecord level, PictureList tiles);

    bool fileOpen() const { return fileOpen_; }
    const Surface& surface() const { return surface_; }
    const LevelCanvasState& levelCanvas() const { return canvas_; }

private:
    void setTimer(bool enabled);

    EditorServices& services_;
    Surface surface_{kCanvasWidth, kCanvasHeight};
    FrameTimer frameTimer_;
    std::string programFolder_;
    bool timerEnabled_ = false;
    bool fileOpen_ = false;
    LevelRecord level_;
    PictureList tiles_;
    LevelCanvasState canvas_;
};

}  // namespace qm
