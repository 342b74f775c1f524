// Keyboard and mouse handlers: flags, toggles, the cheat word, game speed, level skipping, sounds and full screen.
#include <gtest/gtest.h>

#include "game/shell/anim_tables.h"
#include "game/shell/input_handlers.h"
#include "game/shell/messages.h"
#include "levelsfile/tile_catalogue.h"
#include "tests/game/data_folder.h"
#include "tests/game/doubles.h"

namespace qm {
namespace {

using test::TestGame;

// Sends each character through keyPress in order, as typed characters.
void type(Game& g, const std::string& text) {
    for (char ch : text) keyPress(g, ch);
}

// Number of the newest queued message, or 0 when the queue is empty.
int lastMessage(const Game& g) {
    return g.state.messages.queueLength ? g.state.messages.msgQueue[g.state.messages.queueLength - 1].number : 0;
}

TEST(Input, EnterSetsButtonOneAndItsReleaseClearsIt) {
    TestGame t;
    Game& g = t.game;
    keyDown(g, Key::Enter, {});
    EXPECT_TRUE(g.state.inputBits.isSet(InputBit::Button1));
    EXPECT_TRUE(g.state.input.enterPressed);
    keyUp(g, Key::Enter, {});
    EXPECT_FALSE(g.state.inputBits.isSet(InputBit::Button1));
    EXPECT_FALSE(g.state.input.enterPressed);
    g.state.input.nameEntryActive = true;
    keyDown(g, Key::Enter, {});
    // While a name is being typed, Enter does not raise enterPressed.
    EXPECT_FALSE(g.state.input.enterPressed) << "Enter while typing a name belongs to the name";
}

TEST(Input, AClickSetsButtonOneWhichOutlivesTheRelease) {
    TestGame t;
    Game& g = t.game;
    // A pending repeat time, to show that the release resets it to 0.
    g.state.input.mouseRepeatMs = 150;
    mouseMove(g, 100, 200);
    mouseDown(g, 100, 200);
    mouseUp(g, 100, 200);
    EXPECT_TRUE(g.state.inputBits.isSet(InputBit::Button1));
    EXPECT_FALSE(g.state.input.mouseDown);
    EXPECT_EQ(g.state.input.mouseRepeatMs, 0);
    EXPECT_EQ(g.state.input.mouseX, 100);
    EXPECT_EQ(g.state.input.mouseY, 200);
    EXPECT_TRUE(g.state.input.mouseMoved);
}

TEST(Input, KeyFlagsFollowTheirKeys) {
    TestGame t;
    Game& g = t.game;
    keyDown(g, Key::Escape, {});
    keyDown(g, Key::Space, {});
    keyDown(g, Key::PageUp, {});
    keyDown(g, Key::Up, {});
    keyDown(g, Key::Down, {});
    // Modifiers{false, true, false} is ctrl alone, which sets ctrlHeld along with this key.
    keyDown(g, Key::Other, Modifiers{false, true, false});
    EXPECT_TRUE(g.state.input.escPressed && g.state.input.spaceHeld && g.state.input.pageUpHeld && g.state.input.ctrlHeld);
    EXPECT_TRUE(g.state.input.upPressed && g.state.input.downPressed);
    keyUp(g, Key::Space, {});
    keyUp(g, Key::PageUp, {});
    // The key ups carry no modifiers, so ctrlHeld drops along with the released keys.
    EXPECT_FALSE(g.state.input.spaceHeld || g.state.input.pageUpHeld || g.state.input.ctrlHeld);
    keyDown(g, Key::F1, {});
    EXPECT_TRUE(g.state.input.helpRequested);
    // F1 also sets the info page to 7; a second F1 is ignored while helpRequested stays set.
    EXPECT_EQ(g.state.input.infoPage, 7);
    g.state.input.infoPage = 3;
    keyDown(g, Key::F1, {});
    EXPECT_EQ(g.state.input.infoPage, 3) << "F1 does nothing while help is already requested";
}

TEST(Input, FirstLetterOfTheCheatWordBlocksLetterCommandsUntilTheWordIsComplete) {
    TestGame t;
    Game& g = t.game;
    type(g, "b");
    // The 'b' starts a cheat capture, so p, t, r and s neither pause, hide tips, show the FPS text
    // nor queue the sounds message.
    type(g, "ptrs");
    EXPECT_FALSE(g.state.input.paused);
    EXPECT_FALSE(g.state.input.showFps);
    EXPECT_TRUE(g.state.settings.tipsEnabled);
    EXPECT_EQ(g.state.messages.queueLength, 0);
    EXPECT_FALSE(g.state.input.cheatMode);
    // Characters typed before the word do no harm: only the last ten are compared.
    type(g, "xxbrunhaxtol");
    EXPECT_TRUE(g.state.input.cheatMode);
    EXPECT_FALSE(g.state.input.cheatCapture);
    // typedKeys keeps only the last ten characters, which now equal the word, so cheat mode turns
    // on and the capture ends.
    EXPECT_EQ(g.state.input.typedKeys, "brunhaxtol");
    // Letter commands work again, and b no longer starts a capture.
    type(g, "p");
    EXPECT_TRUE(g.state.input.paused);
    type(g, "bB");
    // In cheat mode both b and B add one bomb each.
    EXPECT_EQ(g.state.world.bombsCarried, 2);
    type(g, "d");
    // 'd' makes the player immortal with message 23, and 'D' makes the player mortal again with
    // message 24.
    EXPECT_FALSE(g.state.input.playerMortal);
    EXPECT_EQ(lastMessage(g), 23);
    type(g, "D");
    EXPECT_TRUE(g.state.input.playerMortal);
    EXPECT_EQ(lastMessage(g), 24);
}

TEST(Input, CheatWordIsCaseSensitiveAndNotCapturedWhileTypingAName) {
    TestGame t;
    Game& g = t.game;
    type(g, "BRUNHAXTOL");
    EXPECT_FALSE(g.state.input.cheatMode);
    // The upper-case word does not match, but its first letter B still starts a capture.
    EXPECT_TRUE(g.state.input.cheatCapture);
    TestGame t2;
    t2.game.state.input.nameEntryActive = true;
    type(t2.game, "brunhaxtol");
    // During name entry no capture starts, and each character reaches lastChar instead.
    EXPECT_FALSE(t2.game.state.input.cheatCapture);
    EXPECT_FALSE(t2.game.state.input.cheatMode);
    EXPECT_EQ(t2.game.state.input.lastChar, 'l');
}

TEST(Input, CheatOnlyLettersDoNothingWithoutCheatModeAndNothingWhileTypingAName) {
    TestGame t;
    Game& g = t.game;
    type(g, "d");
    // Without cheat mode 'd' leaves the player mortal.
    EXPECT_TRUE(g.state.input.playerMortal);
    g.state.input.nameEntryActive = true;
    type(g, "rpt");
    EXPECT_FALSE(g.state.input.showFps || g.state.input.paused);
    EXPECT_TRUE(g.state.settings.tipsEnabled);
}

TEST(Input, LetterCommandsSetTheirFlagsAndToggles) {
    TestGame t;
    Game& g = t.game;
    // r shows the FPS text, c asks for the character choice, a and A both raise keyA, and ';' and
    // '.' raise their own flags.
    type(g, "rcaA;.");
    EXPECT_TRUE(g.state.input.showFps && g.state.input.charSelectRequested && g.state.input.keyA);
    EXPECT_TRUE(g.state.input.keySemicolon && g.state.input.keyPeriod);
    type(g, "T");
    // T turns tips off with message 26; t turns them on with message 25.
    EXPECT_FALSE(g.state.settings.tipsEnabled);
    EXPECT_EQ(lastMessage(g), 26);
    type(g, "t");
    EXPECT_TRUE(g.state.settings.tipsEnabled);
    EXPECT_EQ(lastMessage(g), 25);
}

TEST(Input, GameSpeedStepsStayWithin200And400AndDriveTheVanishingTiles) {
    struct Case {
        int start;
        std::string keys;
        int speed;
        int tileSpeed;
    };
    // '-' and '_' lower the speed by 50, '+' and '=' raise it by 50, both clamped to 200..400; the
    // vanishing circuits run at half the game speed, e.g. 250 gives 125, and four '-' from 250
    // stop at 200.
    for (const Case& c : std::vector<Case>{{300, "-", 250, 125},
                                           {300, "+", 350, 175},
                                           {300, "=", 350, 175},
                                           {300, "_", 250, 125},
                                           {400, "+", 400, 200},
                                           {200, "-", 200, 100},
                                           {250, "----", 200, 100}}) {
        TestGame t;
        Game& g = t.game;
        g.state.roster.gameSpeed = c.start;
        // The tables start out filled at the starting speed, so the checks show that the key
        // refilled them.
        fillAnimationTables(g.state.shell, c.start);
        type(g, c.keys);
        EXPECT_EQ(g.state.roster.gameSpeed, c.speed) << c.start << " " << c.keys;
        EXPECT_EQ(tileAnimSpeedOf(g.state.shell, tile::kFirstVanishingCircuit), c.tileSpeed);
        EXPECT_EQ(tileAnimSpeedOf(g.state.shell, tile::kLastVanishingCircuit), c.tileSpeed);
        EXPECT_EQ(tileAnimSpeedOf(g.state.shell, tile::kPortRight), 10) << "other tiles keep their speed";
    }
}

TEST(Input, AnimationTableAtTheDefaultSpeed) {
    ShellState s;
    fillAnimationTables(s, 300);
    struct Entry {
        int code, frames, speed;
    };
    using namespace tile;
    for (const Entry& e : std::vector<Entry>{{kPortRight, 4, 10},
                                             {kPortUp, 4, 10},
                                             {kTimedTrap, 8, 10},
                                             {kBlowerLeft, 11, 50},
                                             {kBlowerRight, 11, 50},
                                             {kTurbine, 10, 50},
                                             {kFirstVanishingCircuit, 20, 150},
                                             {kLastVanishingCircuit, 20, 150},
                                             {kWallLamp, 0, 0},
                                             {kConsole, 0, 0},
                                             {69, 0, 0},
                                             {82, 0, 0},
                                             {-1, 0, 0},
                                             {100000, 0, 0}}) {
        EXPECT_EQ(tileFramesOf(s, e.code), e.frames) << e.code;
        EXPECT_EQ(tileAnimSpeedOf(s, e.code), e.speed) << e.code;
    }
}

TEST(Input, SkipKeyRaisesProgressUpToTheLevelCount) {
    struct Case {
        int progress, selected, levels;
        int wantProgress, wantSelected;
    };
    // Progress rises by one but never past the level count (3 stays 3). The selection moves to the
    // new progress when it was on the old progress (1 of 1 becomes 2), and otherwise stays (2
    // stays 2, 1 stays 1).
    for (const Case& c : std::vector<Case>{{1, 1, 3, 2, 2}, {1, 2, 3, 2, 2}, {3, 3, 3, 3, 3}, {2, 1, 3, 3, 1}}) {
        TestGame t;
        Game& g = t.game;
        g.state.levels.levelNames.assign(c.levels, "x");
        // Player 4 is made current, so only entry 4 of playerProgress should change.
        g.state.roster.currentPlayer = 4;
        g.state.roster.playerProgress[4] = c.progress;
        g.state.levels.selectedLevel = c.selected;
        g.state.shell.screen = ScreenId::MainMenu;
        type(g, "k");
        EXPECT_EQ(g.state.roster.playerProgress[4], c.wantProgress) << c.progress << "/" << c.levels;
        EXPECT_EQ(g.state.levels.selectedLevel, c.wantSelected);
    }
}

TEST(Input, SkipKeyActsOnlyOnTheTitleAndMainMenusBecauseKAlsoMovesUp) {
    struct Case {
        ScreenId screen;
        int wantProgress;
    };
    // Only the two menus raise the progress from 2 to 3; every other screen leaves it, since there
    // K moves up.
    for (const Case& c : std::vector<Case>{{ScreenId::TitleMenu, 3},
                                           {ScreenId::MainMenu, 3},
                                           {ScreenId::Playing, 2},
                                           {ScreenId::Outcome, 2},
                                           {ScreenId::CharSelect, 2},
                                           {ScreenId::InfoPages, 2},
                                           {ScreenId::Splash, 2}}) {
        TestGame t;
        Game& g = t.game;
        g.state.levels.levelNames.assign(5, "x");
        g.state.roster.playerProgress[1] = 2;
        g.state.shell.screen = c.screen;
        type(g, "K");
        EXPECT_EQ(g.state.roster.playerProgress[1], c.wantProgress) << static_cast<int>(c.screen);
    }
}

TEST(Input, SoundsKeyStartsTheDeviceAndLoadsTheListOnce) {
    test::TestDataFolder folder;
    TestGame t;
    Game& g = t.game;
    g.state.shell.dataDir = folder.dir();
    type(g, "s");
    EXPECT_TRUE(g.state.settings.soundsEnabled);
    // The first 's' starts the device and loads sounds.dxg (4 sounds) once, queues message 14 and
    // plays its sound.
    EXPECT_EQ(lastMessage(g), 14);
    EXPECT_EQ(g.services.sounds.count(), 4);
    EXPECT_EQ(t.sound.count("init"), 1);
    EXPECT_EQ(t.sound.count("load"), 1);
    EXPECT_EQ(t.sound.count("play:aparemesaj"), 1);
    type(g, "s");
    EXPECT_FALSE(g.state.settings.soundsEnabled);
    // A second 's' turns sounds off with message 15.
    EXPECT_EQ(lastMessage(g), 15);
    folder.remove("sounds.dxg");  // a reload would now fail
    type(g, "S");
    EXPECT_TRUE(g.state.settings.soundsEnabled);
    EXPECT_EQ(lastMessage(g), 14);
    // 'S' turns sounds back on from the list already loaded; the load count stays 1 even though
    // the file is gone.
    EXPECT_EQ(t.sound.count("load"), 1);
}

TEST(Input, SoundsKeyFallsBackToSilenceWhenTheDeviceOrTheDataFails) {
    // With a package that cannot be read, sounds stay off whether or not the device starts, and
    // message 20 is the only one queued.
    for (bool deviceWorks : {false, true}) {
        test::TestDataFolder folder;
        folder.write("sounds.dxg", std::string("not a package"));
        TestGame t;
        Game& g = t.game;
        g.state.shell.dataDir = folder.dir();
        t.sound.initWorks = deviceWorks;
        type(g, "s");
        EXPECT_FALSE(g.state.settings.soundsEnabled);
        EXPECT_EQ(lastMessage(g), 20);
        EXPECT_EQ(g.state.messages.queueLength, 1);
    }
}

TEST(Input, AltEnterSwitchesFullScreenAndResetsTheFrontEnd) {
    TestGame t;
    Game& g = t.game;
    showMessage(g, 14);
    g.state.world.endings.levelWon = true;
    g.state.world.endings.wonMs = 300;
    g.state.shell.timerEnabled = true;
    // Modifiers{true, false, false} is alt alone, so this Enter switches the screen mode instead
    // of pressing a button.
    keyDown(g, Key::Enter, Modifiers{true, false, false});
    EXPECT_TRUE(t.window.fullScreen);
    EXPECT_EQ(g.state.messages.queueLength, 0);
    // The switch clears the message queue and the level-won state, turns the timer on and hides
    // the pointer.
    EXPECT_FALSE(g.state.world.endings.levelWon);
    EXPECT_EQ(g.state.world.endings.wonMs, 0);
    EXPECT_TRUE(g.state.shell.timerEnabled);
    EXPECT_FALSE(t.window.pointerVisible);
    EXPECT_FALSE(g.state.inputBits.isSet(InputBit::Button1)) << "Alt+Enter is not a button press";
    keyDown(g, Key::Enter, Modifiers{true, false, false});
    EXPECT_FALSE(t.window.fullScreen);
    // The second Alt+Enter switches back, making two switches in all.
    EXPECT_EQ(t.window.fullScreenSwitches, 2);
}

}  // namespace
}  // namespace qm
