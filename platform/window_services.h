// What the game asks of its window: error boxes, caption, full screen, closing. One real
// implementation in platform/sdl, a recording double in the tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qm {

class WindowServices {
public:
    virtual ~WindowServices() = default;

    // A modal error box with an error icon and a single Cancel button.
    virtual void showErrorBox(const std::string& text) = 0;
    virtual void setCaption(const std::string& caption) = 0;

    virtual bool isFullScreen() const = 0;
    // Full screen: store the window's position and size and drop the border; window: restore
    // them and give the window its border back.
    virtual void setFullScreen(bool on) = 0;

    // Asks the window to close; the close handler runs from the message loop afterwards.
    virtual void closeWindow() = 0;
    // False while the drawing surface is lost or not initialised.
    virtual bool surfaceReady() const = 0;
    virtual void showPointer(bool visible) = 0;

    // Milliseconds of a wall clock, used only to seed the random generator.
    virtual std::uint64_t clockMs() const = 0;
};

// A window that shows nothing: for headless runs. Error boxes are kept for the caller to report;
// the clock is the fixed value it is given, so that every run seeds alike.
class NullWindow : public WindowServices {
public:
    explicit NullWindow(std::uint64_t clock = 0) : clock_(clock) {}

    void showErrorBox(const std::string& text) override { errors_.push_back(text); }
    void setCaption(const std::string&) override {}
    bool isFullScreen() const override { return false; }
    void setFullScreen(bool) override {}
    void closeWindow() override { closeRequested_ = true; }
    bool surfaceReady() const override { return true; }
    void showPointer(bool) override {}
    std::uint64_t clockMs() const override { return clock_; }

    bool closeRequested() const { return closeRequested_; }
    const std::vector<std::string>& errors() const { return errors_; }

private:
    std::uint64_t clock_;
    bool closeRequested_ = false;
    std::vector<std::string> errors_;
};

// Another window whose clock always reads `clock`: a run replayed in a real window starts its
// levels with the seed it was recorded with. Everything else goes to that window.
class FixedClockWindow : public WindowServices {
public:
    FixedClockWindow(WindowServices& window, std::uint64_t clock) : window_(window), clock_(clock) {}

    void showErrorBox(const std::string& text) override { window_.showErrorBox(text); }
    void setCaption(const std::string& caption) override { window_.setCaption(caption); }
    bool isFullScreen() const override { return window_.isFullScreen(); }
    void setFullScreen(bool on) override { window_.setFullScreen(on); }
    void closeWindow() override { window_.closeWindow(); }
    bool surfaceReady() const override { return window_.surfaceReady(); }
    void showPointer(bool visible) override { window_.showPointer(visible); }
    std::uint64_t clockMs() const override { return clock_; }

private:
    WindowServices& window_;
    std::uint64_t clock_;
};

}  // namespace qm
