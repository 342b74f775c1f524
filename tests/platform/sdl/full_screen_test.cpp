// The game window on a real X display with no window manager: full screen covers the screen and the picture is drawn whole, in both modes, and sharp on a screen of whole times its size.
#include <gtest/gtest.h>

#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/sdl/sdl_window.h"
#include "platform/surface.h"

// On a real display SDL loads system libraries (D-Bus for the input methods, the GL driver) that
// keep memory until the process ends, in code the leak checker of the sanitizer builds cannot
// trace; this program leaves leaks to the tests that run without a display.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace qm {
namespace {

// A virtual X display of its own, without a window manager, for as long as it lives.
class VirtualDisplay {
public:
    explicit VirtualDisplay(int width = 1024, int height = 768) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        // The server writes its display number once it takes connections.
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char ch = 0;
        while (pid_ > 0 && ::poll(&p, 1, 10000) == 1 && ::read(fds[0], &ch, 1) == 1 && ch != '\n') number += ch;
        ::close(fds[0]);
        if (!number.empty()) name_ = ":" + number;
    }
    ~VirtualDisplay() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // Empty when no server could be started.
    const std::string& name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
};

// What a person sees on the display: the screen's pixels, read back from the server.
class ScreenReader {
public:
    explicit ScreenReader(const std::string& name) : display_(XOpenDisplay(name.c_str())) {}
    ~ScreenReader() {
        if (image_) XDestroyImage(image_);
        if (display_) XCloseDisplay(display_);
    }
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    bool open() const { return display_ != nullptr; }
    void capture() {
        if (image_) XDestroyImage(image_);
        const int screen = DefaultScreen(display_);
        image_ = XGetImage(display_, DefaultRootWindow(display_), 0, 0, DisplayWidth(display_, screen),
                           DisplayHeight(display_, screen), AllPlanes, ZPixmap);
    }
    // 0xRRGGBB of the screen at (x, y) in the last capture.
    std::uint32_t pixel(int x, int y) const { return image_ ? XGetPixel(image_, x, y) & 0xFFFFFF : 0xDEAD; }

private:
    Display* display_;
    XImage* image_ = nullptr;
};

constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kBlack = 0;

// A frame of green with a red block in its top-left corner and a blue one in its bottom-right:
// both corners show only when the whole picture is on the screen.
Surface cornerFrame() {
    Surface frame(SdlWindow::kFrameWidth, SdlWindow::kFrameHeight);
    frame.fillRect(0, 0, frame.width(), frame.height(), rgb(0, 255, 0));
    frame.fillRect(0, 0, 16, 16, rgb(255, 0, 0));
    frame.fillRect(frame.width() - 16, frame.height() - 16, 16, 16, rgb(0, 0, 255));
    return frame;
}

// Presents the frame, handling the window's events, until the screen shows what `shown` asks
// for or a generous deadline passes; the screen holds its last capture either way, for the
// checks that follow to tell what was seen.
template <typename Shown>
void presentUntil(SdlWindow& window, const Surface& frame, ScreenReader& screen, Shown shown) {
    const Uint64 deadline = SDL_GetTicks64() + 30000;
    do {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        window.present(frame);
        SDL_Delay(10);
        screen.capture();
    } while (!shown() && SDL_GetTicks64() < deadline);
}

TEST(FullScreen, WithoutAWindowManagerTheWindowCoversTheScreenAndThePictureIsWhole) {
    VirtualDisplay x;
    if (x.name().empty()) GTEST_SKIP() << "no Xvfb to start a display with";
    ::setenv("DISPLAY", x.name().c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        SdlWindow window;
        std::string error;
        ASSERT_TRUE(window.create("Quillmoor", error)) << error;
        window.show();
        const Surface frame = cornerFrame();
        ScreenReader screen(x.name());
        ASSERT_TRUE(screen.open());

        // Full screen: 640 x 487 scaled to 1009 x 768, with bars of 7 columns at each side; the
        // frame is its top 480 rows, 756 on the screen.
        auto fullScreenShown = [&] {
            return screen.pixel(12, 5) == kRed && screen.pixel(1008, 748) == kBlue && screen.pixel(2, 384) == kBlack;
        };
        presentUntil(window, frame, screen, fullScreenShown);
        EXPECT_EQ(screen.pixel(12, 5), kRed) << "the frame's top-left corner";
        EXPECT_EQ(screen.pixel(1008, 748), kBlue) << "the frame's bottom-right corner";
        EXPECT_EQ(screen.pixel(512, 384), kGreen);
        EXPECT_EQ(screen.pixel(2, 384), kBlack) << "the bar at the left";
        EXPECT_EQ(screen.pixel(512, 764), kBlack) << "the client area's last rows";

        // Windowed: the client area, one to one, where the window stands.
        window.setFullScreen(false);
        presentUntil(window, frame, screen, [&] {
            return screen.pixel(4, 4) == kRed && screen.pixel(636, 476) == kBlue && screen.pixel(700, 384) == kBlack;
        });
        EXPECT_EQ(screen.pixel(4, 4), kRed);
        EXPECT_EQ(screen.pixel(636, 476), kBlue);
        EXPECT_EQ(screen.pixel(700, 384), kBlack) << "no picture beyond the window";

        window.setFullScreen(true);
        presentUntil(window, frame, screen, fullScreenShown);
        EXPECT_EQ(screen.pixel(12, 5), kRed);
        EXPECT_EQ(screen.pixel(1008, 748), kBlue);
    }
    SDL_Quit();
}

TEST(FullScreen, OnAScreenOfTwiceTheFrameEveryPixelShowsAsASharpSquare) {
    VirtualDisplay x(1280, 960);
    if (x.name().empty()) GTEST_SKIP() << "no Xvfb to start a display with";
    ::setenv("DISPLAY", x.name().c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        SdlWindow window;
        std::string error;
        ASSERT_TRUE(window.create("Quillmoor", error)) << error;
        window.show();
        // Red and blue columns one pixel wide, over the whole frame: smooth sampling would blend
        // neighbours into purple.
        Surface frame(SdlWindow::kFrameWidth, SdlWindow::kFrameHeight);
        for (int col = 0; col < frame.width(); ++col)
            frame.fillRect(col, 0, 1, frame.height(), col % 2 ? rgb(0, 0, 255) : rgb(255, 0, 0));
        ScreenReader screen(x.name());
        ASSERT_TRUE(screen.open());
        const int xs[] = {0, 1, 2, 3, 640, 641, 642, 643, 1276, 1277, 1278, 1279};
        const int ys[] = {0, 481, 959};
        presentUntil(window, frame, screen, [&] {
            for (int sx : xs)
                for (int sy : ys)
                    if (screen.pixel(sx, sy) != ((sx / 2) % 2 ? kBlue : kRed)) return false;
            return true;
        });
        for (int sx : xs) {
            for (int sy : ys) {
                EXPECT_EQ(screen.pixel(sx, sy), (sx / 2) % 2 ? kBlue : kRed) << "screen " << sx << "," << sy;
            }
        }
    }
    SDL_Quit();
}

}  // namespace
}  // namespace qm
