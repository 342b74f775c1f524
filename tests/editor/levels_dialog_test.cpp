// The levels dialog's logic: the list and fields it shows, storing all fields or none, moving and deleting levels.
#include "editor/dialogs/levels_dialog.h"

#include <gtest/gtest.h>

#include "tests/editor/editor_fixture.h"

namespace qm {
namespace {

using Calls = std::vector<std::string>;
using test::Editor;

// An open file of three levels named "one", "two", "three"; level 2 current, its start at (3, 4).
struct ThreeLevels : Editor {
    // Three levels come from newFile's one level, with each pass naming the next level through the
    // dialog and then adding it. Level 2's start is stored in pixels at a cell's centre: 3 * 40 +
    // 20 = 140 and 4 * 40 + 20 = 180. The dialog shows these as column 3, row 4.
    ThreeLevels() {
        newFile();
        for (const char* name : {"two", "three"}) {
            confirmLevelsDialog([name](LevelFields& f) { f.name = name; });
            form->addLevelCommand();
        }
        services.levels = nullptr;
        state().store.level(1).levelName = "one";
        state().store.level(2).startX = 3 * 40 + 20;
        state().store.level(2).startY = 4 * 40 + 20;
        // Code 22 in level 2's first cell lets the move test check that a grid travels with its
        // level.
        state().store.level(2).cell(1, 1).tile = 22;
        state().currentLevel = 2;
        // The confirm flag is cleared so a test can tell whether the dialog confirmed.
        state().dialogOk = false;
        dialog().show();
        // The call log is cleared last, after show, so each test sees only the messages its own
        // steps cause.
        services.calls.clear();
    }
    LevelsDialog& dialog() { return form->levelsDialog(); }
    // Each list row is read back as "number name", such as "2 two", so order and renumbering can
    // be compared as one vector.
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const LevelListRow& row : dialog().rows) out.push_back(row.number + " " + row.name);
        return out;
    }
};

TEST(LevelsDialog, ShowsTheCurrentLevelSelectedWithItsProperties) {
    ThreeLevels e;
    EXPECT_EQ(e.names(), (Calls{"1 one", "2 two", "3 three"}));
    EXPECT_EQ(e.dialog().selectedRow, 1);
    // The fields run name, tile set, width, height, infotrons, start X and start Y. Row 1 is level
    // 2, the current level, so its start reads back as "3" and "4".
    EXPECT_EQ(e.dialog().fields, (LevelFields{"two", "computer.dxg", "40", "40", "0", "3", "4"}));
    e.dialog().clickList(2);
    EXPECT_EQ(e.dialog().fields.name, "three");
    // Level three shows start column 2, as it was added.
    EXPECT_EQ(e.dialog().fields.startX, "2");
    EXPECT_EQ(e.state().currentLevel, 2) << "a click only shows the level";
}

// Each case puts one bad value among otherwise valid fields. Edit must refuse with a single box
// naming that field, and leave level 1, the current level and the confirm flag as they were.
TEST(LevelsDialog, StoresEveryFieldOrNoneNamingTheWrongOne) {
    struct Case {
        LevelFields fields;
        std::string message;
    };
    const std::string no = "message:error:";
    // The missing tile set box alone ends in cancel. The start ranges follow the width 30 and
    // height 20 given in the same fields, so X runs 1 to 30 and Y runs 1 to 20.
    const Case cases[] = {
        {{"n", "nosuch.dxg", "30", "20", "5", "4", "6"},
         "message:error:The dxg graphics file you choosed dose'nt exist!:cancel"},
        {{"n", "forest.dxg", "abc", "20", "5", "4", "6"}, no + "Width: \"abc\" is not a whole number from 1 to 100.:ok"},
        {{"n", "forest.dxg", "101", "20", "5", "4", "6"}, no + "Width: \"101\" is not a whole number from 1 to 100.:ok"},
        {{"n", "forest.dxg", "30", "0", "5", "4", "6"}, no + "Height: \"0\" is not a whole number from 1 to 100.:ok"},
        {{"n", "forest.dxg", "30", "20", "-1", "4", "6"},
         no + "Number of infotrons: \"-1\" is not a whole number from 0 to 10000.:ok"},
        {{"n", "forest.dxg", "30", "20", "5", "31", "6"},
         no + "Eddie start position X: \"31\" is not a whole number from 1 to 30.:ok"},
        {{"n", "forest.dxg", "30", "20", "5", "4", "2x"},
         no + "Eddie start position Y: \"2x\" is not a whole number from 1 to 20.:ok"},
        {{std::string(256, 'a'), "forest.dxg", "30", "20", "5", "4", "6"},
         no + "Level name is 256 characters long; a levels file keeps at most 255.:ok"},
    };
    // A fresh fixture per case keeps one case from changing the next. The level is copied before
    // the edit so the whole of it can be compared afterwards.
    for (const Case& c : cases) {
        ThreeLevels e;
        e.dialog().clickList(0);
        const EditorLevel before = e.state().store.level(1);
        e.dialog().fields = c.fields;
        EXPECT_FALSE(e.dialog().edit());
        EXPECT_EQ(e.services.calls, (Calls{c.message}));
        EXPECT_TRUE(e.state().store.level(1) == before) << c.message;
        EXPECT_EQ(e.state().currentLevel, 2) << c.message;
        EXPECT_FALSE(e.state().dialogOk);
    }
}

