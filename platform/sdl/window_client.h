// What the window backend's message loop drives: the handlers of a program's main window.
#pragma once

#include "platform/frame_timer.h"
#include "platform/input_state.h"
#include "platform/keys.h"
#include "platform/surface.h"

namespace qm {

// The backend knows nothing of the game; the program adapts its main window to this.
class WindowClient {
public:
    virtual ~WindowClient() = default;

    virtual void surfaceInitialize() = 0;  // the drawing surface is ready (once the window shows)
    virtual void surfaceFinalize() = 0;    // the drawing surface goes away (program end)
    virtual void formClose() = 0;          // the window closes; the loop ends right after

    // The frame timer: the loop ticks only while it is enabled and the application is active.
    virtual bool timerEnabled() const = 0;
    virtual FrameTimer& frameTimer() = 0;
    virtual void timerTick(int lag) = 0;
    virtual void timerActivate() = 0;
    virtual void timerDeactivate() = 0;

    virtual void keyDown(Key key, Modifiers mods) = 0;
    virtual void keyPress(char ch) = 0;
    virtual void keyUp(Key key, Modifiers mods) = 0;
    // Positions in frame pixels.
    virtual void mouseDown(int x, int y) = 0;
    virtual void mouseMove(int x, int y) = 0;
    virtual void mouseUp(int x, int y) = 0;

    virtual InputDevice& input() = 0;
    virtual const Surface& surface() const = 0;
};

}  // namespace qm
