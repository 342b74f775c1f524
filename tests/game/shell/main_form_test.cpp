// The main window as the backend drives it: one walk round the screens from the splash to leaving the game.
#include <gtest/gtest.h>

#include "tests/game/data_folder.h"
#include "tests/game/doubles.h"
#include "game/shell/main_form.h"
#include "game/shell/roster_file.h"

namespace qm {
namespace {

// Runs frames of 50 ms until the given state is installed; false after 400 frames (20 s of play).
bool runUntil(MainForm& form, int state) {
    for (int frame = 0; frame < 400; ++frame) {
        if (form.game().shell.state == state) return true;
        form.timerTick(50);
    }
    return form.game().shell.state == state;
}

// A key held until the screen has moved on to `state`.
bool pressUntil(MainForm& form, Key key, int state) {
    form.keyDown(key, {});
    bool reached = runUntil(form, state);
    form.keyUp(key, {});
    return reached;
}

TEST(MainForm, AWalkFromTheSplashThroughALevelAndBackToLeavingTheGame) {
    test::TestDataFolder folder;
    Roster roster;
    roster.rosterCount = 1;
    roster.playerNames[1] = "Ann";
    roster.playerProgress[1] = 2;
    roster.playerIsEddie[1] = 1;
    folder.write("playersnames.grf", formatRoster(roster));
    test::RecordingWindow window;
    test::RecordingSound sound;
    MainForm form(window, sound);
    ASSERT_TRUE(form.formCreate(folder.dir()));
    form.surfaceInitialize();
    EXPECT_EQ(form.game().mainMenu.selectedLevel, 2);

    ASSERT_TRUE(pressUntil(form, Key::Enter, 2)) << "splash, then the title menu through state 1";
    ASSERT_TRUE(pressUntil(form, Key::Enter, 3)) << "start game";
    ASSERT_TRUE(pressUntil(form, Key::Enter, 9)) << "level 2 starts through state 5";
    ASSERT_TRUE(pressUntil(form, Key::Escape, 10)) << "giving up";
    EXPECT_EQ(form.game().level.levelOutcome, 3);
    ASSERT_TRUE(runUntil(form, 3)) << "the outcome returns to the main menu";
    ASSERT_TRUE(pressUntil(form, Key::Escape, 2)) << "back to the title menu";
    // Up from the first option selects the last one, "exit".
    form.input().press(InputBit::Up);
    form.timerTick(50);
    form.input().release(InputBit::Up);
    ASSERT_TRUE(pressUntil(form, Key::Enter, 8));
    form.timerTick(50);
    EXPECT_GE(window.closeRequests, 1);

    form.formClose();
    EXPECT_EQ(folder.read("playersnames.grf").size(), 12u + 6 + 3);
    EXPECT_TRUE(window.errorBoxes.empty());
}

}  // namespace
}  // namespace qm
