// The main menu driven frame by frame: panels, the roster (type, add, edit, delete), the level arrows, playing and the red levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "game/screens/main_menu.h"
#include "game/shell/message_ids.h"
#include "tests/game/data_folder.h"
#include "tests/game/screens/screen_fixture.h"

namespace qm {
namespace {

using test::ScreenRun;

// Points inside the controls, where the panels rest.
constexpr int kAddX = 230, kAddY = 250;
constexpr int kNameFieldX = 100, kNameFieldY = 250;
constexpr int kEditX = 220, kDeleteX = 250, kNameButtonsY = 368;
constexpr int kBackX = 280, kOkX = 360, kButtonsY = 430;
constexpr int kLevelArrowsX = 343;

// A menu whose panels have arrived (340 ms at 10 ms a frame).
struct Menu : ScreenRun {
    explicit Menu(int levelCount = 5) : ScreenRun(ScreenId::MainMenu, levelCount) {}
    void arrive() {
        frames(34);
        ASSERT_TRUE(g.state.mainMenu.rosterPanelIn && g.state.mainMenu.levelPanelIn && g.state.mainMenu.buttonsIn);
        sounds();
    }
    void addPlayer(const std::string& name, int progress, bool eddie = false) {
        Roster& r = g.state.roster;
        ++r.rosterCount;
        r.playerNames[r.rosterCount] = name;
        r.playerProgress[r.rosterCount] = progress;
        r.playerIsEddie[r.rosterCount] = eddie ? 1 : 0;
    }
    void clickAndRun(int x, int y) {
        click(x, y);
        frame();
    }
    int lastMessage() const {
        const std::vector<int> shown = messages();
        return shown.empty() ? 0 : shown.back();
    }
    Roster& roster() { return g.state.roster; }
    MainMenuState& menu() { return g.state.mainMenu; }
};

int number(MessageId id) { return static_cast<int>(id); }

TEST(MainMenu, PanelsTakeInputOnlyOnceAllThreeHaveArrived) {
    Menu m;
    m.addPlayer("Ann", 3);
    m.frames(4);
    m.key(Key::Down);   // a key flag lasts one frame: lost while the panels move
    m.click(kBackX, kButtonsY);  // a click stays in the input bits until the menu takes it
    m.frame();
    m.frames(28);       // 330 ms: the level panel is still 1 pixel short of its place
    EXPECT_EQ(m.menu().levelSlideX, 310.0);
    EXPECT_FALSE(m.menu().menuLeaving);
    EXPECT_EQ(m.g.state.levels.selectedLevel, 1);
    EXPECT_TRUE(m.g.state.inputBits.isSet(InputBit::Button1));
    m.frame();
    EXPECT_TRUE(m.menu().rosterPanelIn && m.menu().levelPanelIn && m.menu().buttonsIn);
    EXPECT_TRUE(m.menu().menuLeaving);
    // They came to rest at -10, 306 and 415 and started out again in the same frame.
    EXPECT_EQ(m.menu().rosterSlideX, -20.0);
    EXPECT_EQ(m.menu().levelSlideX, 316.0);
    EXPECT_EQ(m.menu().buttonsSlideY, 415.0) << "the buttons leave once the roster panel is past -200";
    EXPECT_EQ(m.menu().menuChoice, 1);
    EXPECT_EQ(m.sounds(), std::vector<std::string>{"play:ok"});
    // "back" leaves through the front-end reset once the level panel is past x 700 (40 frames).
    m.frames(38);
    EXPECT_EQ(m.screen(), ScreenId::MainMenu);
    m.frame();
    EXPECT_EQ(m.screen(), ScreenId::FrontEndReturn);
}

TEST(MainMenu, PlayersAreTypedAddedEditedAndRefusedWithTheirMessages) {
    Menu m;
    m.arrive();
    // Nothing to edit, delete or add yet.
    m.clickAndRun(kEditX, kNameButtonsY);
    EXPECT_EQ(m.lastMessage(), number(MessageId::NoNameToEdit));
    m.clickAndRun(kDeleteX, kNameButtonsY);
    EXPECT_EQ(m.lastMessage(), number(MessageId::NoNameToDelete));
    m.clickAndRun(kAddX, kAddY);
    EXPECT_EQ(m.lastMessage(), number(MessageId::ClickNameField));
    // Typing, then add with no character yet.
    m.clickAndRun(kNameFieldX, kNameFieldY);
    EXPECT_TRUE(m.g.state.input.nameEntryActive);
    m.clickAndRun(kAddX, kAddY);
    EXPECT_EQ(m.lastMessage(), number(MessageId::NameTooShort));
    m.type("Ann");
    m.sounds();
    m.clickAndRun(kAddX, kAddY);
    EXPECT_EQ(m.roster().rosterCount, 1);
    EXPECT_EQ(m.roster().playerNames[1], "Ann");
    EXPECT_FALSE(m.g.state.input.nameEntryActive);
    EXPECT_TRUE(m.menu().addButtonPressed);
    EXPECT_EQ(m.sounds(), std::vector<std::string>{"play:click"});
    m.frames(9);  // the pressed look lasts about 90 ms
    EXPECT_FALSE(m.menu().addButtonPressed);
    // 'a' starts a new name without taking the 'a'; Enter adds it as the next player.
    m.type("aBob\r");
    EXPECT_EQ(m.roster().rosterCount, 2);
    EXPECT_EQ(m.roster().playerNames[2], "Bob");
    EXPECT_EQ(m.roster().currentPlayer, 2);
    EXPECT_TRUE(m.menu().nameText.empty());
    // ';' goes to the previous slot; edit starts from the name; backspace, typing and Enter replace it.
    m.type(";");
    EXPECT_EQ(m.roster().currentPlayer, 1);
    m.clickAndRun(kEditX, kNameButtonsY);
    EXPECT_EQ(m.menu().nameText, "Ann");
    EXPECT_EQ(m.menu().pressedNameButton, 1);
    m.type("\bna\r");
    EXPECT_EQ(m.roster().playerNames[1], "Anna");
    EXPECT_EQ(m.roster().rosterCount, 2);
    // An unused slot can be neither edited nor deleted.
    m.type("..");
    EXPECT_EQ(m.roster().currentPlayer, 3);
    m.clickAndRun(kEditX, kNameButtonsY);
    EXPECT_EQ(m.lastMessage(), number(MessageId::EditEmptySlot));
    m.clickAndRun(kDeleteX, kNameButtonsY);
    EXPECT_EQ(m.lastMessage(), number(MessageId::DeleteEmptySlot));
    EXPECT_FALSE(m.g.state.input.nameEntryActive);
    EXPECT_EQ(m.roster().rosterCount, 2);
}

TEST(MainMenu, DeleteMovesTheLaterPlayersUpAndKeepsTheSelectionPlayable) {
    Menu m;
    m.addPlayer("Ann", 5, true);
    m.addPlayer("Bob", 2, false);
    m.addPlayer("Cid", 4, true);
    m.roster().currentPlayer = 2;
    m.g.state.levels.selectedLevel = 2;
    m.arrive();
    m.g.state.levels.selectedLevel = 5;
    m.clickAndRun(kDeleteX, kNameButtonsY);
    const Roster& r = m.roster();
    EXPECT_EQ(r.rosterCount, 2);
    EXPECT_EQ(r.playerNames[2], "Cid");
    EXPECT_EQ(r.playerProgress[2], 4);
    EXPECT_EQ(r.playerIsEddie[2], 1);
    EXPECT_EQ(r.playerNames[3], "----------Noname----------");
    EXPECT_EQ(r.playerProgress[3], 1);
    EXPECT_EQ(r.currentPlayer, 2);
    EXPECT_EQ(m.g.state.levels.selectedLevel, 4) << "brought down to Cid's progress";
    EXPECT_EQ(m.sounds(), std::vector<std::string>{"play:click"});

    // Deleting the last player leaves the slot and the level as they were.
    Menu one;
    one.addPlayer("Ann", 3);
    one.arrive();
    one.g.state.levels.selectedLevel = 5;
    one.clickAndRun(kDeleteX, kNameButtonsY);
    EXPECT_EQ(one.roster().rosterCount, 0);
    EXPECT_EQ(one.roster().currentPlayer, 1);
    EXPECT_EQ(one.g.state.levels.selectedLevel, 5);
}

TEST(MainMenu, EveryRosterControlHasAKeyEEditsDeleteDeletesLeftAndRightStepThroughThePlayers) {
    Menu m;
    m.addPlayer("Ann", 3, true);
    m.addPlayer("Bob", 2, false);
    m.arrive();
    // Left and Right step through the slots as ';' and '.' do, each with its click.
    m.key(Key::Right);
    m.frame();
    EXPECT_EQ(m.roster().currentPlayer, 2);
    EXPECT_FALSE(m.g.state.settings.isEddie) << "Bob's character";
    m.key(Key::Left);
    m.frame();
    m.key(Key::Left);
    m.frame();
    EXPECT_EQ(m.roster().currentPlayer, 1) << "kept within the roster's slots";
    EXPECT_EQ(m.sounds(), std::vector<std::string>(3, "play:click"));

    // 'e' edits as the edit button does, and is not typed into the name.
    m.type("e");
    EXPECT_TRUE(m.g.state.input.nameEntryActive);
    EXPECT_EQ(m.menu().nameText, "Ann");
    EXPECT_EQ(m.menu().pressedNameButton, 1);
    EXPECT_EQ(m.sounds(), std::vector<std::string>{"play:click"});
    // While typing, Left, Right and Delete are no commands.
    m.key(Key::Right);
    m.frame();
    m.next().keyDown(Key::Delete, {});
    m.frame();
    EXPECT_EQ(m.roster().currentPlayer, 1);
    EXPECT_EQ(m.roster().rosterCount, 2);
    m.type("e\r");
    EXPECT_EQ(m.roster().playerNames[1], "Anne");

    // Delete deletes the current player as the delete button does, once it has asked.
    m.next().keyDown(Key::Delete, {});
    m.frame();
    EXPECT_EQ(m.roster().rosterCount, 2);
    m.next().keyDown(Key::Delete, {});
    m.frame();
    EXPECT_EQ(m.roster().rosterCount, 1);
    EXPECT_EQ(m.roster().playerNames[1], "Bob");
    EXPECT_EQ(m.menu().pressedNameButton, 2);
    // On an unused slot both keys are refused with the buttons' messages.
    m.key(Key::Right);
    m.frame();
    m.type("e");
    EXPECT_EQ(m.lastMessage(), number(MessageId::EditEmptySlot));
    m.next().keyDown(Key::Delete, {});
    m.frame();
    EXPECT_EQ(m.lastMessage(), number(MessageId::DeleteEmptySlot));
    EXPECT_EQ(m.roster().rosterCount, 1);
}

// The text of the Delete key's question on screen, its lines joined ("" when it is not there).
std::string deleteQuestion(const Menu& m) {
    const Messages& messages = m.g.state.messages;
    std::string text;
    for (int i = 0; i < messages.queueLength; ++i) {
        const int n = messages.msgQueue[i].number;
        if (n >= number(MessageId::DeleteQuestion) && n < number(MessageId::DeleteQuestion) + kNoticeLines)
            text += (text.empty() ? "" : " ") + messages.messageTexts[static_cast<std::size_t>(n)];
    }
    return text;
}

TEST(MainMenu, TheDeleteKeyAsksWhomItDeletesAndDeletesOnASecondPressOrEnter) {
    const std::string asked =
        "Delete the player \"Ann\" and all of their best times? Press Delete again or Enter to delete, Esc to keep.";
    Menu m;
    m.addPlayer("Ann", 3);
    m.addPlayer("Bob", 2);
    recordWin(m.g.state.bestTimes, 1, 1, 20'000);
    m.arrive();
    auto pressDelete = [&m] {
        m.key(Key::Delete);
        m.frame();
    };
    pressDelete();
    EXPECT_EQ(deleteQuestion(m), asked);
    EXPECT_EQ(m.roster().rosterCount, 2) << "the key only asks";
    EXPECT_EQ(bestTime(m.g.state.bestTimes, 1, 1), 20'000);

    // Esc keeps the player and stays in the menu; the question is gone.
    m.key(Key::Escape);
    m.frame();
    EXPECT_EQ(deleteQuestion(m), "");
    EXPECT_FALSE(m.menu().menuLeaving);
    pressDelete();
    EXPECT_EQ(m.roster().rosterCount, 2) << "a press after Esc asks again";
    EXPECT_EQ(deleteQuestion(m), asked);

    // Another player shown makes the question void.
    m.key(Key::Right);
    m.frame();
    EXPECT_EQ(deleteQuestion(m), "");
    pressDelete();
    EXPECT_EQ(m.roster().rosterCount, 2);
    EXPECT_NE(deleteQuestion(m).find("\"Bob\""), std::string::npos) << deleteQuestion(m);
    m.key(Key::Left);
    m.frame();

    // A question that has left the screen no longer stands.
    pressDelete();
    m.frames(510);
    EXPECT_EQ(deleteQuestion(m), "");
    pressDelete();
    EXPECT_EQ(m.roster().rosterCount, 2);

    // Enter on the question deletes, and does not play.
    m.boundKey(Key::Enter, InputBit::Button2);
    m.frame();
    EXPECT_EQ(m.roster().rosterCount, 1);
    EXPECT_EQ(m.roster().playerNames[1], "Bob");
    EXPECT_EQ(bestTime(m.g.state.bestTimes, 1, 1), 0) << "Ann's times went with her";
    EXPECT_FALSE(m.menu().menuLeaving);
    EXPECT_EQ(deleteQuestion(m), "");

    // A second press deletes too; the button deletes at once.
    m.addPlayer("Cy", 1);
    pressDelete();
    pressDelete();
    EXPECT_EQ(m.roster().rosterCount, 1);
    EXPECT_EQ(m.roster().playerNames[1], "Cy");
    m.clickAndRun(kDeleteX, kNameButtonsY);
    EXPECT_EQ(m.roster().rosterCount, 0);
}

TEST(MainMenu, CharactersTypedWithinOneFrameAreAllTakenInOrder) {
    Menu m;
    m.arrive();
    // Under load 'a', a whole name and Enter may come in one frame: each character still counts,
    // and the K of the name is not taken for the skip key.
    for (char ch : std::string("aKim\r")) m.next().typed(ch);
    m.frames(6);
    EXPECT_EQ(m.roster().rosterCount, 1);
    EXPECT_EQ(m.roster().playerNames[1], "Kim");
    EXPECT_EQ(m.roster().playerProgress[1], 1);
    EXPECT_FALSE(m.g.state.input.nameEntryActive);

    // Typed 5 ms apart, two or three characters come in each frame of 16 ms.
    m.type("a");
    for (const char* chunk : {"ab", "cde", "fg", "h\r"}) {
        for (const char* ch = chunk; *ch; ++ch) m.next().typed(*ch);
        m.frame(16);
    }
    m.frames(6, 16);
    EXPECT_EQ(m.roster().rosterCount, 2);
    EXPECT_EQ(m.roster().playerNames[2], "abcdefgh");
}

TEST(MainMenu, ClicksBetweenTheControlsDoNothing) {
    struct Case {
        const char* where;
        int x, y;
    };
    for (const Case& c : {Case{"gap between edit and delete", 237, kNameButtonsY},
                          Case{"edge of the gap at 235", 235, kNameButtonsY},
                          Case{"edge of the gap at 240", 240, kNameButtonsY},
                          Case{"gap between back and ok", 320, kButtonsY}}) {
        SCOPED_TRACE(c.where);
        Menu m;
        m.addPlayer("Ann", 3);
        m.arrive();
        const GameState before = m.g.state;
        m.clickAndRun(c.x, c.y);
        EXPECT_TRUE(m.sounds().empty());
        EXPECT_TRUE(m.messages().empty());
        EXPECT_EQ(m.roster(), before.roster);
        EXPECT_FALSE(m.g.state.input.nameEntryActive);
        EXPECT_FALSE(m.menu().menuLeaving);
        EXPECT_EQ(m.menu().pressedNameButton, 0);
        EXPECT_FALSE(m.g.state.inputBits.isSet(InputBit::Button1)) << "the click was taken all the same";
    }
}

TEST(MainMenu, EscCancelsTypingFirstAndOnlyASecondEscGoesBack) {
    Menu m;
    m.arrive();
    m.type("aZo");
    EXPECT_EQ(m.menu().nameText, "Zo");
    m.sounds();
    m.key(Key::Escape);
    m.next().typed(27);  // Esc types a character too
    m.frame();
    EXPECT_FALSE(m.g.state.input.nameEntryActive);
    EXPECT_TRUE(m.menu().nameText.empty());
    EXPECT_FALSE(m.menu().menuLeaving);
    EXPECT_EQ(m.roster().rosterCount, 0);
    EXPECT_TRUE(m.sounds().empty());
    m.key(Key::Escape);
    m.frame();
    EXPECT_TRUE(m.menu().menuLeaving);
    EXPECT_EQ(m.menu().menuChoice, 1);
    EXPECT_EQ(m.sounds(), std::vector<std::string>{"play:ok"});
}

TEST(MainMenu, TheNameStopsGrowingAt120PixelsWhileBackspaceStillWorks) {
    Menu m;
    std::string error;
    ASSERT_TRUE(m.g.services.fonts.load(QM_TEST_FONT, error)) << error;
    m.g.services.surface.setFontEngine(&m.g.services.fonts);
    m.arrive();
    m.type("a" + std::string(30, 'W'));
    const std::string name = m.menu().nameText;
    const FontSpec arial14{"Arial", 14};
    Surface& s = m.g.services.surface;
    EXPECT_GE(s.textWidth(name, arial14), 120);
    EXPECT_LT(s.textWidth(name.substr(0, name.size() - 1), arial14), 120) << "the last W went in while it fitted";
    EXPECT_LT(name.size(), 30u);
    EXPECT_EQ(m.messages(), std::vector<int>{number(MessageId::NameFull)}) << "told, once, that the rest was not taken";
    m.type("\b\b");
    EXPECT_EQ(m.menu().nameText, name.substr(0, name.size() - 2));
    m.type("i");
    EXPECT_EQ(m.menu().nameText, name.substr(0, name.size() - 2) + "i");
    // Characters the font has no picture for are not taken; the Latin-1 letters are.
    m.type("\b\b\b\x01\x85\x7F\xE9");
    EXPECT_EQ(m.menu().nameText, name.substr(0, name.size() - 4) + "\xE9");
    EXPECT_EQ(m.messages().back(), number(MessageId::CharacterNotInNames)) << "the one that has no picture is told";
}

TEST(MainMenu, AFullRosterTakesNoNewNameButStillTakesEdits) {
    Menu m;
    for (int i = 1; i <= 100; ++i) m.addPlayer("P" + std::to_string(i), 1);
    m.roster().currentPlayer = 100;
    m.arrive();
    m.type("a");
    EXPECT_FALSE(m.g.state.input.nameEntryActive);
    EXPECT_EQ(m.lastMessage(), number(MessageId::RosterFull));
    m.clickAndRun(kNameFieldX, kNameFieldY);
    EXPECT_FALSE(m.g.state.input.nameEntryActive);
    m.clickAndRun(kEditX, kNameButtonsY);
    m.type("x\r");
    EXPECT_EQ(m.roster().playerNames[100], "P100x");
    EXPECT_EQ(m.roster().rosterCount, 100);

    // An edit taken to an unused slot (the roster arrows work while typing) names no slot there.
    Menu e;
    e.addPlayer("Ann", 1);
    e.addPlayer("Bob", 1);
    e.roster().currentPlayer = 2;
    e.arrive();
    e.clickAndRun(kEditX, kNameButtonsY);
    e.clickAndRun(50, 350);  // the roster's down arrow
    EXPECT_EQ(e.roster().currentPlayer, 3);
    e.type("y\r");
    EXPECT_EQ(e.lastMessage(), number(MessageId::EditEmptySlot));
    EXPECT_FALSE(e.g.state.input.nameEntryActive);
    EXPECT_EQ(e.roster().rosterCount, 2);
    EXPECT_EQ(e.roster().playerNames[2], "Bob");
    EXPECT_EQ(e.roster().playerNames[3], "----------Noname----------");
}

TEST(MainMenu, LevelArrowsRepeatEvery200MsWhileHeldOverTheirUpAndDownPartsOnly) {
    struct Case {
        const char* part;
        int y;
        std::vector<int> levels;  // selectedLevel after each 50 ms frame, the press in the first
    };
    for (const Case& c : {Case{"down", 340, {2, 2, 2, 2, 3, 3, 3, 3, 4, 4}},
                          Case{"middle", 310, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5}},
                          Case{"up", 285, {4, 4, 4, 4, 3, 3, 3, 3, 2, 2}}}) {
        SCOPED_TRACE(c.part);
        Menu m(10);
        m.addPlayer("Ann", 10);
        m.arrive();
        m.g.state.levels.selectedLevel = c.part == std::string("down") ? 1 : 5;
        m.next().pointerMove(kLevelArrowsX, c.y);
        m.next().pointerDown(kLevelArrowsX, c.y);
        std::vector<int> levels;
        for (int i = 0; i < 10; ++i) {
            m.frame(50);
            levels.push_back(m.g.state.levels.selectedLevel);
        }
        EXPECT_EQ(levels, c.levels);
        // Released: no more steps; and the roster arrows do not repeat at all.
        m.next().pointerUp(kLevelArrowsX, c.y);
        m.frames(10, 50);
        EXPECT_EQ(m.g.state.levels.selectedLevel, c.levels.back());
    }
    Menu r;
    for (int i = 1; i <= 5; ++i) r.addPlayer("P", 1);
    r.arrive();
    r.next().pointerMove(50, 350);
    r.next().pointerDown(50, 350);
    r.frames(10, 50);
    EXPECT_EQ(r.roster().currentPlayer, 2);
}

TEST(MainMenu, PlayLeadsToTheEndingForTheLastLevelAndToTheCharacterChoiceForAFirstLevel) {
    struct Case {
        const char* what;
        int progress;
        int selected;
        ScreenId next;
    };
    for (const Case& c : {Case{"last level of the file", 5, 5, ScreenId::Ending},
                          Case{"a player's first level", 1, 1, ScreenId::CharSelect},
                          Case{"any other level", 3, 2, ScreenId::StartLevel}}) {
        SCOPED_TRACE(c.what);
        Menu m;
        m.addPlayer("Ann", c.progress);
        m.g.state.levels.selectedLevel = c.selected;
        m.arrive();
        m.clickAndRun(kOkX, kButtonsY);
        EXPECT_EQ(m.menu().menuChoice, 2);
        EXPECT_EQ(m.sounds(), std::vector<std::string>{"play:ok"});
        m.frames(38);  // the level panel passes x 700 in the 40th frame of sliding out
        EXPECT_EQ(m.screen(), ScreenId::MainMenu);
        m.frame();
        EXPECT_EQ(m.screen(), c.next);
    }
}

TEST(MainMenu, ALevelThatCannotStartBringsTheMenuBackAsOnEntryWithOneNotice) {
    test::TestDataFolder folder;
    folder.remove("computer.dxg");  // the tile set of every level of the folder
    Menu m;
    m.g.state.shell.dataDir = folder.dir();
    m.addPlayer("Ann", 3);
    m.g.state.levels.selectedLevel = 2;
    m.arrive();
    m.clickAndRun(kOkX, kButtonsY);
    m.frames(39);
    ASSERT_EQ(m.screen(), ScreenId::StartLevel);
    m.frame();
    ASSERT_EQ(m.screen(), ScreenId::MainMenu);
    EXPECT_EQ(m.menu().rosterSlideX, -271.0) << "the panels slide in again";
    EXPECT_EQ(m.menu().levelSlideX, 640.0);
    EXPECT_EQ(m.menu().buttonsSlideY, 480.0);
    EXPECT_FALSE(m.menu().menuLeaving);
    EXPECT_EQ(m.menu().menuChoice, 0);
    // Three seconds later: still the menu, the notice shown once, and the menu answers Esc.
    for (int n = 0; n < 300; ++n) {
        m.frame();
        ASSERT_EQ(m.screen(), ScreenId::MainMenu) << "frame " << n;
    }
    const std::vector<int> shown = m.messages();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), number(MessageId::LevelLoadFailed)), 1);
    std::string notice;
    for (int n = number(MessageId::LevelLoadFailed); n < number(MessageId::LevelLoadFailed) + kNoticeLines; ++n)
        notice += m.g.state.messages.messageTexts[static_cast<std::size_t>(n)];
    EXPECT_NE(notice.find("computer.dxg"), std::string::npos) << notice;
    m.key(Key::Escape);
    m.frame();
    EXPECT_EQ(m.menu().menuChoice, 1);
    m.frames(39);
    EXPECT_EQ(m.screen(), ScreenId::FrontEndReturn);
}

