// The error box the game draws itself when the system cannot show one, and the frame cap's wait.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "platform/sdl/error_box.h"
#include "platform/sdl/frame_pacing.h"
#include "platform/sdl/sdl_window.h"

namespace qm {
namespace {

// Counts the pixels equal to c in the half-open rectangle from (x0, y0) up to but not including
// (x1, y1).
int countColour(const Surface& s, int x0, int y0, int x1, int y1, Color c) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += s.pixel(x, y) == c;
    return n;
}

TEST(ErrorBox, DrawsThePanelTheTitleBarAndEveryLineOfTheText) {
    Surface frame(640, 480);
    // The message holds a "\n\r" pair, which makes the line-break handling visible in the counts
    // below.
    drawErrorBox(frame, "Quillmoor", "Cannot find the kitchen.dxg data file!!!\n\rPlease read the readme.");
    EXPECT_EQ(frame.pixel(320, 60), kErrorBoxBar);
    EXPECT_EQ(frame.pixel(45, 300), kErrorBoxPanel);
    EXPECT_NE(frame.pixel(10, 10), kErrorBoxPanel) << "the background is dimmed";
    // Rows 40 to 65 are where the title bar lies, so white pixels there can only come from the
    // title.
    EXPECT_GT(countColour(frame, 40, 40, 600, 66, 0xFFFFFF), 30) << "the title in white on the bar";
    // Two lines of text (the line break is kept, the carriage return dropped), then nothing more.
    EXPECT_GT(countColour(frame, 40, 80, 600, 96, kErrorBoxText), 80) << "first line";
    EXPECT_GT(countColour(frame, 40, 96, 600, 112, kErrorBoxText), 40) << "second line";
    // No text colour from row 112 down shows the message made exactly two lines.
    EXPECT_EQ(countColour(frame, 40, 112, 600, 400, kErrorBoxText), 0);
}

TEST(ErrorBox, LongTextIsWrappedInsideThePanel) {
    Surface frame(640, 480);
    std::string text;
    for (int i = 0; i < 40; ++i) text += "word" + std::to_string(i) + " ";
    // The 200 'x' characters contain no space, so the margin check also covers a word longer than
    // a whole line.
    drawErrorBox(frame, "Quillmoor", text + std::string(200, 'x'));
    // Columns 590 to 599 form the right margin inside the panel; any text colour there means a
    // line overflowed.
    EXPECT_EQ(countColour(frame, 590, 66, 600, 400, kErrorBoxText), 0) << "nothing runs into the right margin";
    EXPECT_GT(countColour(frame, 40, 112, 600, 160, kErrorBoxText), 40) << "the text went on to further lines";
}

TEST(ErrorBox, WithAVideoDriverThatShowsNothingTheTextGoesToStandardErrorAndNothingWaits) {
    // No display server, and SDL's dummy video driver, as in a headless smoke run.
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    // SDL_Init returns 0 on success; the dummy driver is chosen by the environment set just above,
    // so the order matters.
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        SdlWindow window;
        std::string error;
        ASSERT_TRUE(window.create("Quillmoor", error)) << error;
        // A key that a box would take as its answer: it must still be waiting afterwards.
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = SDLK_RETURN;
        ASSERT_EQ(SDL_PushEvent(&key), 1);
        // Capture starts before the call so everything the box prints is collected.
        testing::internal::CaptureStderr();
        window.showErrorBox("playersnames.grf: cannot save: No space left on device\n\rThe roster was not saved.");
        const std::string printed = testing::internal::GetCapturedStderr();
        // The title is put in front, "\n\r" becomes a single "\n", and a newline ends the output.
        EXPECT_EQ(printed, "Quillmoor: playersnames.grf: cannot save: No space left on device\nThe roster was not saved.\n");
        // Zero shows the game did not fall back to drawing its own box either.
        EXPECT_EQ(window.ownErrorBoxes(), 0);
        int keys = 0;
        SDL_Event left;
        while (SDL_PollEvent(&left)) keys += left.type == SDL_KEYDOWN;
        EXPECT_EQ(keys, 1) << "nothing waited for an answer";
    }
    SDL_Quit();
}

TEST(ErrorBox, TheBoxTheGameDrawsItselfWaitsForAKeyAndHidesTheWindowAgain) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        SdlWindow window;
        std::string error;
        ASSERT_TRUE(window.create("Quillmoor", error)) << error;
        // The player closes the box with Enter.
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = SDLK_RETURN;
        ASSERT_EQ(SDL_PushEvent(&key), 1);
        // The pushed Enter is the answer, so this returns instead of waiting.
        EXPECT_TRUE(window.showOwnErrorBox("Quillmoor", "Cannot find the kitchen.dxg data file!!!"));
        EXPECT_EQ(window.ownErrorBoxes(), 1);
        SDL_Event left;
        while (SDL_PollEvent(&left)) EXPECT_NE(left.type, SDL_KEYDOWN) << "the key closed the box";
        // The window is looked up by id 1, and its shown flag must be clear after the box closes.
        EXPECT_EQ(SDL_GetWindowFlags(SDL_GetWindowFromID(1)) & SDL_WINDOW_SHOWN, 0u) << "hidden again, as it was";
    }
    SDL_Quit();
}

TEST(FramePacing, TheCapWaitsOnlyWithoutVsyncWhileActive) {
    struct Case {
        bool active, vsync;
        std::uint64_t spent, wait;
    };
    // Active without vsync, the wait is 8 minus the time spent, never below 0: 3 spent gives 5, 20
    // gives 0; with vsync or inactive it is always 0.
    for (const Case& c : {Case{true, false, 0, 8}, Case{true, false, 3, 5}, Case{true, false, 8, 0},
                          Case{true, false, 20, 0}, Case{true, true, 0, 0}, Case{true, true, 3, 0},
                          Case{false, false, 3, 0}}) {
        EXPECT_EQ(frameCapWaitMs(c.active, c.vsync, c.spent), c.wait)
            << c.active << " " << c.vsync << " " << c.spent;
    }
}

}  // namespace
}  // namespace qm
