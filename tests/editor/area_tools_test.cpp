// The area tools: rectangles, the flood fill, copy, cut and paste, on small levels; objects of several cells kept whole or refused whole.
#include "editor/main/area_tools.h"

#include <gtest/gtest.h>

#include "editor/main/level_objects.h"
#include "levelsfile/tile_catalogue.h"
#include "tests/editor/editor_fixture.h"

namespace qm {
namespace {

using test::Editor;
constexpr int N = kLayerNormal, M = kLayerMultiCell, T = kLayerOnTop;

// A level of `width` x `height` circuit cells (16) in a grid of circuit.
EditorLevel level(int width, int height) {
    EditorLevel l;
    l.makeNew();
    l.width = width;
    l.height = height;
    return l;
}

// The tiles of rows first..last, columns 1..columns, one string per row.
std::vector<std::string> tiles(const EditorLevel& l, int first, int last, int columns) {
    std::vector<std::string> rows;
    for (int r = first; r <= last; ++r) {
        std::string row;
        for (int c = 1; c <= columns; ++c) row += (c > 1 ? " " : "") + std::to_string(l.cell(r, c).tile);
        rows.push_back(row);
    }
    return rows;
}

PictureWidths wideBlock() {
    PictureWidths w;
    w.width[30] = 280;
    return w;
}

TEST(Footprints, AreTheCellsPaintingWrites) {
    struct Expected {
        int dr, dc, tile, pattern;  // pattern -1: not written
    };
    auto check = [](int code, const PictureWidths& widths, std::vector<Expected> expected) {
        const std::vector<FootprintCell> cells = paintFootprint(code, widths);
        ASSERT_EQ(cells.size(), expected.size()) << code;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            EXPECT_EQ(cells[i].rowOffset, expected[i].dr) << code << " cell " << i;
            EXPECT_EQ(cells[i].columnOffset, expected[i].dc) << code << " cell " << i;
            EXPECT_EQ(cells[i].tile, expected[i].tile) << code << " cell " << i;
            EXPECT_EQ(cells[i].pattern.value_or(-1), expected[i].pattern) << code << " cell " << i;
        }
    };
    check(tile::kExit, {}, {{0, 0, 63, 0}, {1, 0, 15, -1}, {2, 0, 11, -1}});
    check(tile::kTrapTop, {}, {{0, 0, 64, 0}, {1, 0, 65, -1}});
    check(tile::kBlock, {}, {{0, 0, 30, 0}, {0, 1, 30, 1}});
    check(tile::kWallBricks, {}, {{0, 0, 27, 0}});
    EXPECT_EQ(paintFootprint(tile::kBlock, wideBlock()).size(), 14u);
    EXPECT_EQ(paintFootprint(tile::kTurbine, {}).size(), 9u);

