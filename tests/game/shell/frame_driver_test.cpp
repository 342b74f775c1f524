// The frame driver: what a frame does and in which order, the cheat banner, the FPS text and the focus caption.
#include <gtest/gtest.h>

#include "tests/game/data_folder.h"
#include "tests/game/doubles.h"
#include "game/shell/frame_driver.h"
#include "game/shell/messages.h"
#include "game/shell/state_machine.h"

namespace qm {
namespace {

using test::TestGame;

// A screen that records the lag it was given and whether the up bit was set when it ran.
struct Probe {
    static inline std::vector<int> lags;
    static inline bool sawUp = false;
    static void proc(Game& g, int lag) {
        lags.push_back(lag);
        sawUp = g.inputDevice.isSet(InputBit::Up);
        g.surface.fill(rgb(0, 0, 0));
    }
};

TEST(FrameDriver, ARunsInputAgeingAndTheScreenOnlyWhileTheSurfaceIsReady) {
    TestGame t;
    Game& g = t.game;
    Probe::lags.clear();
    g.shell.stateProc = &Probe::proc;
    showMessage(g, 14);
    g.inputDevice.press(InputBit::Up);
    t.window.ready = false;
    frameTick(g, 40);
    EXPECT_TRUE(Probe::lags.empty());
    EXPECT_EQ(g.messages.msgQueue[0].ageMs, 0);
    EXPECT_FALSE(g.inputDevice.isSet(InputBit::Up));
    t.window.ready = true;
    frameTick(g, 40);
    EXPECT_EQ(Probe::lags, std::vector<int>{40});
    EXPECT_TRUE(Probe::sawUp) << "the input bits are refreshed before the screen runs";
    EXPECT_EQ(g.messages.msgQueue[0].ageMs, 40);
}

TEST(FrameDriver, ASwitchTakesEffectFromTheNextFrame) {
    TestGame t;
    Game& g = t.game;
    switchState(g, 8);
    g.shell.stateProc = [](Game& game, int) { switchState(game, 8); };
    frameTick(g, 16);
    EXPECT_EQ(t.window.closeRequests, 0);
    frameTick(g, 16);
    EXPECT_EQ(t.window.closeRequests, 1);
}

TEST(FrameDriver, CheatBannerShowsWhileUnder1000TicksHaveAccumulatedThenNeverAgain) {
    TestGame t;
    Game& g = t.game;
    g.perslist.items.push_back(test::makePicture("chatenabled", 100, 20, test::kBannerColor));
    g.shell.stateProc = &Probe::proc;
    std::vector<bool> drawn;
    for (int frame = 0; frame < 6; ++frame) {
        if (frame == 1) g.input.cheatMode = true;
        frameTick(g, 400);
        drawn.push_back(g.surface.pixel(266, 10) == (test::kBannerColor & 0xFFFFFF));
    }
    EXPECT_EQ(drawn, (std::vector<bool>{false, true, true, true, false, false}));
    EXPECT_EQ(g.input.cheatBannerMs, 1200);
    EXPECT_EQ(g.surface.pixel(265, 10), 0u);
}

TEST(FrameDriver, FpsTextIsDrawnOverTheScreenAndUnderTheMessages) {
    TestGame t;
    Game& g = t.game;
    std::string error;
    ASSERT_TRUE(g.fonts.load(QM_TEST_FONT, error)) << error;
    g.surface.setFontEngine(&g.fonts);
    g.shell.stateProc = &Probe::proc;
    auto whitePixels = [&] {
        int n = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 60; ++x) n += g.surface.pixel(x, y) == rgb(255, 255, 255);
        return n;
    };
    frameTick(g, 10);
    EXPECT_EQ(whitePixels(), 0);
    g.input.showFps = true;
    frameTick(g, 10);
    EXPECT_GT(whitePixels(), 10);
    // A message backdrop reaching the top-left corner covers the FPS text.
    g.perslist.items.push_back(test::makePicture("mesajfond", 640, 30, test::kMesajfondColor));
    showMessage(g, 14);
    frameTick(g, 10);
    EXPECT_EQ(g.surface.pixel(0, 0), rgb(0, 0, 0)) << "the backdrop starts at x 70";
    EXPECT_EQ(g.surface.pixel(75, 12), test::kMesajfondColor & 0xFFFFFF);
}

TEST(FrameDriver, FocusChangesTheCaptionAndSurfaceHandlersDriveTheTimer) {
    TestGame t;
    Game& g = t.game;
    timerDeactivate(g);
    EXPECT_EQ(t.window.caption, "Quillmoor [Pause]");
    timerActivate(g);
    EXPECT_EQ(t.window.caption, "Quillmoor");
    g.shell.timerEnabled = true;
    surfaceFinalize(g);
    EXPECT_FALSE(g.shell.timerEnabled);
    showMessage(g, 14);
    surfaceInitialize(g);
    EXPECT_TRUE(g.shell.timerEnabled);
    EXPECT_EQ(g.messages.queueLength, 0) << "the front-end reset ran";
    EXPECT_FALSE(t.window.pointerVisible);
}

}  // namespace
}  // namespace qm
