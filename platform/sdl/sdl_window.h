// The game window on SDL: letterboxed presentation, full screen and the window services.
#pragma once

#include <cstdint>
#include <string>

#include "platform/sdl/letterbox.h"
#include "platform/surface.h"
#include "platform/window_services.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace qm {

class SdlWindow : public WindowServices {
public:
    static constexpr int kClientWidth = 640;
    static constexpr int kClientHeight = 487;
    static constexpr int kFrameWidth = 640;
    static constexpr int kFrameHeight = 480;

    SdlWindow();
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Creates the window (hidden, full screen) and its vsync renderer. SDL video must be up.
    bool create(const std::string& title, std::string& error);
    void show();
    // Gives the window the picture of a PNG file as its icon, for the task bar and the window's
    // frame. False with `error` when the file cannot be read or is no PNG; the window then keeps
    // the system's default icon.
    bool setIcon(const std::string& pngFile, std::string& error);

    // Copies the frame into the streaming texture and presents it, letterboxed.
    void present(const Surface& frame);
    // Drops and remakes the texture after the renderer lost its device.
    void resetTexture();
    // Window coordinates (as mouse events report them) to frame coordinates.
    FramePoint toFrame(int x, int y) const;
    bool hasVsync() const { return vsync_; }

    // True once closeWindow() was called; the message loop then runs the close handler.
    bool closeRequested() const { return closeRequested_; }

    // Draws the error box in this window and waits until Enter, Esc or Space is pressed, a mouse
    // button released or the window closed. Used when the system cannot show a message box.
    // False when there is no window to draw in.
    bool showOwnErrorBox(const std::string& title, const std::string& text);
    // How many error boxes the game has drawn itself.
    int ownErrorBoxes() const { return ownErrorBoxes_; }

    // WindowServices. The text goes to standard error, and into the system's message box; where
    // the system cannot show one, the game draws the box itself. Where no box can be seen at all
    // (a video driver that shows nothing), nothing waits.
    void showErrorBox(const std::string& text) override;
    void setCaption(const std::string& caption) override;
    bool isFullScreen() const override { return fullScreen_; }
    void setFullScreen(bool on) override;
    void closeWindow() override { closeRequested_ = true; }
    bool surfaceReady() const override;
    void showPointer(bool visible) override;
    std::uint64_t clockMs() const override;

private:
    void fitToWindow(Letterbox& box, bool outputPixels) const;
    // Full screen through the system, or, where no window manager would carry that out, by
    // covering the display with the borderless window.
    void enterFullScreen();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    bool vsync_ = false;
    bool fullScreen_ = true;
    bool systemFullScreen_ = true;  // a window manager carries out full-screen requests
    bool closeRequested_ = false;
    int ownErrorBoxes_ = 0;
    // The windowed placement kept while full screen.
    bool haveStoredPlacement_ = false;
    int storedX_ = 0;
    int storedY_ = 0;
    int storedWidth_ = kClientWidth;
    int storedHeight_ = kClientHeight;
    std::string title_;
};

}  // namespace qm