    // What an area tool paints with a code: plain tiles in layer 100, ports on top, objects not at all.
    EXPECT_EQ(areaPaintOf(27, {})->layer, N);
    EXPECT_EQ(areaPaintOf(tile::kPortLeft, {})->layer, T);
    EXPECT_FALSE(areaPaintOf(tile::kExit, {}));
    EXPECT_FALSE(areaPaintOf(tile::kBlock, {}));
}

TEST(LevelObjects, FindsWholeObjectsAndLetsBrokenOnesGo) {
    EditorLevel l = level(20, 10);
    paintStep(l, tile::kExit, {2, 3}, PaintMode::Press, {});
    paintStep(l, tile::kTurbine, {5, 5}, PaintMode::Press, {});
    paintStep(l, tile::kBlock, {2, 10}, PaintMode::Press, wideBlock());
    paintStep(l, tile::kBlowerLeft, {6, 15}, PaintMode::Press, {});
    l.cell(8, 15).tile = 16;  // the blower's second reserved cell painted over
    const LevelObjects objects(l, wideBlock());
    ASSERT_EQ(objects.all().size(), 3u);
    EXPECT_EQ(objectText(objects.all()[0]), "the exit (63) painted at column 3, row 2");
    EXPECT_EQ(objects.all()[1].cells.size(), 14u) << "the 7 x 2 block";
    EXPECT_EQ(objectText(*objects.at(7, 7)), "the turbine (68) painted at column 5, row 5");
    EXPECT_EQ(objects.at(6, 15), nullptr) << "the broken blower is plain cells";
    EXPECT_EQ(objects.at(1, 1), nullptr);
}

TEST(Rectangle, FilledOrOutlinedInsideTheLevelAndNeverThroughAnObject) {
    EditorLevel l = level(6, 5);
    EXPECT_EQ(paintRectangle(l, CellArea{2, 2, 3, 4}, AreaPaint{20, N}, false, {}), "");
    EXPECT_EQ(paintRectangle(l, CellArea{4, 3, 9, 9}, AreaPaint{27, N}, true, {}), "") << "cut to the level";
    EXPECT_EQ(tiles(l, 1, 5, 7), (std::vector<std::string>{"16 16 16 16 16 16 16",  // column 7 is outside
                                                           "16 20 20 20 16 16 16",
                                                           "16 20 20 20 16 16 16",
                                                           "16 16 27 27 27 27 16",
                                                           "16 16 27 16 16 16 16"}));
    EXPECT_EQ(l.cell(6, 3).tile, 16) << "row 6 is outside";
    EXPECT_EQ(l.cell(2, 2), (LevelCell{20, 0, N, 0}));

    // An exit at (2, 6) over rows 2..4: a rectangle over part of it is refused and changes nothing.
    paintStep(l, tile::kExit, {2, 6}, PaintMode::Press, {});
    const EditorLevel before = l;
    EXPECT_EQ(paintRectangle(l, CellArea{1, 5, 3, 6}, AreaPaint{15, N}, false, {}),
              "The rectangle would cut through the exit (63) painted at column 6, row 2; take in all of its cells "
              "or none.");
    EXPECT_TRUE(l == before);
    // Taking in all of it is fine.
    EXPECT_EQ(paintRectangle(l, CellArea{1, 5, 4, 6}, AreaPaint{15, N}, false, {}), "");
    EXPECT_EQ(l.cell(4, 6).tile, 15);
}

TEST(FloodFill, FillsCellsThatLookAlikeGoingRoundObjects) {
    EditorLevel l = level(7, 5);
    for (int r = 1; r <= 5; ++r) l.cell(r, 4).tile = 27;  // a wall down column 4
    l.cell(3, 4).tile = 16;                                // with a gap in row 3
    paintStep(l, tile::kTrapTop, {1, 6}, PaintMode::Press, {});
    l.cell(5, 7).layer = T;  // looks otherwise: not filled
    EXPECT_EQ(floodFill(l, {5, 1}, AreaPaint{19, N}, {}), "");
    EXPECT_EQ(tiles(l, 1, 5, 7), (std::vector<std::string>{"19 19 19 27 19 64 19",
                                                           "19 19 19 27 19 65 19",
                                                           "19 19 19 19 19 19 19",
                                                           "19 19 19 27 19 19 19",
                                                           "19 19 19 27 19 19 16"}));
    EXPECT_EQ(l.cell(1, 8).tile, 16) << "column 8 is outside the level";
    EXPECT_EQ(floodFill(l, {2, 6}, AreaPaint{19, N}, {}),
              "Column 6, row 2 is part of the trap top (64) painted at column 6, row 1; a fill goes round objects "
              "of several cells, never into them.");
    EXPECT_EQ(floodFill(l, {6, 1}, AreaPaint{19, N}, {}), "The fill must start in a cell of the level.");
}

TEST(CopyAndPaste, KeepObjectsWholeAndWriteNothingOutsideTheLevel) {
    EditorLevel from = level(10, 10);
    paintStep(from, tile::kExit, {2, 2}, PaintMode::Press, {});
    from.cell(1, 1).tile = 20;
    Clipboard clipboard;
    EXPECT_EQ(copyArea(from, CellArea{1, 1, 4, 2}, {}, clipboard), "") << "the exit and the cells beside it";
    EXPECT_EQ(clipboard.rows, 4);
    EXPECT_EQ(clipboard.columns, 2);
    EXPECT_EQ(clipboard.objects.size(), 1u);
    Clipboard unchanged = clipboard;
    EXPECT_EQ(copyArea(from, CellArea{1, 1, 2, 2}, {}, clipboard),
              "The selection cuts through the exit (63) painted at column 2, row 2; select all of its cells or none.");
    EXPECT_EQ(clipboard.cells, unchanged.cells) << "a refused copy keeps the clipboard";

    // Pasted into another level: the exit is whole there, the spare fields stay the level's own.
    EditorLevel to = level(5, 4);
    to.cell(2, 4).spare = 9;
    CellArea pasted;
    EXPECT_EQ(pasteClipboard(to, {1, 3}, clipboard, {}, pasted), "");
    EXPECT_EQ(pasted, (CellArea{1, 3, 4, 4}));
    EXPECT_EQ(tiles(to, 1, 4, 5), (std::vector<std::string>{"16 16 20 16 16", "16 16 16 63 16", "16 16 16 15 16",
                                                            "16 16 16 11 16"}));
    EXPECT_EQ(to.cell(2, 4), (LevelCell{63, 9, M, 0}));
    ASSERT_EQ(LevelObjects(to, {}).all().size(), 1u);
    EXPECT_EQ(objectText(LevelObjects(to, {}).all()[0]), "the exit (63) painted at column 4, row 2");

    // Near the edge: plain cells past it are left out; an object past it refuses the paste.
    Clipboard plain;
    EXPECT_EQ(copyArea(from, CellArea{5, 5, 6, 7}, {}, plain), "");
    plain.cells.assign(plain.cells.size(), LevelCell{27, 0, N, 0});
    EXPECT_EQ(pasteClipboard(to, {4, 1}, plain, {}, pasted), "");
    EXPECT_EQ(pasted, (CellArea{4, 1, 4, 3}));
    EXPECT_EQ(tiles(to, 4, 5, 4), (std::vector<std::string>{"27 27 27 11", "16 16 16 16"})) << "row 5 is outside";
    Clipboard exit;
    EXPECT_EQ(copyArea(from, CellArea{2, 2, 4, 2}, {}, exit), "");
    const EditorLevel before = to;
    EXPECT_EQ(pasteClipboard(to, {3, 1}, exit, {}, pasted),
              "The paste would leave part of the exit (63) outside the level; paste it further in.");
    EXPECT_TRUE(to == before);

    // Over part of an object of the level: refused.
    EditorLevel withTrap = level(5, 5);
    paintStep(withTrap, tile::kTrapTop, {2, 2}, PaintMode::Press, {});
    EXPECT_EQ(pasteClipboard(withTrap, {3, 1}, plain, {}, pasted),
              "The paste would cut through the trap top (64) painted at column 2, row 2; paste where it covers all "
              "of its cells or none.");
}

// A file of two levels open in the editor, level 1 shown.
struct TwoLevels : Editor {
    TwoLevels() {
        newFile();
        confirmLevelsDialog();
        form->addLevelCommand();
        services.levels = nullptr;
        state().currentLevel = 1;
        services.calls.clear();
    }
    // A press at cell (row, column) of the unscrolled view, moves to (row2, column2), a release.
    void drag(MouseButton button, int row, int column, int row2, int column2) {
        form->mouseMove((column - 1) * 40, (row - 1) * 40);
        form->mouseDown(button, (column - 1) * 40, (row - 1) * 40);
        form->mouseMove((column2 - 1) * 40, (row2 - 1) * 40);
        form->mouseUp(button);
    }
};

TEST(AreaToolsOnTheCanvas, ARectangleIsOneStepAndTheSelectionCopiesBetweenLevelsAndFiles) {
    TwoLevels e;
    const EditorLevel& one = e.state().store.level(1);
    e.state().canvas.paletteRow = 2;  // code 18
    e.form->setTool(AreaTool::Rectangle);
    // From cell (2, 3) to cell (4, 5).
    e.form->mouseMove(80, 40);
    e.form->mouseDown(MouseButton::Left, 80, 40);
    e.form->mouseMove(160, 120);
    EXPECT_EQ(one.cell(2, 3).tile, 16) << "nothing is written while the rectangle is dragged";
    e.form->timerTick(16);
    EXPECT_EQ(e.form->surface().pixel(81, 41), kPreviewColour) << "its outline is shown";
    e.form->mouseUp(MouseButton::Left);
    EXPECT_EQ(tiles(one, 2, 4, 6), (std::vector<std::string>{"16 16 18 18 18 16", "16 16 18 18 18 16",
                                                             "16 16 18 18 18 16"}));
    EXPECT_EQ(e.form->undoText(), "Undo rectangle");
    // The right button draws an empty rectangle.
    e.form->setTool(AreaTool::OutlinedRectangle);
    e.drag(MouseButton::Right, 6, 1, 8, 3);
    EXPECT_EQ(tiles(one, 6, 8, 3), (std::vector<std::string>{"15 15 15", "15 16 15", "15 15 15"}));

    // Select rows 2..3, columns 3..4; copy; paste on level 2 under the pointer.
    e.form->setTool(AreaTool::Select);
    e.drag(MouseButton::Left, 3, 4, 2, 3);
    ASSERT_TRUE(e.state().selection);
    EXPECT_EQ(e.state().selection->area, (CellArea{2, 3, 3, 4}));
    e.form->copyCommand();
    e.state().currentLevel = 2;
    e.form->mouseMove(0, 0);
    e.form->pasteCommand();
    const EditorLevel& two = e.state().store.level(2);
    EXPECT_EQ(tiles(two, 1, 3, 3), (std::vector<std::string>{"18 18 16", "18 18 16", "16 16 16"}));
    EXPECT_EQ(e.state().selection->area, (CellArea{1, 1, 2, 2})) << "the pasted cells are selected";
    EXPECT_EQ(e.form->undoText(), "Undo paste");

    // Cut on level 1: the cells become empty, and one undo brings them back.
    e.state().currentLevel = 1;
    e.form->selectAllCommand();
    EXPECT_EQ(e.state().selection->area, (CellArea{1, 1, 40, 40}));
    e.state().selection->area = CellArea{2, 3, 2, 5};
    e.form->cutCommand();
    EXPECT_EQ(tiles(one, 2, 2, 6), (std::vector<std::string>{"16 16 15 15 15 16"}));
    e.form->undoCommand();
    EXPECT_EQ(tiles(one, 2, 2, 6), (std::vector<std::string>{"16 16 18 18 18 16"}));

    // Another file opened after: the cut cells paste there too.
    e.services.saveChoice = SaveChoice::Discard;
    e.newFile();
    e.form->mouseLeave();
    e.form->pasteCommand();  // at the view's top left
    EXPECT_EQ(tiles(e.state().store.level(1), 1, 1, 4), (std::vector<std::string>{"18 18 18 16"}));

    // Right click with the select tool drops the selection; copy then asks for one.
    e.drag(MouseButton::Right, 1, 1, 1, 1);
    EXPECT_FALSE(e.state().selection);
    e.services.calls.clear();
    e.form->copyCommand();
    EXPECT_EQ(e.services.calls,
              (std::vector<std::string>{
                  "message:information:Select the cells to copy first, with the Select tool.:ok"}));
}

TEST(AreaToolsOnTheCanvas, AFillIsOneStepAndObjectsAreRefusedWithABox) {
    TwoLevels e;
    const EditorLevel& one = e.state().store.level(1);
    e.form->setTool(AreaTool::Fill);
    e.state().canvas.paletteRow = 1;  // code 15
    e.drag(MouseButton::Left, 1, 1, 1, 1);
    EXPECT_EQ(one.cell(40, 40).tile, 15) << "the whole level of circuit";
    EXPECT_EQ(e.form->undoText(), "Undo fill");
    e.form->undoCommand();
    EXPECT_EQ(one.cell(40, 40).tile, 16);
    e.state().canvas.paletteRow = 17;  // code 63, the exit
    e.services.calls.clear();
    e.drag(MouseButton::Left, 1, 1, 1, 1);
    EXPECT_EQ(e.services.calls, (std::vector<std::string>{"message:information:A fill paints tiles of one cell; paint "
                                                          "objects of several cells with the pencil.:ok"}));
    EXPECT_EQ(one.cell(1, 1).tile, 16);
}

// The pencil keeps objects whole: a turbine (3 x 3) that would reach past the 40 x 40 level's edge
// is refused with a box and writes nothing; one that fits is painted.
TEST(PencilOnTheCanvas, RefusesAnObjectThatWouldReachPastTheLevelsEdge) {
    TwoLevels e;
    const EditorLevel& one = e.state().store.level(1);
    e.state().canvas.paletteRow = 18;  // code 68, the turbine
    e.state().canvas.paletteCol = 2;
    // Cell (38, 38) under the pointer at (0, 0); each 40 pixels further is the next cell.
    e.state().canvas.scrollX = e.state().canvas.scrollY = 37 * 40;
    const std::string refusal =
        "message:information:The turbine (68) takes 9 cells from column 39, row 39, and some of them lie outside "
        "the level of 40 x 40 cells: objects are painted whole or not at all.:ok";

    const EditorLevel before = one;
    e.drag(MouseButton::Left, 2, 2, 2, 2);  // a press at cell (39, 39)
    EXPECT_EQ(e.services.calls, (std::vector<std::string>{refusal}));
    EXPECT_TRUE(one == before) << "nothing written";

    // A drag from (38, 38), where it fits, on to (39, 39): the first stamp stays, the stroke ends.
    e.services.calls.clear();
    e.drag(MouseButton::Left, 1, 1, 2, 2);
    EXPECT_EQ(e.services.calls, (std::vector<std::string>{refusal}));
    for (int r = 38; r <= 40; ++r)
        for (int c = 38; c <= 40; ++c)
            EXPECT_EQ(one.cell(r, c).tile, r == 38 && c == 38 ? 68 : 11) << r << "," << c;
    EXPECT_FALSE(e.state().canvas.leftHeld);
    EXPECT_EQ(e.form->undoText(), "Undo paint");
}

}  // namespace
}  // namespace qm
