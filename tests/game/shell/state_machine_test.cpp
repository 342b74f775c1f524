// The screen state machine: the state table, switching, the shell's own states and the front-end reset.
#include <gtest/gtest.h>

#include "game/game.h"
#include "game/screens/char_select.h"
#include "game/screens/credits_screen.h"
#include "game/screens/ending_screen.h"
#include "game/screens/info_pages.h"
#include "game/screens/main_menu.h"
#include "game/screens/outcome_screen.h"
#include "game/screens/playing_screen.h"
#include "game/screens/splash_screen.h"
#include "game/screens/title_menu.h"
#include "game/shell/frame_driver.h"
#include "game/shell/screen_table.h"
#include "game/shell/state_machine.h"
#include "tests/game/data_folder.h"
#include "tests/game/doubles.h"

namespace qm {
namespace {

using test::TestGame;

// Walks the table in order, checking each entry's id against the list and that switching to it
// sets both the current screen and its procedure and re-arms the shell timer. It then passes ids
// that match no entry and checks that the installed state survives.
TEST(StateMachine, EveryScreenInstallsItsProcedureAndNoneOrUnknownKeepTheCurrentOne) {
    TestGame t;
    Game& g = t.game;
    // The table holds every screen but None, each under the number it has always had.
    const std::vector<std::pair<ScreenId, StateProc>> expected = {
        {ScreenId::Splash, &splashProc},         {ScreenId::FrontEndReturn, &frontEndReturnProc},
        {ScreenId::TitleMenu, &titleMenuProc},   {ScreenId::MainMenu, &mainMenuProc},
        {ScreenId::StartLevel, &startLevelProc}, {ScreenId::InfoPages, &infoPagesProc},
        {ScreenId::Credits, &creditsProc},       {ScreenId::LeaveGame, &leaveGameProc},
        {ScreenId::Playing, &playingProc},       {ScreenId::Outcome, &outcomeProc},
        {ScreenId::CharSelect, &charSelectProc}, {ScreenId::Ending, &endingProc},
    };
    // A size mismatch stops the test here, so the indexed loop below never reads past the end of
    // either list.
    ASSERT_EQ(screenTable().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto [id, proc] = expected[i];
        EXPECT_EQ(screenTable()[i].id, id);
        // Clearing the flag before each switch means the check below passes only if switchState
        // set it again itself.
        g.state.shell.timerEnabled = false;
        switchState(g, id);
        EXPECT_EQ(g.state.shell.screen, id);
        EXPECT_EQ(g.state.shell.stateProc, proc) << static_cast<int>(id);
        EXPECT_TRUE(g.state.shell.timerEnabled);
    }
    // Two ids are pinned to their numbers because the test also reaches screens through casts from
    // plain ints.
    EXPECT_EQ(static_cast<int>(ScreenId::Playing), 9);
    EXPECT_EQ(static_cast<int>(ScreenId::Ending), 12);
    // Playing is installed first, so a switch that changes nothing leaves a known procedure to
    // compare against.
    switchState(g, ScreenId::Playing);
    // Each value goes through a cast to ScreenId, covering a negative id, 13 (one past Ending), a
    // large value and 4.
    for (int n : {4, -1, 13, 1000}) {
        g.state.shell.timerEnabled = false;
        switchState(g, static_cast<ScreenId>(n));
        EXPECT_EQ(g.state.shell.stateProc, &playingProc) << n;
        EXPECT_EQ(g.state.shell.screen, ScreenId::Playing);
        EXPECT_TRUE(g.state.shell.timerEnabled) << "the timer is restarted even when nothing changes";
    }
}

// Switching to TitleMenu leaves both the splash timer and the A key alone. Entering Splash zeroes
// the timer and entering MainMenu clears keyA, so 900 and true are set only to make those resets
// visible.
TEST(StateMachine, EntryWorkOfSplashAndMainMenu) {
    TestGame t;
    Game& g = t.game;
    g.state.splash.splashMs = 900;
    g.state.input.keyA = true;
    switchState(g, ScreenId::TitleMenu);
    EXPECT_EQ(g.state.splash.splashMs, 900);
    EXPECT_TRUE(g.state.input.keyA);
    switchState(g, ScreenId::Splash);
    EXPECT_EQ(g.state.splash.splashMs, 0);
    switchState(g, ScreenId::MainMenu);
    EXPECT_FALSE(g.state.input.keyA);
}

// Each shell state does its work in the first runFrame after the switch rather than in
// switchState, which is why every switch here is followed by one 16 ms frame before the checks.
TEST(StateMachine, ShellStatesResetStartAndLeave) {
    TestGame t;
    Game& g = t.game;
    // State 1: front-end reset, then the title menu from the next frame.
    switchState(g, ScreenId::FrontEndReturn);
    // Set after the switch, so the zero seen after the frame can only come from the reset state's
    // own run.
    g.state.mainMenu.menuChoice = 2;
    runFrame(g, FrameInput{}, 16);
    EXPECT_EQ(g.state.mainMenu.menuChoice, 0);
    EXPECT_EQ(g.state.shell.screen, ScreenId::TitleMenu);
    // State 5: the selected level loaded, unpaused and playing; F1 and 'c' pressed in the
    // menus before it asked for nothing.
    test::TestDataFolder folder;
    // The level is loaded from this folder. selectedLevel 2 yields "Level 2", the second name, so
    // the selection counts from 1.
    g.state.shell.dataDir = folder.dir();
    g.state.levels.levelNames = {"Level 1", "Level 2", "Level 3"};
    g.state.levels.selectedLevel = 2;
    switchState(g, ScreenId::StartLevel);
    // These flags are raised after the switch to stand for input gathered in the menus, and the
    // level's first frame must clear all three.
    g.state.input.paused = true;
    g.state.input.helpRequested = g.state.input.charSelectRequested = true;
    runFrame(g, FrameInput{}, 16);
    EXPECT_FALSE(g.state.input.paused);
    EXPECT_FALSE(g.state.input.helpRequested || g.state.input.charSelectRequested);
    EXPECT_EQ(g.state.shell.screen, ScreenId::Playing);
    EXPECT_EQ(g.state.world.header.levelName, "Level 2");
    // State 8: the window is asked to close.
    switchState(g, ScreenId::LeaveGame);
    runFrame(g, FrameInput{}, 16);
    EXPECT_EQ(t.window.closeRequests, 1);
}

// Calls frontEndReset directly, with no switch or frame. Every field is first moved away from its
// entry value, so each expectation below can pass only if the reset wrote that field.
TEST(StateMachine, FrontEndResetPutsEveryScreenBackToItsEntryValues) {
    TestGame t;
    Game& g = t.game;
    g.state.title.titleItemsY = 290;
    g.state.title.titleItemsIn = true;
    g.state.title.titleChoice = 3;  // kept between visits: not reset
    MainMenuState& m = g.state.mainMenu;
    m.rosterSlideX = -10;
    m.levelSlideX = 306;
    m.buttonsSlideY = 415;
    m.rosterPanelIn = m.levelPanelIn = m.buttonsIn = true;
    m.rosterPanelOut = m.levelPanelOut = m.buttonsOut = false;
    m.menuChoice = 2;
    m.menuLeaving = true;
    m.playerArrowsClicked = m.levelArrowsClicked = true;
    m.playerArrowsPart = m.levelArrowsPart = 3;
    InputFlags& in = g.state.input;
    in.clickThisFrame = in.nameEntryActive = in.spaceHeld = in.enterPressed = true;
    in.upPressed = in.downPressed = true;
    g.state.player.playerHit = g.state.player.playerDead = g.state.player.fidgeting = true;
    g.state.player.moveState = 4;
    g.state.credits.creditsY = -1200;
    CharSelectState& c = g.state.charSelect;
    c.eddieSlideX = 188;
    c.murphySlideX = 340;
    c.charTitleY = 400;
    c.eddieIn = c.murphyIn = c.charTitleIn = true;
    c.eddieOnScreen = c.murphyOnScreen = c.charTitleOnScreen = false;
    c.charChoice = 2;
    g.state.messages.queueLength = 3;
    // Two tips far apart are marked to check that the reset reaches beyond the first entries of
    // the table.
    g.state.messages.tipShown[2] = g.state.messages.tipShown[100] = true;
    g.state.ending.endingTextY = 200;
    g.state.world.endings.aborting = g.state.world.endings.levelWon = true;
    g.state.world.endings.abortMs = g.state.world.endings.deadMs = g.state.world.endings.wonMs = 700;

    // Runs alone, so every change seen below comes from this one call.
    frontEndReset(g);

    EXPECT_EQ(g.state.title.titleItemsY, 480.0);
    EXPECT_FALSE(g.state.title.titleItemsIn);
    // The one field set above that must come through unchanged, while its neighbours in the title
    // state are reset.
    EXPECT_EQ(g.state.title.titleChoice, 3);
    EXPECT_EQ(m.rosterSlideX, -271.0);
    EXPECT_EQ(m.levelSlideX, 640.0);
    EXPECT_EQ(m.buttonsSlideY, 480.0);
    EXPECT_FALSE(m.rosterPanelIn || m.levelPanelIn || m.buttonsIn);
    EXPECT_TRUE(m.rosterPanelOut && m.levelPanelOut && m.buttonsOut);
    EXPECT_EQ(m.menuChoice, 0);
    EXPECT_FALSE(m.menuLeaving || m.playerArrowsClicked || m.levelArrowsClicked);
    EXPECT_EQ(m.playerArrowsPart + m.levelArrowsPart, 0);
    EXPECT_FALSE(in.clickThisFrame || in.nameEntryActive || in.spaceHeld || in.enterPressed);
    EXPECT_FALSE(in.upPressed || in.downPressed);
    EXPECT_FALSE(g.state.player.playerHit || g.state.player.playerDead || g.state.player.fidgeting);
    EXPECT_EQ(g.state.player.moveState, 0);
    EXPECT_EQ(g.state.credits.creditsY, 480.0);
    EXPECT_EQ(c.eddieSlideX, -92);
    EXPECT_EQ(c.murphySlideX, 640);
    EXPECT_EQ(c.charTitleY, 480);
    EXPECT_FALSE(c.eddieIn || c.murphyIn || c.charTitleIn);
    EXPECT_TRUE(c.eddieOnScreen && c.murphyOnScreen && c.charTitleOnScreen);
    EXPECT_EQ(c.charChoice, 0);
    EXPECT_EQ(g.state.messages.queueLength, 0);
    EXPECT_FALSE(g.state.messages.tipShown[2] || g.state.messages.tipShown[100]);
    EXPECT_EQ(g.state.ending.endingTextY, 480.0);
    EXPECT_FALSE(g.state.world.endings.aborting || g.state.world.endings.levelWon);
    EXPECT_EQ(g.state.world.endings.abortMs + g.state.world.endings.deadMs + g.state.world.endings.wonMs, 0);
}

}  // namespace
}  // namespace qm
