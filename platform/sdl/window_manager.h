// Whether a window manager will carry out the game window's full-screen requests.
#pragma once

struct SDL_Window;

namespace qm {

// False on an X display where no window manager that follows the common desktop conventions has
// announced itself on the root window: nobody then carries out a full-screen request (the window
// keeps its size while SDL reports the whole screen), so the game covers the screen itself.
// True everywhere else, where the system's own full screen works.
bool windowManagerDoesFullScreen(SDL_Window* window);

}  // namespace qm
