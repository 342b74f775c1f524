// The screen state machine: the state table, switching, the shell's own states and the front-end reset.
#include <gtest/gtest.h>

#include "tests/game/doubles.h"
#include "game/shell/frame_driver.h"
#include "game/shell/state_machine.h"

namespace qm {
namespace {

using test::TestGame;

TEST(StateMachine, EveryStateInstallsItsProcedureAndFourOrUnknownKeepTheCurrentOne) {
    TestGame t;
    Game& g = t.game;
    for (int n : {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12}) {
        g.shell.timerEnabled = false;
        switchState(g, n);
        EXPECT_EQ(g.shell.state, n);
        ASSERT_NE(stateProcedure(n), nullptr);
        EXPECT_EQ(g.shell.stateProc, stateProcedure(n));
        EXPECT_TRUE(g.shell.timerEnabled);
    }
    switchState(g, 9);
    for (int n : {4, -1, 13, 1000}) {
        g.shell.timerEnabled = false;
        switchState(g, n);
        EXPECT_EQ(g.shell.stateProc, stateProcedure(9)) << n;
        EXPECT_EQ(g.shell.state, 9);
        EXPECT_TRUE(g.shell.timerEnabled) << "the timer is restarted even when nothing changes";
    }
}

TEST(StateMachine, EntryWorkOfSplashAndMainMenu) {
    TestGame t;
    Game& g = t.game;
    g.splash.splashMs = 900;
    g.input.keyA = true;
    switchState(g, 2);
    EXPECT_EQ(g.splash.splashMs, 900);
    EXPECT_TRUE(g.input.keyA);
    switchState(g, 0);
    EXPECT_EQ(g.splash.splashMs, 0);
    switchState(g, 3);
    EXPECT_FALSE(g.input.keyA);
}

TEST(StateMachine, ShellStatesResetStartAndLeave) {
    TestGame t;
    Game& g = t.game;
    // State 1: front-end reset, then the title menu from the next frame.
    switchState(g, 1);
    g.mainMenu.menuChoice = 2;
    frameTick(g, 16);
    EXPECT_EQ(g.mainMenu.menuChoice, 0);
    EXPECT_EQ(g.shell.state, 2);
    // State 5: unpaused and playing.
    switchState(g, 5);
    g.input.paused = true;
    frameTick(g, 16);
    EXPECT_FALSE(g.input.paused);
    EXPECT_EQ(g.shell.state, 9);
    // State 8: the window is asked to close.
    switchState(g, 8);
    frameTick(g, 16);
    EXPECT_EQ(t.window.closeRequests, 1);
}

TEST(StateMachine, FrontEndResetPutsEveryScreenBackToItsEntryValues) {
    TestGame t;
    Game& g = t.game;
    g.title.titleItemsY = 290;
    g.title.titleItemsIn = true;
    g.title.titleChoice = 3;  // kept between visits: not reset
    MainMenuState& m = g.mainMenu;
    m.rosterSlideX = -10;
    m.levelSlideX = 306;
    m.buttonsSlideY = 415;
    m.rosterPanelIn = m.levelPanelIn = m.buttonsIn = true;
    m.rosterPanelOut = m.levelPanelOut = m.buttonsOut = false;
    m.menuChoice = 2;
    m.menuLeaving = true;
    m.playerArrowsClicked = m.levelArrowsClicked = true;
    m.playerArrowsPart = m.levelArrowsPart = 3;
    m.nameText = "Ann";  // carried over between visits
    InputFlags& in = g.input;
    in.clickThisFrame = in.nameEntryActive = in.spaceHeld = in.enterPressed = true;
    in.upPressed = in.downPressed = true;
    g.player.playerHit = g.player.playerDead = g.player.fidgeting = true;
    g.player.moveState = 4;
    g.info.creditsY = -1200;
    CharSelectState& c = g.charSelect;
    c.eddieSlideX = 188;
    c.murphySlideX = 340;
    c.charTitleY = 400;
    c.eddieIn = c.murphyIn = c.charTitleIn = true;
    c.eddieOnScreen = c.murphyOnScreen = c.charTitleOnScreen = false;
    c.charChoice = 2;
    g.messages.queueLength = 3;
    g.messages.tipShown[2] = g.messages.tipShown[100] = true;
    g.ending.endingTextY = 200;
    g.endings.aborting = g.endings.levelWon = true;
    g.endings.abortMs = g.endings.deadMs = g.endings.wonMs = 700;

    frontEndReset(g);

    EXPECT_EQ(g.title.titleItemsY, 480.0);
    EXPECT_FALSE(g.title.titleItemsIn);
    EXPECT_EQ(g.title.titleChoice, 3);
    EXPECT_EQ(m.rosterSlideX, -271.0);
    EXPECT_EQ(m.levelSlideX, 640.0);
    EXPECT_EQ(m.buttonsSlideY, 480.0);
    EXPECT_FALSE(m.rosterPanelIn || m.levelPanelIn || m.buttonsIn);
    EXPECT_TRUE(m.rosterPanelOut && m.levelPanelOut && m.buttonsOut);
    EXPECT_EQ(m.menuChoice, 0);
    EXPECT_FALSE(m.menuLeaving || m.playerArrowsClicked || m.levelArrowsClicked);
    EXPECT_EQ(m.playerArrowsPart + m.levelArrowsPart, 0);
    EXPECT_EQ(m.nameText, "Ann");
    EXPECT_FALSE(in.clickThisFrame || in.nameEntryActive || in.spaceHeld || in.enterPressed);
    EXPECT_FALSE(in.upPressed || in.downPressed);
    EXPECT_FALSE(g.player.playerHit || g.player.playerDead || g.player.fidgeting);
    EXPECT_EQ(g.player.moveState, 0);
    EXPECT_EQ(g.info.creditsY, 480.0);
    EXPECT_EQ(c.eddieSlideX, -92);
    EXPECT_EQ(c.murphySlideX, 640);
    EXPECT_EQ(c.charTitleY, 480);
    EXPECT_FALSE(c.eddieIn || c.murphyIn || c.charTitleIn);
    EXPECT_TRUE(c.eddieOnScreen && c.murphyOnScreen && c.charTitleOnScreen);
    EXPECT_EQ(c.charChoice, 0);
    EXPECT_EQ(g.messages.queueLength, 0);
    EXPECT_FALSE(g.messages.tipShown[2] || g.messages.tipShown[100]);
    EXPECT_EQ(g.ending.endingTextY, 480.0);
    EXPECT_FALSE(g.endings.aborting || g.endings.levelWon);
    EXPECT_EQ(g.endings.abortMs + g.endings.deadMs + g.endings.wonMs, 0);
}

}  // namespace
}  // namespace qm
