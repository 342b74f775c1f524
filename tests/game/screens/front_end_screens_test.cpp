// The splash, the character choice, the information pages, the credits and the ending, driven frame by frame.
#include <gtest/gtest.h>

#include "game/screens/char_select.h"
#include "game/screens/credits_screen.h"
#include "game/screens/ending_screen.h"
#include "game/screens/info_pages.h"
#include "game/screens/splash_screen.h"
#include "tests/game/screens/screen_fixture.h"

namespace qm {
namespace {

using test::colourOf;
using test::ScreenRun;

// Each case drives 100 ms frames by default until the screen changes or 100 frames pass, then
// checks the frame count, the sound calls and that the title picture covers the centre.
TEST(Splash, TheJingleStartsAfterASecondAndTheTitleFollowsAfter7500MsOrAtOnceOnAKeyOrClick) {
    struct Case {
        const char* what;
        int leaveAtFrame;      // 0: no input; else the frame (of 100 ms) in which the player leaves
        bool byClick;          // else by Esc
        // Milliseconds per frame for every frame of the case.
        int lag;
        int framesToTitle;     // frames until the switch to screen 1
        std::vector<std::string> sounds;
    };
    // With no input, 75 frames reach 7500 ms, so the switch comes in the 76th; a click before the
    // jingle only stops it, and a single 8000 ms frame crosses both 1000 and 7500 ms at once.
    for (const Case& c :
         {Case{"no input", 0, false, 100, 76, {"play:vantrel"}},
          Case{"click after the jingle stops it", 15, true, 100, 15, {"play:vantrel", "stop:vantrel"}},
          Case{"Esc lets it play on", 15, false, 100, 15, {"play:vantrel"}},
          Case{"Esc in the frame that crosses 1000 ms", 11, false, 100, 11, {"play:vantrel"}},
          Case{"click before the jingle", 3, true, 100, 3, {"stop:vantrel"}},
          Case{"one frame of 8000 ms", 0, false, 8000, 1, {"play:vantrel"}}}) {
        SCOPED_TRACE(c.what);
        ScreenRun run(ScreenId::Splash);
        int frame = 0;
        // The 100-frame cap ends the loop even if the splash never leaves; frame would then be 100
        // and fail the count check.
        while (run.screen() == ScreenId::Splash && frame < 100) {
            ++frame;
            // Input is queued before that frame runs, so a leaving case switches in exactly
            // leaveAtFrame.
            if (frame == c.leaveAtFrame) {
                if (c.byClick) run.click(5, 5);
                else run.key(Key::Escape);
            }
            run.frame(c.lag);
        }
        EXPECT_EQ(frame, c.framesToTitle);
        EXPECT_EQ(run.screen(), ScreenId::FrontEndReturn);
        EXPECT_EQ(run.sounds(), c.sounds);
        // The click leaves no Button1 bit behind for the next screen.
        EXPECT_FALSE(run.g.state.inputBits.isSet(InputBit::Button1));
        EXPECT_EQ(run.pixel(320, 240), colourOf("vantrel"));
    }
}

// A character choice whose pictures have arrived (Murphy is the last, in 310 ms).
struct Choice : ScreenRun {
    Choice() : ScreenRun(ScreenId::CharSelect) {
        // The tests treat index 1 of the roster arrays as the player's entry.
        g.state.roster.rosterCount = 1;
        g.state.roster.playerNames[1] = "Ann";
    }
    void arrive() {
        // 31 frames at the default 10 ms reach 310 ms, when Murphy, the last picture, has arrived.
        frames(31);
        EXPECT_TRUE(g.state.charSelect.eddieIn && g.state.charSelect.murphyIn && g.state.charSelect.charTitleIn);
        // The result is dropped; checks later expecting only a click rely on this call clearing
        // what the arrival recorded.
        sounds();
    }
    // Frames until the screen changes; -1 after 100.
    int framesToLeave() {
        // n counts the frame in which the screen changed, so a switch in the first frame returns
        // 1.
        for (int n = 1; n <= 100; ++n) {
            frame();
            if (screen() != ScreenId::CharSelect) return n;
        }
        return -1;
    }
};

TEST(CharSelect, AClickOnAPictureChoosesAndTheGapBetweenThemChoosesNothing) {
    struct Case {
        const char* what;
        int x;
        int choice;
        bool eddie;
    };
    // Eddie's picture spans x 188 to 279 and Murphy's starts at 340, yet clicks at both 280 and
    // 340 are expected to choose nothing.
    for (const Case& c : {Case{"Eddie", 200, 2, true}, Case{"Murphy", 400, 2, false},
                          Case{"the gap", 300, 0, false}, Case{"gap edge 280", 280, 0, false},
                          Case{"gap edge 340", 340, 0, false}}) {
        SCOPED_TRACE(c.what);
        Choice run;
        // Settings and roster start out disagreeing, so each check shows which one the click
        // wrote.
        run.g.state.settings.isEddie = false;
        run.g.state.roster.playerIsEddie[1] = 1;
        run.arrive();
        run.click(c.x, 250);
        run.frame();
        EXPECT_EQ(run.g.state.charSelect.charChoice, c.choice);
        EXPECT_EQ(run.g.state.settings.isEddie, c.eddie);
        EXPECT_EQ(run.g.state.roster.playerIsEddie[1], c.eddie ? 1 : 0) << "the gap writes the current character too";
        EXPECT_EQ(run.sounds(), c.choice ? std::vector<std::string>{"play:click"} : std::vector<std::string>{});
    }
}

TEST(CharSelect, EscBeforeEddieHasArrivedIsSwallowedAndAfterwardsGoesBackToTheMainMenu) {
    Choice run;
    // Queued before any frame, this Esc falls while Eddie is still arriving and is dropped: no
    // choice, and the screen stays through all 31 arrival frames.
    run.key(Key::Escape);
    run.frames(5);
    EXPECT_EQ(run.g.state.charSelect.charChoice, 0);
    // 5 + 26 = 31 frames, so the pictures have arrived before the second Esc.
    run.frames(26);
    EXPECT_EQ(run.screen(), ScreenId::CharSelect);
    run.key(Key::Escape);
    // Eddie leaves from 188 at 1 px/ms: past -120 in the 31st frame of 10 ms.
    EXPECT_EQ(run.framesToLeave(), 31);
    EXPECT_EQ(run.screen(), ScreenId::MainMenu);
    // Thirty frames would leave Eddie at 188 - 300 = -112, not yet past -120; -92 is the value the
    // reset leaves, not where he stopped.
    EXPECT_EQ(run.g.state.charSelect.eddieSlideX, -92) << "left through the front-end reset";
}

TEST(CharSelect, AChoiceFromTheMainMenuStartsTheLevelAndLaterCReturnsToTheRunningLevelAtOnce) {
    Choice run;
    run.arrive();
    run.click(200, 250);
    // A click starts the same 31-frame slide-out as Esc.
    EXPECT_EQ(run.framesToLeave(), 31);
    EXPECT_EQ(run.screen(), ScreenId::StartLevel);
    EXPECT_FALSE(run.g.state.charSelect.eddieOnScreen) << "no reset on this way: the left values stay";
    // 'c' during play: the screen is left in its first frame and the level resumes.
    run.g.state.world.levelInPlay = true;
    run.g.state.input.charSelectRequested = true;
    switchState(run.g, ScreenId::CharSelect);
    EXPECT_EQ(run.framesToLeave(), 1);
    EXPECT_EQ(run.screen(), ScreenId::Playing);
    EXPECT_FALSE(run.g.state.input.charSelectRequested);
    EXPECT_TRUE(run.g.state.charSelect.eddieOnScreen) << "the front-end reset ran";
    // After a reset the screen runs normally, and Esc returns to the level too.
    run.g.state.input.charSelectRequested = true;
    switchState(run.g, ScreenId::CharSelect);
    // After the reset the pictures slide in again, so arrive() waits its 31 frames once more.
    run.arrive();
    run.key(Key::Escape);
    EXPECT_EQ(run.framesToLeave(), 31);
    EXPECT_EQ(run.screen(), ScreenId::Playing);
}

TEST(CharSelect, ACTypedWhileNoLevelRunsDoesNotSendAChoiceToAMissingLevel) {
    Choice run;
    run.g.state.input.charSelectRequested = true;  // typed in the title menu
    run.arrive();
    run.click(200, 250);
    EXPECT_EQ(run.framesToLeave(), 31);
    EXPECT_EQ(run.screen(), ScreenId::StartLevel) << "the level is started, not one resumed that never ran";
    EXPECT_FALSE(run.g.state.input.charSelectRequested);
}

TEST(CharSelect, PicturesAreDrawnWhereTheyRest) {
    Choice run;
    run.arrive();
    // Eddie rests with his top-left at (188, 200), so x 187 on that row shows the background;
    // Murphy's picture starts at x 340.
    EXPECT_EQ(run.pixel(188, 200), colourOf("ballmeniu"));
    EXPECT_EQ(run.pixel(187, 250), colourOf("background"));
    EXPECT_EQ(run.pixel(340, 200), colourOf("qomeniu"));
    EXPECT_EQ(run.pixel(120, 400), colourOf("selectyourcharacter"));
    EXPECT_EQ(run.pixel(30, 20), colourOf("sm"));
}

// What each step of the player does, in the frame it is taken.
enum class Step { Left, Right, Enter, Space, JoystickButton, HoverEddie, HoverGap, HoverMurphy, ClickWhereThePointerIs };

// Each step queues its input and then runs exactly one frame, so a list of steps is also a count
// of frames.
void take(ScreenRun& run, Step step) {
    switch (step) {
    case Step::Left: run.boundKey(Key::Left, InputBit::Left); break;
    case Step::Right: run.boundKey(Key::Right, InputBit::Right); break;
    case Step::Enter: run.boundKey(Key::Enter, InputBit::Button2); break;
    case Step::Space: run.boundKey(Key::Space, InputBit::Button1); break;
    case Step::JoystickButton: run.tap(InputBit::Button1); break;
    case Step::HoverEddie: run.next().pointerMove(230, 250); break;
    case Step::HoverGap: run.next().pointerMove(310, 250); break;
    case Step::HoverMurphy: run.next().pointerMove(400, 250); break;
    case Step::ClickWhereThePointerIs:
        // Presses and releases at the position the game last recorded, which after a hover is that
        // hover's point.
        run.next().pointerDown(run.g.state.input.mouseX, run.g.state.input.mouseY);
        run.next().pointerUp(run.g.state.input.mouseX, run.g.state.input.mouseY);
        break;
    }
    run.frame();
}

TEST(CharSelect, KeysMoveTheHighlightAndEnterSpaceOrAButtonChooseIt) {
    struct Case {
        const char* what;
        bool playerIsEddie;         // the character the player had
        std::vector<Step> steps;
        int choice;                 // 0: nothing chosen
        bool eddie;                 // the character afterwards
    };
    using S = Step;
    // The highlight starts on the player's own character, so a bare Enter takes it; Right past
    // Murphy stays there, and a hover over the gap clears the highlight so Enter chooses nothing
    // and the character stays unchanged.
    for (const Case& c : {
             Case{"Enter takes the player's own character, Eddie", true, {S::Enter}, 2, true},
             Case{"Enter takes the player's own character, Murphy", false, {S::Enter}, 2, false},
             Case{"Right, then Enter", true, {S::Right, S::Enter}, 2, false},
             Case{"Left, then Space", false, {S::Left, S::Space}, 2, true},
             Case{"Right twice stays on Murphy", true, {S::Right, S::Right, S::Space}, 2, false},
             Case{"a joystick's first button", true, {S::Right, S::JoystickButton}, 2, false},
             Case{"the pointer's hover moves the highlight", true, {S::HoverMurphy, S::Enter}, 2, false},
             Case{"a hover over the gap highlights nothing", true, {S::HoverGap, S::Enter}, 0, true},
             Case{"keys after a hover", false, {S::HoverGap, S::Left, S::Enter}, 2, true},
             Case{"a click takes the picture under the pointer, not the highlight", false,
                  {S::HoverEddie, S::Right, S::ClickWhereThePointerIs}, 2, true},
         }) {
        SCOPED_TRACE(c.what);
        Choice run;
        run.g.state.roster.playerIsEddie[1] = c.playerIsEddie ? 1 : 0;
        run.g.state.settings.isEddie = c.playerIsEddie;
        run.arrive();
        for (Step step : c.steps) take(run, step);
        EXPECT_EQ(run.g.state.charSelect.charChoice, c.choice);
        EXPECT_EQ(run.g.state.settings.isEddie, c.eddie);
        EXPECT_EQ(run.g.state.roster.playerIsEddie[1], c.eddie ? 1 : 0);
        EXPECT_EQ(run.sounds(), c.choice ? std::vector<std::string>{"play:click"} : std::vector<std::string>{});
        // No arrow bit may stay set once the steps have run.
        EXPECT_FALSE(run.g.state.inputBits.isSet(InputBit::Left) || run.g.state.inputBits.isSet(InputBit::Right));
    }
}

TEST(CharSelect, KeysChooseOnlyOnceThePicturesHaveArrivedAndTheChoiceLeadsOnAsAClickDoes) {
    Choice run;
    run.g.state.settings.isEddie = false;
    // 50 ms in: the pictures are still arriving, so the keys below must do nothing.
    run.frames(5);
    take(run, Step::Right);
    take(run, Step::Enter);
    EXPECT_EQ(run.g.state.charSelect.charChoice, 0) << "nothing is highlighted while the pictures arrive";
    run.arrive();
    take(run, Step::Left);
    take(run, Step::Enter);
    EXPECT_EQ(run.g.state.charSelect.charChoice, 2);
    EXPECT_TRUE(run.g.state.settings.isEddie);
    // 30 rather than 31: the frame that took Enter is the first of the slide-out frames.
    EXPECT_EQ(run.framesToLeave(), 30);
    EXPECT_EQ(run.screen(), ScreenId::StartLevel);
}

TEST(CharSelect, TheHighlightIsAFrameWithRoundedCornersAroundThePicture) {
    constexpr std::uint32_t kFrame = 0xFFDC5A;
    Choice run;
    run.g.state.settings.isEddie = true;
    run.frames(10);
    EXPECT_EQ(run.pixel(184, 250), colourOf("background")) << "no frame while the pictures arrive";
    run.arrive();
    // Eddie's picture (92 x 95 at 188, 200): a frame 3 wide, 2 away from it.
    EXPECT_EQ(run.pixel(183, 250), kFrame);
    EXPECT_EQ(run.pixel(185, 250), kFrame);
    EXPECT_EQ(run.pixel(186, 250), colourOf("background"));
    EXPECT_EQ(run.pixel(230, 195), kFrame);
    EXPECT_EQ(run.pixel(230, 299), kFrame);
    EXPECT_EQ(run.pixel(284, 250), kFrame);
    EXPECT_EQ(run.pixel(183, 195), colourOf("background")) << "outside the rounded corner";
    // x 336 lies in Murphy's frame band, empty while Eddie is highlighted.
    EXPECT_EQ(run.pixel(336, 250), colourOf("background"));
    take(run, Step::Right);
    EXPECT_EQ(run.pixel(183, 250), colourOf("background"));
    // Murphy covers x 340 to 479, so his frame runs at 335 to 337 and 482 to 484.
    EXPECT_EQ(run.pixel(335, 250), kFrame) << "Murphy's picture (140 x 95 at 340, 200)";
    EXPECT_EQ(run.pixel(484, 250), kFrame);
    // A hover over the gap removes the highlight from both pictures.
    take(run, Step::HoverGap);
    EXPECT_EQ(run.pixel(335, 250), colourOf("background"));
    EXPECT_EQ(run.pixel(183, 250), colourOf("background"));
    take(run, Step::HoverEddie);
    EXPECT_EQ(run.pixel(183, 250), kFrame) << "a hover shows the same frame";
}

struct Pages : ScreenRun {
    explicit Pages(int page) : ScreenRun(ScreenId::InfoPages) { g.state.input.infoPage = page; }
};

TEST(InfoPages, PagesTurnWithTheKeysAndTheArrowsButNotBetweenTheArrows) {
    struct Case {
        const char* what;
        int page;
        Key key;     // held down; Key::Other: none
        int clickY;  // 0: no click
        int newPage;
        int clicks;  // "click" sounds
    };
    // Pages run 1 to 7 and stay put at the ends but still click; the arrows sit at x 90, back at y
    // 410 and forward at 445, with 428 between them; Page Up and the forward arrow together cancel
    // out with two clicks.
    for (const Case& c : {Case{"Page Down", 3, Key::PageDown, 0, 4, 1}, Case{"Page Up", 3, Key::PageUp, 0, 2, 1},
                          Case{"Right", 3, Key::Right, 0, 4, 1}, Case{"Left", 3, Key::Left, 0, 2, 1},
                          Case{"back arrow", 3, Key::Other, 410, 2, 1},
                          Case{"forward arrow", 3, Key::Other, 445, 4, 1},
                          Case{"between the arrows", 3, Key::Other, 428, 3, 0},
                          Case{"back arrow on page 1", 1, Key::Other, 410, 1, 1},
                          Case{"Left on page 1", 1, Key::Left, 0, 1, 1},
                          Case{"Page Down on page 7", 7, Key::PageDown, 0, 7, 1},
                          Case{"Right on page 7", 7, Key::Right, 0, 7, 1},
                          Case{"Page Up and the forward arrow together", 3, Key::PageUp, 445, 3, 2}}) {
        SCOPED_TRACE(c.what);
        Pages run(c.page);
        // Only a key down is queued, so the key stays held into the second frame.
        if (c.key != Key::Other) run.next().keyDown(c.key, {});
        if (c.clickY) run.click(90, c.clickY);
        run.frame();
        EXPECT_EQ(run.g.state.input.infoPage, c.newPage);
        EXPECT_EQ(run.sounds(), std::vector<std::string>(c.clicks, "play:click"));
        // A key held down turns one page only.
        run.frame();
        EXPECT_EQ(run.g.state.input.infoPage, c.newPage);
        // The fixture page pictures carry their number in the colour: page 4 reads 0x600004.
        EXPECT_EQ(run.pixel(5, 5), 0x600001u + std::uint32_t(c.newPage - 1)) << "page picture";
        EXPECT_EQ(run.pixel(500, 430), 0x700001u + std::uint32_t(c.newPage - 1)) << "page number";
    }
}

TEST(InfoPages, EscReturnsToTheLevelAfterF1AndToTheTitleMenuOtherwise) {
    struct Case {
        const char* what;
        bool helpRequested;
        bool levelInPlay;
        ScreenId back;
    };
    // Only F1 with a level in play returns to the level; F1 from a menu still goes to the title
    // menu.
    for (const Case& c : {Case{"F1 during play", true, true, ScreenId::Playing},
                          Case{"from the title menu", false, false, ScreenId::FrontEndReturn},
                          Case{"F1 pressed in a menu, then Information", true, false, ScreenId::FrontEndReturn}}) {
        SCOPED_TRACE(c.what);
        Pages run(7);
        run.g.state.input.helpRequested = c.helpRequested;
        run.g.state.world.levelInPlay = c.levelInPlay;
        // Zeroed so that finding 480 afterwards proves the front-end reset ran.
        run.g.state.credits.creditsY = 0;
        run.key(Key::Escape);
        run.frame();
        EXPECT_EQ(run.screen(), c.back);
        EXPECT_FALSE(run.g.state.input.helpRequested);
        EXPECT_EQ(run.g.state.credits.creditsY, 480.0) << "the front-end reset ran";
    }
}

TEST(Credits, TheTextScrollsUpAndStopsAtMinus1200After33600Ms) {
    ScreenRun run(ScreenId::Credits);
    // 335 frames of 100 ms move the text 0.05 px/ms x 33500 = 1675 px, from 480 to -1195; the next
    // frame reaches -1200, and 1680 px takes 33600 ms.
    run.frames(335, 100);
    EXPECT_DOUBLE_EQ(run.g.state.credits.creditsY, -1195.0);
    run.frame(100);
    EXPECT_DOUBLE_EQ(run.g.state.credits.creditsY, -1200.0);
    run.frames(50, 100);
    EXPECT_DOUBLE_EQ(run.g.state.credits.creditsY, -1200.0);
    // The end of the text fills the window; the frame covers the rest.
    EXPECT_EQ(run.pixel(300, 438), colourOf("credits"));
    EXPECT_EQ(run.pixel(300, 440), 0x500003u);
    EXPECT_EQ(run.pixel(100, 100), 0x500003u);
    // A click is swallowed: Button1 is cleared and the credits stay; only Esc leaves.
    run.click(300, 300);
    run.frame();
    EXPECT_FALSE(run.g.state.inputBits.isSet(InputBit::Button1));
    EXPECT_EQ(run.screen(), ScreenId::Credits);
    run.key(Key::Escape);
    run.frame();
    EXPECT_EQ(run.screen(), ScreenId::FrontEndReturn);
}

TEST(Credits, TheTextIsDrawnAtTheTruncatedPosition) {
    ScreenRun run(ScreenId::Credits);
    // The last item in the menu list is the frame drawn over the text, so without it the text
    // shows from its first row.
    run.g.services.meniulist.items.pop_back();  // without the frame over it the whole text shows
    run.frame(7);  // 480 - 0.35 = 479.65: drawn from y 479
    EXPECT_EQ(run.pixel(300, 479), colourOf("credits"));
    EXPECT_EQ(run.pixel(300, 478), colourOf("informatii"));
}

TEST(Ending, ThePictureRestsAt200After5600MsAndOnlyEscLeaves) {
    ScreenRun run(ScreenId::Ending);
    // 55 frames of 100 ms move the picture 275 px at 0.05 px/ms, from 480 to 205; the 56th frame
    // stops it at 200.
    run.frames(55, 100);
    EXPECT_DOUBLE_EQ(run.g.state.ending.endingTextY, 205.0);
    run.frame(100);
    EXPECT_DOUBLE_EQ(run.g.state.ending.endingTextY, 200.0);
    // A click and Enter are both ignored here, even over 20 more frames.
    run.click(300, 300);
    run.next().keyDown(Key::Enter, {});
    run.frames(20, 100);
    EXPECT_DOUBLE_EQ(run.g.state.ending.endingTextY, 200.0);
    EXPECT_EQ(run.screen(), ScreenId::Ending);
    // The picture's left edge is at x 125; 0x800001 at 124 and under the click shows the
    // background, with no pointer drawn.
    EXPECT_EQ(run.pixel(125, 200), 0x800002u);
    EXPECT_EQ(run.pixel(124, 200), 0x800001u);
    EXPECT_EQ(run.pixel(300, 300), 0x800001u) << "no pointer on this screen";
    run.key(Key::Escape);
    run.frame();
    EXPECT_EQ(run.screen(), ScreenId::MainMenu);
    EXPECT_EQ(run.g.state.ending.endingTextY, 480.0) << "the next visit starts from the bottom again";
}

TEST(PictureLookUp, APictureThePackagesLackIsNotedOnceAndNothingIsDrawn) {
    ScreenRun run(ScreenId::Credits);
    // A reference, so erase_if edits the game's own list.
    std::vector<PictureItem>& items = run.g.services.meniulist.items;
    std::erase_if(items, [](const PictureItem& p) { return p.name == "credits" || p.name == "mouse"; });
    run.frames(3);
    // Over three frames each missing name is recorded once, in the order the screen first asked
    // for it.
    EXPECT_EQ(run.g.services.missingPictures, (std::vector<std::string>{"credits", "mouse"}));
    // Nothing is drawn for the missing text, so the background picture shows through.
    EXPECT_EQ(run.pixel(300, 300), colourOf("informatii"));
}

}  // namespace
}  // namespace qm
