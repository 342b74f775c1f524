// The editor's main window logic (its TMainForm) without any widget toolkit.
#pragma once

#include <string>

#include "editor/main/editor_services.h"
#include "platform/frame_timer.h"
#include "platform/keys.h"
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

    // The frame handler, given the milliseconds since the previous tick (at least 1).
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

    bool fileOpen() const { return fileOpen_; }
    const Surface& surface() const { return surface_; }

private:
    void setTimer(bool enabled);

    EditorServices& services_;
    Surface surface_{kCanvasWidth, kCanvasHeight};
    FrameTimer frameTimer_;
    std::string programFolder_;
    bool timerEnabled_ = false;
    bool fileOpen_ = false;
};

}  // namespace qm