TEST(MainMenu, RedLevelsAndAnEmptyRosterAreRefused) {
    struct Case {
        const char* what;
        int players;
        bool cheat;
        bool byEnter;
        int message;  // 0: plays
    };
    for (const Case& c : {Case{"ok, empty roster", 0, false, false, number(MessageId::EnterNameFirst)},
                          Case{"Enter, empty roster", 0, false, true, number(MessageId::EnterNameFirst)},
                          Case{"ok, red level", 1, false, false, number(MessageId::RedLevel)},
                          Case{"Enter, red level", 1, false, true, number(MessageId::RedLevel)},
                          Case{"ok, red level, cheat", 1, true, false, 0},
                          Case{"Enter, empty roster, cheat", 0, true, true, 0},
                          Case{"ok, empty roster, cheat", 0, true, false, number(MessageId::EnterNameFirst)}}) {
        SCOPED_TRACE(c.what);
        Menu m;
        if (c.players) m.addPlayer("Ann", 2);
        m.g.state.input.cheatMode = c.cheat;
        m.g.state.levels.selectedLevel = 3;
        m.arrive();
        if (c.byEnter) {
            m.next().keyDown(Key::Enter, {});
            m.frame();
            m.next().keyUp(Key::Enter, {});
        } else {
            m.click(kOkX, kButtonsY);
        }
        m.frame();
        EXPECT_EQ(m.menu().menuLeaving, c.message == 0);
        EXPECT_EQ(m.lastMessage(), c.message);
        EXPECT_EQ(m.sounds(), c.message == 0 ? std::vector<std::string>{"play:ok"} : std::vector<std::string>{});
    }
}

