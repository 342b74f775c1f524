// What the window backend's message loop drives: the handlers of a program's main window.
#pragma once

#include "platform/frame_input.h"
#include "platform/frame_timer.h"
#include "platform/surface.h"

namespace qm {

// The backend knows nothing of the game; the program adapts its main window to this. Every
// window event reaches the program through a FrameInput: the events gathered since the last
// frame, handed over with the next frame, or at once while no frame can run.
class WindowClient {
public:
    virtual ~WindowClient() = default;

    virtual void surfaceInitialize() = 0;  // the drawing surface is ready (once the window shows)
    virtual void surfaceFinalize() = 0;    // the drawing surface goes away (program end)
    // The window closes; the loop ends right after. False when something the close had to keep
    // (a save) failed: the program then ends with a non-zero status.
    virtual bool formClose() = 0;

    // The frame timer: the loop runs frames only while it is enabled and the application is active.
    virtual bool timerEnabled() const = 0;
    virtual FrameTimer& frameTimer() = 0;
    virtual void runFrame(const FrameInput& input, int lag) = 0;
    virtual void applyInput(const FrameInput& input) = 0;

    virtual const Surface& surface() const = 0;
};

}  // namespace qm
