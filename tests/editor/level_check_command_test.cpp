// The level check in the editor: on demand and at each save, a warning's cell selected and brought into view, and the marks the canvas draws.
#include <gtest/gtest.h>

#include "editor/main/level_canvas.h"
#include "editor/main/store_edits.h"
#include "levelsfile/tile_catalogue.h"
#include "tests/editor/editor_fixture.h"

namespace qm {
namespace {

using Lines = std::vector<std::string>;
using test::Editor;

// Writes one cell of the current level, as a change of the file.
void setCell(Editor& e, int row, int column, LevelCell cell) {
    changeLevel(e.state(), e.state().currentLevel, "paint", [&](EditorLevel& level) { level.cell(row, column) = cell; });
}

TEST(CheckLevel, OnDemandListsTheShownLevelsWarningsAndAClickShowsTheCell) {
    Editor e;
    e.form->checkLevelCommand();
    EXPECT_EQ(e.services.calls, (Lines{"message:error:You must first open or create a new levels file:ok"}));

    e.newFile();
    // The new level's start, column 2 row 2, walled in; the level holds no exit.
    setCell(e, 2, 2, {tile::kHardware, 0, kLayerNormal, 0});
    setCell(e, 25, 30, {90, 0, kLayerNormal, 0});
    e.form->checkLevelCommand();
    EXPECT_EQ(e.services.calls,
              (Lines{"check:Level 1 \"Untitled\": 3 warnings. Click one to see its cell."}));
    EXPECT_EQ(e.services.checkLines,
              (Lines{"Column 2, row 2: the player starts on hardware (41), a wall or object it cannot stand in.",
                     "The level has no exit.", "Column 30, row 25: code 90 has no picture in the tile set."}));

    e.form->showWarning(2);
    ASSERT_TRUE(e.state().selection);
    EXPECT_EQ(e.state().selection->area, (CellArea{25, 30, 25, 30}));
    EXPECT_EQ(e.state().canvas.scrollX, 860) << "the cell in the middle of the view";
    EXPECT_EQ(e.state().canvas.scrollY, 740);
    // A warning about no cell leaves the selection as it was; one near the corner scrolls as far as it can.
    e.form->showWarning(1);
    EXPECT_EQ(e.state().selection->area, (CellArea{25, 30, 25, 30}));
    e.form->showWarning(0);
    EXPECT_EQ(e.state().selection->area, (CellArea{2, 2, 2, 2}));
    EXPECT_EQ(e.state().canvas.scrollX, 0);
    EXPECT_EQ(e.state().canvas.scrollY, 0);

    // Mended: nothing to warn about.
    setCell(e, 2, 2, {tile::kEmpty, 0, kLayerNormal, 0});
    setCell(e, 25, 30, {tile::kExit, 0, kLayerNormal, 0});
    e.services.calls.clear();
    e.form->checkLevelCommand();
    EXPECT_EQ(e.services.calls, (Lines{"check:Level 1 \"Untitled\": the check finds nothing to warn about."}));
    EXPECT_TRUE(e.services.checkLines.empty());
}

TEST(CheckLevel, EverySaveChecksEveryLevelAndAWarningBringsItsLevelOnTheCanvas) {
    Editor e;
    e.newFile();
    setCell(e, 1, 1, {tile::kExit, 0, kLayerNormal, 0});
    e.confirmLevelsDialog([](LevelFields& f) {
        f.name = "second";
        f.tileSet = "forest.dxg";
    });
    e.form->addLevelCommand();
    setCell(e, 1, 1, {tile::kExit, 0, kLayerNormal, 0});
    setCell(e, 3, 4, {tile::kWallBricks, 0, kLayerNormal, 5});
    e.state().currentLevel = 1;
    e.state().loadedTileSet = "computer.dxg";

    const std::string path = e.scratch.file("two.lev");
    e.services.saveChoices.push_back(path);
    e.services.calls.clear();
    e.form->saveCommand();
    EXPECT_FALSE(e.state().hasUnsavedChanges()) << "the warnings do not stop the save";
    EXPECT_EQ(e.services.calls,
              (Lines{"save:Save levels file:mine.lev",
                     "check:The levels file was saved; the level check warns about its levels. Click a warning to "
                     "see its cell."}));
    EXPECT_EQ(e.services.checkLines,
              (Lines{"Level 2 \"second\": Column 4, row 3: wall bricks (27) has pattern 5, and its picture holds 1 "
                     "patterns."}));

    e.form->showWarning(0);
    EXPECT_EQ(e.state().currentLevel, 2);
    EXPECT_EQ(e.state().previousLevel, 1);
    EXPECT_EQ(e.state().loadedTileSet, "forest.dxg") << "shown with its own tile set";
    EXPECT_EQ(e.state().selection->area, (CellArea{3, 4, 3, 4}));
    e.form->showWarning(5);  // no such warning: nothing happens
    EXPECT_EQ(e.state().currentLevel, 2);

    // A file whose levels pass: a save shows no check.
    setCell(e, 3, 4, {tile::kWallBricks, 0, kLayerNormal, 0});
    e.services.calls.clear();
    e.form->saveCommand();
    EXPECT_EQ(e.services.calls, Lines{});
}

TEST(CanvasMarks, TheStartCellTheSelectionAndTheGridLines) {
    Editor e;
    e.newFile();  // start at column 2, row 2: pixels 40..79 of the unscrolled view
    e.form->timerTick(16);
    const Surface& s = e.form->surface();
    EXPECT_EQ(s.pixel(41, 41), kStartMarkColour) << "top-left corner mark";
    EXPECT_EQ(s.pixel(78, 78), kStartMarkColour) << "bottom-right corner mark";
    EXPECT_NE(s.pixel(60, 60), kStartMarkColour) << "the tile itself stays in sight";
    EXPECT_NE(s.pixel(40, 100), kGridLineColour) << "no grid lines unless asked for";

    e.state().gridLines = true;
    e.state().selection = EditorState::Selection{1, CellArea{4, 3, 5, 6}};
    e.form->timerTick(16);
    EXPECT_EQ(s.pixel(200, 100), kGridLineColour) << "the line between columns 5 and 6";
    EXPECT_EQ(s.pixel(100, 200), kGridLineColour) << "the line between rows 5 and 6";
    EXPECT_EQ(s.pixel(80, 130), kSelectionColour) << "the selection's left edge, column 3";
    EXPECT_EQ(s.pixel(239, 130), kSelectionColour) << "its right edge, column 6";
    EXPECT_EQ(s.pixel(150, 199), kSelectionColour) << "its bottom edge, row 5";
    // A selection of another level is not drawn.
    e.state().selection->level = 2;
    e.form->timerTick(16);
    EXPECT_NE(s.pixel(80, 130), kSelectionColour);
}

}  // namespace
}  // namespace qm
