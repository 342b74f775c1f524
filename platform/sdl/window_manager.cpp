// Whether a window manager will carry out the game window's full-screen requests: on X, the
// check a conforming window manager leaves on the root window.
#include "platform/sdl/window_manager.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace qm {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

// A window named by a property that is gone by the time it is read raises an X error; it only
// means there is no window manager, and must not end the program.
int ignoreXError(Display*, XErrorEvent*) { return 0; }

// The window that `window`'s _NET_SUPPORTING_WM_CHECK property names, or None.
Window supportingWindow(Display* display, Window window, Atom check) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    Window found = None;
    if (XGetWindowProperty(display, window, check, 0, 1, False, XA_WINDOW, &type, &format, &items, &after, &data) ==
            Success &&
        type == XA_WINDOW && format == 32 && items == 1 && data) {
        found = *reinterpret_cast<Window*>(data);
    }
    if (data) XFree(data);
    return found;
}

}  // namespace

bool windowManagerDoesFullScreen(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    Display* display = info.info.x11.display;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    XSync(display, False);
    int (*previous)(Display*, XErrorEvent*) = XSetErrorHandler(ignoreXError);
    // The root names the manager's own window, which names itself again while the manager runs.
    const Window manager = supportingWindow(display, DefaultRootWindow(display), check);
    const bool running = manager != None && supportingWindow(display, manager, check) == manager;
    XSync(display, False);
    XSetErrorHandler(previous);
    return running;
}

#else

bool windowManagerDoesFullScreen(SDL_Window*) { return true; }

#endif

}  // namespace qm
