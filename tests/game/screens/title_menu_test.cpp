// The title menu driven frame by frame: the fly-in, the options, the blink, the keys, the pointer and Esc.
#include <gtest/gtest.h>

#include "game/screens/title_menu.h"
#include "game/shell/message_ids.h"
#include "tests/game/screens/screen_fixture.h"

namespace qm {
namespace {

using test::colourOf;
using test::ScreenRun;

// A title menu with its options at rest (the title pictures already flown in).
struct Title : ScreenRun {
    // Runs 75 frames so the options are at rest: the first test shows they arrive after 73 frames.
    // The constructor checks titleItemsIn, then calls sounds() and drops its result before any
    // test makes its own checks.
    Title() : ScreenRun(ScreenId::TitleMenu) {
        frames(75);
        EXPECT_TRUE(g.state.title.titleItemsIn);
        sounds();
    }
    // One key stroke: the bit goes down in one queued input and up in the next. frame() then runs,
    // so choice() reads the menu after it has handled the key.
    void press(InputBit bit) {
        next().bitDown(bit);
        next().bitUp(bit);
        frame();
    }
    // Options are numbered 1 to 4: a fresh menu stands on 1, and Up from 1 wraps to 4.
    int choice() const { return g.state.title.titleChoice; }
};

// A click made before the options arrive is held in Button1 until they arrive, then it acts on the
// default option 1, which leads to the main menu.
TEST(TitleMenu, TitleFliesInOnceThenOptionsSlideUpAndAnEarlyClickActsWhenTheyArrive) {
    ScreenRun run(ScreenId::TitleMenu);
    run.click(10, 10);
    run.frame();
    int framesUntilTaken = 1;
    // Counts the frames until the menu takes the held click. The cap of 200 ends the loop if the
    // click is never taken.
    while (run.g.state.inputBits.isSet(InputBit::Button1) && framesUntilTaken < 200) {
        // While the click is still waiting, the options must not have arrived yet.
        EXPECT_FALSE(run.g.state.title.titleItemsIn);
        run.frame();
        ++framesUntilTaken;
    }
    // "sm" arrives after 540 ms (0.8 px/ms from -400 to 30), the options 191 ms later.
    EXPECT_EQ(framesUntilTaken, 73);
    EXPECT_TRUE(run.g.state.title.titleItemsIn);
    // The held click acted on the frame the options arrived, so the menu is already leaving.
    EXPECT_TRUE(run.g.state.title.titleLeaving);
    EXPECT_EQ(run.g.state.title.smSlideX, 30.0);
    EXPECT_EQ(run.g.state.title.m2SlideX, 37.0);
    EXPECT_EQ(run.g.state.title.bombaSlideY, 13.0);
    EXPECT_EQ(run.sounds(), std::vector<std::string>{"play:ok"});
    // Set to a value other than 1, so the check after the switch shows that entering the main menu
    // sets the info page back to 1.
    run.g.state.input.infoPage = 5;
    run.frames(19);  // 190 ms down to y 480
    EXPECT_EQ(run.screen(), ScreenId::TitleMenu);
    // The 20th frame finishes the slide down and changes the screen.
    run.frame();
    EXPECT_EQ(run.screen(), ScreenId::MainMenu);
    EXPECT_EQ(run.g.state.input.infoPage, 1);

    // Coming back (the front-end reset ran on the way): the title stands, only the options slide.
    frontEndReset(run.g);
    // The title pictures stand at rest from the first frame of the second visit: sm is at 30 and
    // bomba is drawn at y 13. The options are still mid-slide at y 470.
    switchState(run.g, ScreenId::TitleMenu);
    run.frame();
    EXPECT_EQ(run.g.state.title.smSlideX, 30.0);
    EXPECT_EQ(run.g.state.title.titleItemsY, 470.0);
    EXPECT_EQ(run.pixel(469, 13), colourOf("bomba"));
}

// Checks the wrap both ways: from 1, Up gives 4 and Down gives 1 again, then Down steps normally
// to 2.
TEST(TitleMenu, CursorKeysWrapFromTheFirstOptionToTheLastAndBack) {
    Title t;
    EXPECT_EQ(t.choice(), 1);
    t.press(InputBit::Up);
    EXPECT_EQ(t.choice(), 4);
    // The menu clears the Up bit once it has acted on it.
    EXPECT_FALSE(t.g.state.inputBits.isSet(InputBit::Up)) << "the menu takes the bit";
    t.press(InputBit::Down);
    EXPECT_EQ(t.choice(), 1);
    t.press(InputBit::Down);
    EXPECT_EQ(t.choice(), 2);
}

// titleChoice starts at 3 in each case, so a pointer outside every option leaves it at 3. Option
// rows are 40 px tall, from y 290: y 330 gives (330 - 290) / 40 + 1 = 2, y 449 is still option 4,
// and y 450 is below all of them. At x 235 the pointer is outside the options, while x 434 is
// still inside.
TEST(TitleMenu, ThePointerSelectsTheOptionUnderIt) {
    struct Case {
        int x, y, choice;
    };
    for (const Case& c : {Case{300, 300, 1}, Case{300, 329, 1}, Case{300, 330, 2}, Case{300, 370, 3},
                          Case{300, 449, 4}, Case{300, 450, 3}, Case{235, 330, 3}, Case{434, 330, 2}}) {
        // Labels any failure with the pointer position of that case.
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        Title t;
        t.g.state.title.titleChoice = 3;
        t.next().pointerMove(c.x, c.y);
        t.frame();
        EXPECT_EQ(t.choice(), c.choice);
    }
}

// Each y falls in one option's row: 300 is option 1, 340 option 2, 380 option 3 and 420 option 4.
// The first frame selects the option under the pointer; the click in the next frame starts the
// leaving slide.
TEST(TitleMenu, AClickActivatesTheOptionUnderThePointerAndEachOptionLeadsToItsScreen) {
    struct Case {
        int y;
        ScreenId target;
    };
    for (const Case& c : {Case{300, ScreenId::MainMenu}, Case{340, ScreenId::InfoPages},
                          Case{380, ScreenId::Credits}, Case{420, ScreenId::LeaveGame}}) {
        Title t;
        t.next().pointerMove(300, c.y);
        t.frame();
        t.next().pointerDown(300, c.y);
        t.next().pointerUp(300, c.y);
        t.frame();
        EXPECT_TRUE(t.g.state.title.titleLeaving);
        // Twenty frames cover the slide down seen in the first test, after which the target screen
        // is current.
        t.frames(20);
        EXPECT_EQ(t.screen(), c.target);
    }
}

TEST(TitleMenu, TheSelectedOptionBlinksAndAKeyHidesTheNewOneAtOnceForAbout300Ms) {
    Title t;
    // Samples the option's row 5 px below its top (290 + 40 × (k - 1) + 5) at x 240. The option
    // counts as shown when that pixel is not background.
    auto optionShown = [&t](int k) { return t.pixel(240, 290 + 40 * (k - 1) + 5) != colourOf("background"); };
    t.press(InputBit::Down);
    std::vector<bool> shown;
    // Twelve samples 30 ms apart, from 0 to 330 ms after the key. Option 2 is hidden for the first
    // ten and appears at 300 ms. Option 1, no longer selected, stays drawn the whole time.
    for (int i = 0; i < 12; ++i) {
        shown.push_back(optionShown(2));
        EXPECT_TRUE(optionShown(1));
        t.frame(30);
    }
    EXPECT_EQ(shown, (std::vector<bool>{false, false, false, false, false, false, false, false, false, false, true,
                                        true}));
    // Option 1's row is drawn in the "sg" colour.
    EXPECT_EQ(t.pixel(240, 300), colourOf("sg"));
}

// A menu still sliding in ignores Esc. Once the options are at rest, Esc only queues the hint to
// use the exit option and leaves the screen unchanged.
TEST(TitleMenu, EscShowsTheHintOnlyOnceTheOptionsStandStill) {
    ScreenRun sliding(ScreenId::TitleMenu);
    sliding.key(Key::Escape);
    sliding.frame();
    EXPECT_TRUE(sliding.messages().empty());
    Title t;
    t.key(Key::Escape);
    t.frame();
    EXPECT_EQ(t.messages(), std::vector<int>{static_cast<int>(MessageId::UseExitOption)});
    EXPECT_EQ(t.screen(), ScreenId::TitleMenu);
}

}  // namespace
}  // namespace qm