// Each of the three ways in, leaving the field, Save it and OK, shows the same box, hence three
// identical entries.
TEST(LevelsDialog, RefusesATileSetNamedWithAFolderAsTheGameDoes) {
    // Both files exist; the game would refuse either name, so the dialog stores neither and says
    // what the game says. Leaving the field says so too.
    for (const std::string& name : {test::binFolder() + "forest.dxg", test::binFolder() + "../bin/forest.dxg"}) {
        ThreeLevels e;
        e.dialog().clickList(0);
        const EditorLevel before = e.state().store.level(1);
        e.dialog().fields.tileSet = name;
        e.dialog().leaveTileSetField();
        e.dialog().saveIt();
        EXPECT_FALSE(e.dialog().edit());
        const std::string box = "message:error:level 1: the tile set \"" + name + "\" is not a file name:ok";
        EXPECT_EQ(e.services.calls, (Calls{box, box, box}));
        EXPECT_TRUE(e.state().store.level(1) == before) << name;
        EXPECT_FALSE(e.state().dialogOk);
    }
}

TEST(LevelsDialog, SaveItStoresTheShownLevelAndMakesItCurrent) {
    ThreeLevels e;
    e.dialog().clickList(0);
    // Spaces around numbers and a leading plus sign are accepted. Start column 1 and row 20 are
    // stored as pixel centres: 1 * 40 + 20 = 60 and 20 * 40 + 20 = 820.
    e.dialog().fields = {"first", " FOREST.DXG", " 30", "20 ", "+5", "1", "20"};
    e.dialog().fields.tileSet = "FOREST.DXG";  // found in the program's folder, letter case aside
    e.dialog().saveIt();
    EXPECT_EQ(e.services.calls, Calls{});
    const EditorLevel& level = e.state().store.level(1);
    EXPECT_EQ(level.levelName, "first");
    EXPECT_EQ(level.tileSetFile, "FOREST.DXG");
    EXPECT_EQ(level.width, 30);
    EXPECT_EQ(level.height, 20);
    EXPECT_EQ(level.infotronsNeeded, 5);
    EXPECT_EQ(level.startX, 60);
    EXPECT_EQ(level.startY, 820);
    EXPECT_EQ(e.state().currentLevel, 1);
    EXPECT_EQ(e.names(), (Calls{"1 first", "2 two", "3 three"}));
    EXPECT_EQ(e.dialog().selectedRow, 0);
    EXPECT_FALSE(e.state().dialogOk) << "Save it does not confirm";
    EXPECT_NE(e.state().loadedTileSet, "FOREST.DXG") << "nor load the tile set";

    // Only OK confirms the dialog and loads the stored level's tile set.
    EXPECT_TRUE(e.dialog().edit());
    EXPECT_TRUE(e.state().dialogOk);
    EXPECT_EQ(e.state().loadedTileSet, "FOREST.DXG");
}

