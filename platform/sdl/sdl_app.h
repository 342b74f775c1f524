// The game's SDL side: SDL start-up, the window, the input and the message loop.
#pragma once

#include <string>

#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/window_client.h"

union SDL_Event;

namespace qm {

class SdlApp {
public:
    SdlApp();
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    // Starts SDL's video (and, when it can, joystick) support and creates the hidden window. The
    // window's class (X11) or application id (Wayland) is `desktopId`, the name of the program's
    // desktop entry, so that task bars show the entry's name and icon; an SDL_VIDEO_X11_WMCLASS
    // or SDL_VIDEO_WAYLAND_WMCLASS set by the user is kept.
    bool open(const std::string& title, const std::string& desktopId, std::string& error);
    SdlWindow& window() { return window_; }

    // Shows the window and runs until it closes: the close handler runs, then run() returns the
    // program's exit code: 0, or 1 when the close handler reported a failure.
    int run(WindowClient& client);

private:
    // Adds what the event means to the input of the next frame. Returns false when the event
    // closes the program.
    bool gather(const SDL_Event& event);
    void setActive(bool active);

    // Declared first so that SDL shuts down after the window and the joystick are gone.
    struct Library {
        bool started = false;
        ~Library();
    };
    Library library_;
    SdlWindow window_;
    SdlInput input_;
    FrameInput pending_;  // gathered since the last frame
    bool active_ = true;
};

}  // namespace qm