// The colour of the text of a line: the first pure yellow, lime or red pixel in its band.
std::uint32_t lineColour(const ScreenRun& run, int x, int y) {
    for (int yy = y; yy < y + 20; ++yy)
        for (int xx = x; xx < x + 60; ++xx) {
            std::uint32_t p = run.pixel(xx, yy);
            if (p == rgb(255, 255, 0) || p == rgb(0, 255, 0) || p == rgb(255, 0, 0)) return p;
        }
    return 0;
}

TEST(MainMenu, LevelLinesAreRedBeyondThePlayersProgress) {
    constexpr std::uint32_t Y = rgb(255, 255, 0), L = rgb(0, 255, 0), R = rgb(255, 0, 0), none = 0;
    struct Case {
        const char* what;
        int players, progress, selected;
        bool cheat;
        std::uint32_t above, current, below;
    };
    for (const Case& c : {Case{"level 1, empty roster", 0, 1, 1, false, none, R, R},
                          Case{"level 1, progress 1", 1, 1, 1, false, none, L, R},
                          Case{"level 1, progress 3", 1, 3, 1, false, none, L, Y},
                          Case{"level 3 of progress 3", 1, 3, 3, false, Y, L, R},
                          Case{"level 4 of progress 3", 1, 3, 4, false, Y, R, R},
                          Case{"level 2, empty roster", 0, 1, 2, false, R, R, R},
                          Case{"level 4 of progress 1, cheat", 1, 1, 4, true, Y, L, Y},
                          Case{"last level, nothing below", 1, 5, 5, false, Y, L, none}}) {
        SCOPED_TRACE(c.what);
        Menu m;
        std::string error;
        ASSERT_TRUE(m.g.services.fonts.load(QM_TEST_FONT, error)) << error;
        m.g.services.surface.setFontEngine(&m.g.services.fonts);
        if (c.players) m.addPlayer("Ann", c.progress);
        m.g.state.input.cheatMode = c.cheat;
        m.g.state.levels.selectedLevel = c.selected;
        m.arrive();
        m.frame();
        EXPECT_EQ(lineColour(m, 306 + 65, 279), c.above);
        EXPECT_EQ(lineColour(m, 306 + 65, 305), c.current);
        EXPECT_EQ(lineColour(m, 306 + 65, 331), c.below);
    }
}