TEST(LevelsDialog, MovesExchangeWholeLevelsAndRefuseAtTheEnds) {
    ThreeLevels e;
    e.dialog().selectedRow = 1;
    // Moving row 1 up swaps levels 1 and 2 whole. The current level follows level "two" to number
    // 1, and the selection follows it to row 0.
    e.dialog().moveUp();
    EXPECT_EQ(e.names(), (Calls{"1 two", "2 one", "3 three"}));
    EXPECT_EQ(e.state().currentLevel, 1);
    EXPECT_EQ(e.state().store.level(1).cell(1, 1).tile, 22) << "the grid moves with its level";
    EXPECT_EQ(e.dialog().fields.startX, "3");
    EXPECT_EQ(e.dialog().selectedRow, 0);
    // Moving row 0 up and the last row down are both refused with a box each, and the order stays
    // as it was.
    e.dialog().moveUp();
    e.dialog().selectedRow = 2;
    e.dialog().moveDown();
    EXPECT_EQ(e.services.calls, (Calls{"message:error:This is the only level in the levels file.\nCannot move it up:ok",
                                       "message:error:This is the only level in the levels file.\nCannot move it down:ok"}));
    EXPECT_EQ(e.names(), (Calls{"1 two", "2 one", "3 three"}));
    e.dialog().selectedRow = 0;
    // Moving row 0 down swaps the levels back, and the current level follows "one" to number 2
    // again.
    e.dialog().moveDown();
    EXPECT_EQ(e.names(), (Calls{"1 one", "2 two", "3 three"}));
    EXPECT_EQ(e.state().currentLevel, 2);
}

TEST(LevelsDialog, DeleteRemovesTheSelectedLevelAndKeepsTheLast) {
    ThreeLevels e;
    e.dialog().selectedRow = 0;
    // Deleting renumbers the remaining levels and makes the level now shown current.
    e.dialog().deleteLevel();
    EXPECT_EQ(e.names(), (Calls{"1 two", "2 three"}));
    EXPECT_EQ(e.state().currentLevel, 1);
    EXPECT_EQ(e.dialog().fields.name, "two");
    e.dialog().selectedRow = 1;
    e.dialog().deleteLevel();
    EXPECT_EQ(e.names(), (Calls{"1 two"}));
    EXPECT_EQ(e.state().currentLevel, 1);
    e.dialog().selectedRow = 0;
    // With one level left, delete is refused and the level count stays 1.
    e.dialog().deleteLevel();
    EXPECT_EQ(e.services.calls,
              (Calls{"message:error:This is the only level in the levels file.\nCannot delete it, becose it dosent "
                     "make sense a levels file widthouth levels:ok"}));
    EXPECT_EQ(e.state().store.levelCount(), 1);
}

TEST(LevelsDialog, DeletingTheLastOfThreeMakesLevelTwoCurrent) {
    ThreeLevels e;
    e.dialog().selectedRow = 2;
    // Removing row 2 while level 2 is current leaves level 2 current and moves the selection up
    // onto its row.
    e.dialog().deleteLevel();
    EXPECT_EQ(e.state().currentLevel, 2);
    EXPECT_EQ(e.dialog().selectedRow, 1);
    EXPECT_EQ(e.dialog().fields.name, "two");
}

TEST(CreateNewDialog, OkFillsTheHeaderAndRefusesAnOverlongAuthor) {
    Editor e;
    e.state().store.header.headerWord = 5;
    e.state().store.header.levelCount = 7;
    e.state().store.header.levelOffsets[3] = 99;
    CreateNewDialog& dialog = e.form->createNewDialog();
    dialog.author = std::string(256, 'x');
    // An author over 255 characters is refused before anything is written, so the level count
    // stays 7.
    EXPECT_FALSE(e.form->createNewOk());
    EXPECT_EQ(e.services.calls, (Calls{"message:error:The author is 256 characters long; a levels file keeps at most 255.:ok"}));
    EXPECT_EQ(e.state().store.header.levelCount, 7);
    dialog.name = "";
    dialog.author = "";
    // With an empty name and author, OK resets the header word, zeroes the level count and the
    // offsets, and leaves the file title empty.
    EXPECT_TRUE(e.form->createNewOk());
    EXPECT_EQ(e.state().store.header.headerWord, kNewFileHeaderWord);
    EXPECT_EQ(e.state().store.header.levelCount, 0);
    EXPECT_EQ(e.state().store.header.levelOffsets[3], 0);
    EXPECT_EQ(e.state().fileTitle, "");
}

}  // namespace
}  // namespace qm
