// The game window on SDL: creation, presentation, full-screen switching and message boxes.
#include "platform/sdl/sdl_window.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "common/file_io.h"
#include "platform/png_codec.h"
#include "platform/sdl/error_box.h"
#include "platform/sdl/window_manager.h"

namespace qm {

SdlWindow::SdlWindow() = default;

SdlWindow::~SdlWindow() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

bool SdlWindow::create(const std::string& title, std::string& error) {
    title_ = title;
    // Smooth scaling by default: the frame is rarely scaled by a whole factor (present() picks
    // sharp sampling when it is).
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Hidden until the game's start-up has succeeded, so a missing-file error box stands alone.
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kClientWidth,
                               kClientHeight, SDL_WINDOW_HIDDEN);
    if (!window_) {
        error = std::string("cannot create the game window: ") + SDL_GetError();
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) {
        error = std::string("cannot create a renderer for the game window: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info;
    vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    // After the renderer, which may have made the system's window anew.
    systemFullScreen_ = windowManagerDoesFullScreen(window_);
    enterFullScreen();
    fullScreen_ = true;
    return true;
}

void SdlWindow::enterFullScreen() {
    if (systemFullScreen_) {
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    // Nobody would carry out the request: the window covers its display itself, so that it
    // really has the size the picture is drawn for.
    SDL_Rect bounds{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetDisplayBounds(display, &bounds) != 0) return;
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, bounds.x, bounds.y);
    SDL_SetWindowSize(window_, bounds.w, bounds.h);
}

void SdlWindow::show() {
    if (window_) SDL_ShowWindow(window_);
}

bool SdlWindow::setIcon(const std::string& pngFile, std::string& error) {
    std::vector<std::uint8_t> bytes;
    DecodedImage image;
    // An icon is small; anything larger than the largest icon size is no icon of ours.
    if (!readWholeFile(pngFile, bytes, error) || !decodePng(bytes, image, error, 1024)) return false;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32,
                                                           image.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!icon) {
        error = std::string("cannot make the window icon: ") + SDL_GetError();
        return false;
    }
    if (window_) SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
    return true;
}

void SdlWindow::fitToWindow(Letterbox& box, bool outputPixels) const {
    int w = 0, h = 0;
    if (outputPixels) {
        if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) w = h = 0;
    } else {
        SDL_GetWindowSize(window_, &w, &h);
    }
    box.fit(w, h);
}

void SdlWindow::present(const Surface& frame) {
    if (!renderer_) return;
    if (!texture_ || textureWidth_ != frame.width() || textureHeight_ != frame.height()) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, frame.width(),
                                     frame.height());
        textureWidth_ = texture_ ? frame.width() : 0;
        textureHeight_ = texture_ ? frame.height() : 0;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (texture_) {
        SDL_UpdateTexture(texture_, nullptr, frame.pixels(), frame.width() * 4);
        // The frame fills the client area's width; the client area is 7 rows taller than the
        // frame and those rows stay black.
        Letterbox box(kClientWidth, kClientHeight, kFrameWidth, kFrameHeight);
        fitToWindow(box, true);
        const Rect r = box.frameRect();
        const SDL_Rect dest{r.x, r.y, r.w, r.h};
        SDL_SetTextureScaleMode(texture_, box.wholeScale() ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        SDL_RenderCopy(renderer_, texture_, nullptr, &dest);
    }
    SDL_RenderPresent(renderer_);
}

void SdlWindow::resetTexture() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    textureWidth_ = textureHeight_ = 0;
}

FramePoint SdlWindow::toFrame(int x, int y) const {
    Letterbox box(kClientWidth, kClientHeight, kFrameWidth, kFrameHeight);
    if (window_) fitToWindow(box, false);
    return box.toFrame(x, y);
}

namespace {

// False for the video drivers that show nothing (the dummy one of headless and smoke runs, the
// offscreen one): no box can be seen there, and one put up on some other display, or drawn in
// the invisible window, would wait for a click that never comes.
bool videoCanShowBoxes() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return !driver || (std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0);
}

}  // namespace

void SdlWindow::showErrorBox(const std::string& text) {
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "Cancel"},
    };
    // Message boxes break lines at line feeds; the carriage returns some texts carry after them
    // would show as stray boxes, so they are left out of what is displayed.
    std::string shown;
    for (char c : text)
        if (c != '\r') shown.push_back(c);
    const char* title = title_.empty() ? "Quillmoor" : title_.c_str();
    // The text also goes to the person who started the game (or to the log of whatever started
    // it); where no box can be seen that is all, and the game goes on.
    std::fprintf(stderr, "%s: %s\n", title, shown.c_str());
    if (!videoCanShowBoxes()) return;
    SDL_MessageBoxData data{};
    data.flags = SDL_MESSAGEBOX_ERROR;
    // A hidden window cannot own a box; a shown one keeps the box in front of it.
    const bool ownerShown = window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_SHOWN) != 0;
    data.window = ownerShown ? window_ : nullptr;
    data.title = title;
    data.message = shown.c_str();
    data.numbuttons = 1;
    data.buttons = buttons;
    int pressed = 0;
    if (SDL_ShowMessageBox(&data, &pressed) != 0) {
        // The system cannot show a box (an X server without core fonts, say): the game draws
        // the box in its own window.
        showOwnErrorBox(title, shown);
    }
}

bool SdlWindow::showOwnErrorBox(const std::string& title, const std::string& text) {
    if (!window_ || !renderer_) return false;
    const bool wasHidden = (SDL_GetWindowFlags(window_) & SDL_WINDOW_SHOWN) == 0;
    if (wasHidden) SDL_ShowWindow(window_);
    Surface box(kFrameWidth, kFrameHeight);
    drawErrorBox(box, title, text);
    present(box);
    ++ownErrorBoxes_;
    for (;;) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, 100) == 0) continue;
        if (event.type == SDL_QUIT) {
            // Closing the window closes the box; the program still gets to close afterwards.
            SDL_PushEvent(&event);
            break;
        }
        if (event.type == SDL_MOUSEBUTTONUP) break;
        if (event.type == SDL_KEYDOWN) {
            const SDL_Keycode key = event.key.keysym.sym;
            if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE || key == SDLK_SPACE) break;
        }
        if (event.type == SDL_WINDOWEVENT) present(box);
    }
    if (wasHidden) SDL_HideWindow(window_);
    return true;
}

void SdlWindow::setCaption(const std::string& caption) {
    if (window_) SDL_SetWindowTitle(window_, caption.c_str());
}

void SdlWindow::setFullScreen(bool on) {
    if (!window_ || on == fullScreen_) return;
    if (on) {
        SDL_GetWindowPosition(window_, &storedX_, &storedY_);
        SDL_GetWindowSize(window_, &storedWidth_, &storedHeight_);
        haveStoredPlacement_ = true;
        enterFullScreen();
    } else {
        SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowResizable(window_, SDL_FALSE);
        if (haveStoredPlacement_) {
            SDL_SetWindowSize(window_, storedWidth_, storedHeight_);
            SDL_SetWindowPosition(window_, storedX_, storedY_);
        } else {
            // Never windowed before: the client size, where the system placed the window.
            SDL_SetWindowSize(window_, kClientWidth, kClientHeight);
        }
    }
    fullScreen_ = on;
}

bool SdlWindow::surfaceReady() const {
    if (!renderer_) return false;
    // A minimised window has nothing to draw on.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) == 0;
}

void SdlWindow::showPointer(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

std::uint64_t SdlWindow::clockMs() const {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

}  // namespace qm
