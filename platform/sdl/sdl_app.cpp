// The game's message loop on SDL: events to the main window's handlers, frames while active.
#include "platform/sdl/sdl_app.h"

#include <SDL.h>

#include "platform/sdl/frame_pacing.h"
#include "platform/sdl/input_mapping.h"

namespace qm {

namespace {

// While the application is inactive nothing runs; the loop waits for events this long at a time.
constexpr int kInactiveWaitMs = 50;

Key keyFromSdl(const SDL_Keysym& keysym) {
    switch (keysym.sym) {
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_RETURN: case SDLK_RETURN2: case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_SPACE: return Key::Space;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    case SDLK_F1: return Key::F1;
    case SDLK_F2: return Key::F2;
    case SDLK_DELETE: return Key::Delete;
    default: break;
    }
    if (keysym.sym >= SDLK_a && keysym.sym <= SDLK_z) return Key::Letter;
    // With Num Lock off the keypad is a second set of cursor keys.
    if ((keysym.mod & KMOD_NUM) == 0) {
        switch (keysym.sym) {
        case SDLK_KP_8: return Key::Up;
        case SDLK_KP_2: return Key::Down;
        case SDLK_KP_4: return Key::Left;
        case SDLK_KP_6: return Key::Right;
        case SDLK_KP_9: return Key::PageUp;
        case SDLK_KP_3: return Key::PageDown;
        case SDLK_KP_PERIOD: return Key::Delete;
        default: break;
        }
    }
    return Key::Other;
}

Modifiers modifiersFromSdl(Uint16 mod) {
    Modifiers m;
    m.alt = (mod & KMOD_ALT) != 0;
    m.ctrl = (mod & KMOD_CTRL) != 0;
    m.shift = (mod & KMOD_SHIFT) != 0;
    return m;
}

// Keys that type a control character, as the game expects to receive them.
int typedControlChar(Key key) {
    switch (key) {
    case Key::Enter: return 13;
    case Key::Backspace: return 8;
    case Key::Escape: return 27;
    default: return 0;
    }
}

}  // namespace

SdlApp::Library::~Library() {
    if (started) SDL_Quit();
}

SdlApp::SdlApp() = default;
SdlApp::~SdlApp() = default;

bool SdlApp::open(const std::string& title, const std::string& desktopId, std::string& error) {
    // Read by the video drivers as they start.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", desktopId.c_str(), 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", desktopId.c_str(), 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        return false;
    }
    library_.started = true;
    // Without a display SDL falls back to drivers that draw nowhere; the game would then run
    // unseen. They are only accepted when asked for by name (as headless runs do).
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool invisible = driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
    if (invisible && !(requested && SDL_strcasecmp(requested, driver) == 0)) {
        error = "there is no display to open the game window on";
        return false;
    }
    // Pads that SDL's controller layer knows play through it, other devices as joysticks; the
    // game runs without either when the system has no joystick support.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    return window_.create(title, error);
}

void SdlApp::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    pending_.focus(active);
}

bool SdlApp::gather(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        pending_.close();
        return false;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: pending_.close(); return false;
        case SDL_WINDOWEVENT_FOCUS_GAINED: setActive(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: setActive(false); break;
        default: break;
        }
        return true;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        window_.resetTexture();
        return true;
    case SDL_KEYDOWN: {
        input_.handle(event, pending_);
        const Key key = keyFromSdl(event.key.keysym);
        const Modifiers mods = modifiersFromSdl(event.key.keysym.mod);
        pending_.keyDown(key, mods);
        // Enter, Backspace and Esc also arrive as typed characters (repeating while held), but
        // not with Alt, which makes them system keys.
        if (const int ch = typedControlChar(key); ch != 0 && !mods.alt) pending_.typed(static_cast<char>(ch));
        return true;
    }
    case SDL_KEYUP:
        input_.handle(event, pending_);
        pending_.keyUp(keyFromSdl(event.key.keysym), modifiersFromSdl(event.key.keysym.mod));
        return true;
    case SDL_TEXTINPUT:
        // Left Alt with a letter is a system key, not typing; AltGr still types.
        if (SDL_GetModState() & KMOD_LALT) return true;
        for (char ch : latin1FromUtf8(event.text.text))
            if (static_cast<unsigned char>(ch) >= 32) pending_.typed(ch);
        return true;
    case SDL_MOUSEMOTION: {
        const FramePoint p = window_.toFrame(event.motion.x, event.motion.y);
        pending_.pointerMove(p.x, p.y);
        return true;
    }
    case SDL_MOUSEBUTTONDOWN: {
        // A click on the black bars around the picture is not a click on the surface.
        const FramePoint p = window_.toFrame(event.button.x, event.button.y);
        if (p.inside) pending_.pointerDown(p.x, p.y);
        return true;
    }
    case SDL_MOUSEBUTTONUP: {
        const FramePoint p = window_.toFrame(event.button.x, event.button.y);
        pending_.pointerUp(p.x, p.y);
        return true;
    }
    default:
        input_.handle(event, pending_);
        return true;
    }
}

int SdlApp::run(WindowClient& client) {
    window_.show();
    client.surfaceInitialize();
    bool ticking = false;
    bool open = true;
    while (open) {
        const Uint64 iterationStart = SDL_GetTicks64();
        // While inactive the picture only needs presenting again when something happened to the
        // window (uncovered, resized); otherwise the program sleeps.
        const bool wasActive = active_;
        const bool woken = !wasActive && SDL_WaitEventTimeout(nullptr, kInactiveWaitMs) == 1;
        SDL_Event event;
        while (open && SDL_PollEvent(&event)) open = gather(event);

        const bool canTick = open && active_ && client.timerEnabled();
        if (canTick) {
            const Uint64 now = SDL_GetTicks64();
            // Timing starts afresh whenever ticks resume, so the lag never holds paused time.
            if (!ticking) client.frameTimer().start(static_cast<std::int64_t>(now));
            client.runFrame(pending_, client.frameTimer().tick(static_cast<std::int64_t>(now)));
            pending_.clear();
        } else if (!pending_.empty()) {
            client.applyInput(pending_);
            pending_.clear();
        }
        ticking = canTick;
        // A frame or the window may ask to close (leaving the game from its menu, the close button).
        if (!open || window_.closeRequested()) break;

        if (wasActive || active_ || woken) window_.present(client.surface());
        const Uint64 spent = SDL_GetTicks64() - iterationStart;
        const std::uint64_t wait = frameCapWaitMs(active_, window_.hasVsync(), spent);
        if (wait > 0) SDL_Delay(static_cast<Uint32>(wait));
    }
    const bool closed = client.formClose();
    client.surfaceFinalize();
    return closed ? 0 : 1;
}

}  // namespace qm