TEST(MainMenu, AProgressBeyondTheLevelsFileOpensEveryLevelAndTheSelectionStaysInTheFile) {
    Menu m;
    m.addPlayer("Ann", INT_MAX);
    m.g.state.levels.selectedLevel = INT_MAX;
    m.frame();
    EXPECT_EQ(m.g.state.levels.selectedLevel, 5) << "from the first frame, before the panels are in";
    m.arrive();
    m.type("k");  // the skip key does nothing for a player past the last level
    EXPECT_EQ(m.roster().playerProgress[1], INT_MAX);
    m.key(Key::Up);
    m.frame();
    EXPECT_EQ(m.g.state.levels.selectedLevel, 4);
    m.click(kOkX, kButtonsY);
    m.frames(40);
    EXPECT_EQ(m.screen(), ScreenId::StartLevel);
}

TEST(MainMenu, PanelsAndTextAreDrawnWhereTheyRest) {
    Menu m;
    m.addPlayer("Ann", 2);
    m.arrive();
    m.next().pointerMove(kLevelArrowsX, 340);
    m.frame();
    using test::colourOf;
    EXPECT_EQ(m.pixel(260, 300), colourOf("eyn")) << "the roster panel, 271 wide, rests at x -10";
    EXPECT_EQ(m.pixel(261, 300), colourOf("background"));
    EXPECT_EQ(m.pixel(206, 240), colourOf("add"));
    EXPECT_EQ(m.pixel(38, 278), colourOf("butoane"));
    EXPECT_EQ(m.pixel(311, 221), colourOf("cal"));
    EXPECT_EQ(m.pixel(330, 275), colourOf("butoane2")) << "the down part under the pointer";
    EXPECT_EQ(m.pixel(214, 360), colourOf("ex"));
    EXPECT_EQ(m.pixel(249, 415), colourOf("back"));
    EXPECT_EQ(m.pixel(320, 415), colourOf("ok"));
    EXPECT_EQ(m.pixel(kLevelArrowsX, 340), colourOf("mouse"));
}

}  // namespace
}  // namespace qm
