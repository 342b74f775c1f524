// The frame driver: what a frame does and in which order, the cheat banner, the FPS text and the focus caption.
#include <gtest/gtest.h>

#include "game/game.h"
#include "game/shell/frame_driver.h"
#include "game/shell/messages.h"
#include "game/shell/state_machine.h"
#include "tests/game/data_folder.h"
#include "tests/game/doubles.h"

namespace qm {
namespace {

using test::TestGame;

// A screen that records the lag it was given and whether the up bit was set when it ran.
struct Probe {
    // Lags are appended call by call and never cleared here, so a test that checks them clears the
    // list first.
    static inline std::vector<int> lags;
    static inline bool sawUp = false;
    static void proc(Game& g, int lag) {
        lags.push_back(lag);
        // Read while the screen runs, so it shows whether the frame's input bits were applied
        // before the screen was called.
        sawUp = g.state.inputBits.isSet(InputBit::Up);
        // The black fill gives the pixel checks in the banner and FPS tests a known background of
        // 0.
        g.services.surface.fill(rgb(0, 0, 0));
    }
};

// Shared empty input for frames that only let time pass.
const FrameInput kNoInput;

TEST(FrameDriver, AppliesTheInputThenRunsAgeingAndTheScreenOnlyWhileTheSurfaceIsReady) {
    TestGame t;
    Game& g = t.game;
    Probe::lags.clear();
    g.state.shell.stateProc = &Probe::proc;
    // A queued message gives a visible ageing counter in msgQueue[0].ageMs.
    showMessage(g, 14);
    FrameInput up;
    up.bitDown(InputBit::Up);
    up.keyDown(Key::Escape, {});
    // With the window not ready, the frame may apply input but must not age messages or call the
    // screen.
    t.window.ready = false;
    runFrame(g, up, 40);
    EXPECT_TRUE(Probe::lags.empty());
    EXPECT_EQ(g.state.messages.msgQueue[0].ageMs, 0);
    EXPECT_TRUE(g.state.inputBits.isSet(InputBit::Up)) << "input is applied even when no frame can be drawn";
    EXPECT_TRUE(g.state.input.escPressed) << "and a key flag waits for a frame that runs";
    t.window.ready = true;
    // No new input is given: the Up bit from the first call is a held state and is still set when
    // the screen runs.
    runFrame(g, kNoInput, 40);
    EXPECT_EQ(Probe::lags, std::vector<int>{40});
    EXPECT_TRUE(Probe::sawUp);
    EXPECT_EQ(g.state.messages.msgQueue[0].ageMs, 40);
    EXPECT_FALSE(g.state.input.escPressed) << "one frame has seen it";
}

TEST(FrameDriver, OneFrameFlagsLastOneFrameAndHeldStatesStay) {
    TestGame t;
    Game& g = t.game;
    g.state.shell.stateProc = &Probe::proc;
    FrameInput input;
    // Escape, Up and Down are one-frame flags; Space and PageUp are held until released.
    for (Key key : {Key::Escape, Key::Up, Key::Down, Key::Space, Key::PageUp}) input.keyDown(key, {});
    input.pointerMove(30, 40);
    input.pointerDown(30, 40);
    input.typed('a');
    runFrame(g, input, 10);
    const InputFlags& in = g.state.input;
    // The typed 'a' raised keyA and the pointer move raised mouseMoved, yet after one frame every
    // one-frame flag is down again.
    EXPECT_FALSE(in.escPressed || in.upPressed || in.downPressed || in.keyA || in.keySemicolon || in.keyPeriod ||
                 in.mouseMoved);
    EXPECT_EQ(in.lastChar, 0);
    EXPECT_TRUE(in.spaceHeld && in.pageUpHeld && in.mouseDown);
    EXPECT_EQ(in.mouseX, 30);
    EXPECT_TRUE(g.state.inputBits.isSet(InputBit::Button1)) << "a click stays until a screen takes it";
}

// A screen that notes, frame by frame, the character it can read ('-' for none) and any Esc.
struct CharacterProbe {
    // Grows across frames, one entry per frame, and is cleared before each part of the test.
    static inline std::string seen;
    static void proc(Game& g, int) {
        const char ch = g.state.input.lastChar;
        seen += ch == 0 ? '-' : ch;
        if (g.state.input.escPressed) seen += "(esc)";
    }
};

TEST(FrameDriver, EachFrameTakesOneTypedCharacterAndWhatCameAfterItWaitsInOrder) {
    TestGame t;
    Game& g = t.game;
    CharacterProbe::seen.clear();
    g.state.shell.stateProc = &CharacterProbe::proc;
    // On this screen, characters are handed out one per frame instead of all at once.
    g.state.shell.screen = ScreenId::MainMenu;  // the screen that reads one character a frame
    FrameInput input;
    input.typed('a');
    input.typed('b');
    input.keyDown(Key::Escape, {});
    input.typed('c');
    input.keyUp(Key::Escape, {});
    // Trace: frame 1 gets 'a', frame 2 gets 'b' and the Esc pressed after it, frame 3 gets 'c',
    // frame 4 gets nothing.
    runFrame(g, input, 10);
    for (int i = 0; i < 3; ++i) runFrame(g, kNoInput, 10);
    EXPECT_EQ(CharacterProbe::seen, "ab(esc)c-") << "Esc is seen with b, after which it came";

    // While no frame can be drawn, or the window is inactive, characters wait all the same.
    CharacterProbe::seen.clear();
    t.window.ready = false;
    FrameInput xy;
    xy.typed('x');
    xy.typed('y');
    runFrame(g, xy, 10);
    FrameInput z;
    z.typed('z');
    // Input applied without any frame joins the same queue after x and y.
    applyInput(g, z);
    t.window.ready = true;
    // Four frames: x, y and z in order, then an empty frame shows the queue is drained.
    for (int i = 0; i < 4; ++i) runFrame(g, kNoInput, 10);
    EXPECT_EQ(CharacterProbe::seen, "xyz-");

    // Elsewhere every character acts at once, as the letter commands do during play.
    TestGame other;
    other.game.state.shell.stateProc = &CharacterProbe::proc;
    other.game.state.shell.screen = ScreenId::Playing;
    FrameInput commands;
    commands.typed('r');
    commands.typed('p');
    runFrame(other.game, commands, 10);
    // Both letters act within the one frame: r turns on the FPS text and p pauses, with nothing
    // left queued.
    EXPECT_TRUE(other.game.state.input.showFps && other.game.state.input.paused);
    EXPECT_TRUE(other.game.state.input.waitingInput.empty());
}

TEST(FrameDriver, FocusAndCloseArriveThroughTheInputToo) {
    TestGame t;
    Game& g = t.game;
    FrameInput input;
    input.focus(false);
    applyInput(g, input);
    EXPECT_EQ(t.window.caption, "Quillmoor [Pause]");
    // Without clearing, the earlier focus loss would be applied again before the focus gain.
    input.clear();
    input.focus(true);
    input.close();
    applyInput(g, input);
    EXPECT_EQ(t.window.caption, "Quillmoor");
    EXPECT_EQ(t.window.closeRequests, 1);
}

TEST(FrameDriver, ASwitchTakesEffectFromTheNextFrame) {
    TestGame t;
    Game& g = t.game;
    switchState(g, ScreenId::LeaveGame);
    g.state.shell.stateProc = [](Game& game, int) { switchState(game, ScreenId::LeaveGame); };
    // The switch made before this frame has not yet closed the window when the frame ends.
    runFrame(g, kNoInput, 16);
    EXPECT_EQ(t.window.closeRequests, 0);
    runFrame(g, kNoInput, 16);
    EXPECT_EQ(t.window.closeRequests, 1);
}

// Trace with 400 ms frames: cheat mode turns on before frame 1; frames 1 to 3 start at 0, 400 and
// 800 ms (under 1000) and draw; frame 4 starts at 1200 and neither draws nor adds more.
TEST(FrameDriver, CheatBannerShowsWhileUnder1000TicksHaveAccumulatedThenNeverAgain) {
    TestGame t;
    Game& g = t.game;
    g.services.perslist.items.push_back(test::makePicture("chatenabled", 100, 20, test::kBannerColor));
    g.state.shell.stateProc = &Probe::proc;
    std::vector<bool> drawn;
    for (int frame = 0; frame < 6; ++frame) {
        if (frame == 1) g.state.input.cheatMode = true;
        runFrame(g, kNoInput, 400);
        // The alpha byte is masked off because the surface pixel holds only RGB.
        drawn.push_back(g.services.surface.pixel(266, 10) == (test::kBannerColor & 0xFFFFFF));
    }
    EXPECT_EQ(drawn, (std::vector<bool>{false, true, true, true, false, false}));
    EXPECT_EQ(g.state.input.cheatBannerMs, 1200);
    // The column just left of the sample stays 0, so the banner's left edge is at x 266.
    EXPECT_EQ(g.services.surface.pixel(265, 10), 0u);
}

TEST(FrameDriver, FpsTextIsDrawnOverTheScreenAndUnderTheMessages) {
    TestGame t;
    Game& g = t.game;
    std::string error;
    ASSERT_TRUE(g.services.fonts.load(QM_TEST_FONT, error)) << error;
    g.services.surface.setFontEngine(&g.services.fonts);
    g.state.shell.stateProc = &Probe::proc;
    // Counts white pixels in the 60 by 20 top-left area where the FPS text is drawn.
    auto whitePixels = [&] {
        int n = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 60; ++x) n += g.services.surface.pixel(x, y) == rgb(255, 255, 255);
        return n;
    };
    runFrame(g, kNoInput, 10);
    EXPECT_EQ(whitePixels(), 0);
    g.state.input.showFps = true;
    runFrame(g, kNoInput, 10);
    EXPECT_GT(whitePixels(), 10);
    // A message backdrop reaching the top-left corner covers the FPS text.
    g.services.perslist.items.push_back(test::makePicture("mesajfond", 640, 30, test::kMesajfondColor));
    showMessage(g, 14);
    runFrame(g, kNoInput, 10);
    EXPECT_EQ(g.services.surface.pixel(0, 0), rgb(0, 0, 0)) << "the backdrop starts at x 70";
    // This point lies inside the area counted for the FPS text, so the backdrop is drawn after
    // that text.
    EXPECT_EQ(g.services.surface.pixel(75, 12), test::kMesajfondColor & 0xFFFFFF);
}

TEST(FrameDriver, FocusChangesTheCaptionAndSurfaceHandlersDriveTheTimer) {
    TestGame t;
    Game& g = t.game;
    timerDeactivate(g);
    EXPECT_EQ(t.window.caption, "Quillmoor [Pause]");
    timerActivate(g);
    EXPECT_EQ(t.window.caption, "Quillmoor");
    g.state.shell.timerEnabled = true;
    // Finalizing the surface turns the timer off; initializing turns it back on, empties the
    // message queue and hides the pointer.
    surfaceFinalize(g);
    EXPECT_FALSE(g.state.shell.timerEnabled);
    showMessage(g, 14);
    surfaceInitialize(g);
    EXPECT_TRUE(g.state.shell.timerEnabled);
    EXPECT_EQ(g.state.messages.queueLength, 0) << "the front-end reset ran";
    EXPECT_FALSE(t.window.pointerVisible);
}

}  // namespace
}  // namespace qm
