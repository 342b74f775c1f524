// The view and the pencil's tile: the tile picker, zooming about the pointer with the cell under it kept, panning, the wheel, and resizing a level about an anchor.
#include <gtest/gtest.h>

#include "editor/main/level_canvas.h"
#include "editor/main/level_resize.h"
#include "editor/main/mouse_editing.h"
#include "tests/editor/editor_fixture.h"

namespace qm {
namespace {

using Calls = std::vector<std::string>;
using test::Editor;

// The middle button (which paints nothing on the level) or the picker's key takes the tile under
// the pointer, at the cell the pencil would paint, as the pencil's tile; the palette scrolls to it.
TEST(TilePicker, TakesTheTileUnderThePointerAsThePencilsTile) {
    Editor e;
    e.newFile();
    EditorLevel& level = e.state().store.level(1);
    level.cell(3, 5).tile = 69;  // signpost: the palette's last row
    paintStep(level, 63, {2, 8}, PaintMode::Press, {});  // an exit, with its empty and reserved cells below
    level.cell(6, 2).tile = 11;  // a reserved cell of no object
    const LevelCanvasState& canvas = e.state().canvas;

    e.form->mouseMove(160, 80);  // the pencil's cell: column 5, row 3
    e.form->mouseDown(MouseButton::Middle, 160, 80);
    e.form->mouseUp(MouseButton::Middle);
    EXPECT_EQ(canvas.selectedCode(), 69);
    EXPECT_EQ(canvas.paletteScroll, 12) << "its row comes into sight";

    e.form->mouseMove(280, 120);  // column 8, row 4: the reserved cell under the exit
    e.form->pickTileCommand();
    EXPECT_EQ(canvas.selectedCode(), 63) << "a cell of an object stands for the object";

    e.form->mouseMove(0, 0);
    e.form->pickTileCommand();
    EXPECT_EQ(canvas.selectedCode(), 16);
    EXPECT_EQ(canvas.paletteScroll, 1);
    EXPECT_EQ(e.services.calls, Calls{});

    e.form->mouseMove(40, 200);  // column 2, row 6
    e.form->pickTileCommand();
    EXPECT_EQ(e.services.calls,
              (Calls{"message:information:Column 2, row 6 holds reserved (11), which the palette does not offer.:ok"}));
    EXPECT_EQ(canvas.selectedCode(), 16) << "unchanged";
    EXPECT_TRUE(level.cell(3, 5).tile == 69 && level.cell(1, 1).tile == 16) << "picking paints nothing";
}

// Zooming with Ctrl and the wheel keeps the level under the pointer where it is; the cell a
// press paints follows the zoom; the wheel scrolls, a middle drag moves the view.
TEST(ZoomAndPan, TheCellUnderThePointerStaysAndPaintsWhereItIsDrawn) {
    Editor e;
    e.newFile();
    LevelCanvasState& canvas = e.state().canvas;
    canvas.scrollX = 400;
    canvas.scrollY = 200;
    e.form->mouseMove(300, 180);  // level pixel (700, 380); the preview's centre at (720, 400): cell (11, 19)
    Modifiers ctrl;
    ctrl.ctrl = true;
    struct Step {
        int notches;
        double zoom, scrollX, scrollY;
        CellPosition painted;
    };
    const Step steps[] = {
        {1, 1.5, 500, 260, {11, 19}},   // 700 - 300 / 1.5, 380 - 180 / 1.5
        {1, 2.0, 550, 290, {11, 19}},
        {1, 2.0, 550, 290, {11, 19}},   // the largest zoom
        {-3, 0.75, 300, 140, {11, 19}},
        {-1, 0.5, 100, 20, {11, 19}},
        // At 25% the 40 x 40 level is smaller than the view and lies against its bottom right.
        {-1, 0.25, 1600 - 2560, 1600 - 1920, {11, 7}},
        {-1, 0.25, 1600 - 2560, 1600 - 1920, {11, 7}},  // the smallest
    };
    for (const Step& s : steps) {
        for (int i = 0; i < std::abs(s.notches); ++i) e.form->mouseWheel(300, 180, s.notches > 0 ? 1 : -1, ctrl);
        EXPECT_EQ(canvas.zoom, s.zoom);
        EXPECT_EQ(canvas.scrollX, s.scrollX) << s.zoom;
        EXPECT_EQ(canvas.scrollY, s.scrollY) << s.zoom;
        EXPECT_EQ(targetCell(canvas), s.painted) << s.zoom;
    }
    // At 25% a cell is 10 pixels: the press paints the cell drawn under the preview's centre.
    e.form->mouseDown(MouseButton::Left, 300, 180);
    e.form->mouseUp(MouseButton::Left);
    EXPECT_EQ(e.state().store.level(1).cell(11, 7).tile, 12);
    e.form->timerTick(16);
    EXPECT_EQ(cellRect(canvas, 11, 7), (PixelRect{300, 180, 10, 10}));

    // Back to 100% with the keys, about the view's middle once the pointer has gone.
    e.form->mouseLeave();
    e.form->zoomResetCommand();
    EXPECT_EQ(canvas.zoom, 1.0);
    EXPECT_EQ(canvas.scrollX, 0);    // -960 + 320 / 0.25 - 320
    EXPECT_EQ(canvas.scrollY, 400);  // -320 + 240 / 0.25 - 240

    // The wheel: a notch away scrolls up 80 pixels, one towards the user with Shift right; a
    // middle drag drags the level along.
    Modifiers shift;
    shift.shift = true;
    e.form->mouseWheel(300, 180, 1, {});
    e.form->mouseWheel(300, 180, -1, shift);
    EXPECT_EQ(canvas.scrollY, 320);
    EXPECT_EQ(canvas.scrollX, 80);
    e.form->mouseMove(300, 180);
    e.form->mouseDown(MouseButton::Middle, 300, 180);
    e.form->mouseMove(200, 230);
    e.form->mouseUp(MouseButton::Middle);
    EXPECT_EQ(canvas.scrollX, 180);
    EXPECT_EQ(canvas.scrollY, 270);
    EXPECT_EQ(canvas.selectedCode(), 12) << "a drag picks nothing";
}

// The 100 x 100 level is drawn at every zoom: each cell's picture scaled to the cell, edge to edge.
TEST(ZoomAndPan, CellsAreDrawnScaledToTheirZoomedSize) {
    Editor e;
    e.newFile();
    EditorLevel& level = e.state().store.level(1);
    level.width = level.height = 100;
    level.cell(1, 2).tile = 41;
    level.cell(2, 1).tile = 12;
    LevelCanvasState& canvas = e.state().canvas;
    const PictureItem& hardware = *e.state().tiles.at(41);
    const std::uint32_t middle = hardware.pixels[20 * std::size_t(hardware.width) + 20] & 0xFFFFFFu;
    for (const double zoom : kZoomSteps) {
        canvas.zoom = zoom;
        canvas.scrollX = canvas.scrollY = 0;
        e.form->mouseLeave();
        e.form->timerTick(16);
        const int size = int(40 * zoom);
        EXPECT_EQ(cellRect(canvas, 1, 2), (PixelRect{size, 0, size, size})) << zoom;
        // The middle of the cell shows the middle of its picture; its neighbours show theirs.
        EXPECT_EQ(e.form->surface().pixel(size + size / 2, size / 2) & 0xFFFFFFu, middle) << zoom;
        EXPECT_NE(e.form->surface().pixel(size / 2, size / 2) & 0xFFFFFFu, middle) << zoom;
        EXPECT_NE(e.form->surface().pixel(size / 2, size + size / 2) & 0xFFFFFFu, middle) << zoom;
    }
}

// A resize anchored at a corner keeps the cells at that corner; the other sides grow or shrink;
// the start moves with the cells; it is one step; an object the new edge would cut refuses it.
TEST(ResizeLevel, AnchoredAtACornerAsOneUndoableStep) {
    Editor e;
    e.newFile();
    EditorLevel& level = e.state().store.level(1);
    level.cell(1, 1).tile = 12;
    level.cell(40, 40).tile = 20;
    e.form->resizeLevelCommand(42, 38, ResizeAnchor{2, 2});  // the bottom-right corner stays
    EXPECT_EQ(e.services.calls, Calls{"levels:changed"});
    EXPECT_EQ(level.width, 42);
    EXPECT_EQ(level.height, 38);
    EXPECT_EQ(level.cell(38, 42).tile, 20) << "the corner cell kept its place from the bottom right";
    EXPECT_EQ(level.cell(1, 1).tile, 16) << "a new column on the left";
    EXPECT_EQ(level.cell(1, 3).tile, 16) << "row 1 was cut off the top";
    EXPECT_EQ(level.startX, 100 + 2 * 40);
    EXPECT_EQ(level.startY, 100 - 2 * 40);
    EXPECT_EQ(e.form->undoText(), "Undo resize level");
    e.form->undoCommand();
    EXPECT_EQ(level.width, 40);
    EXPECT_EQ(level.height, 40);
    EXPECT_EQ(level.cell(1, 1).tile, 12);
    EXPECT_EQ(level.cell(40, 40).tile, 20);
    EXPECT_EQ(level.startX, 100);

    // The middle: two columns fewer, one off each side; a turbine over columns 1 to 3 refuses it.
    paintStep(level, 68, {5, 1}, PaintMode::Press, {});
    e.services.calls.clear();
    e.form->resizeLevelCommand(38, 40, ResizeAnchor{1, 1});
    EXPECT_EQ(e.services.calls, (Calls{"message:information:The new size would cut through the turbine (68) painted "
                                       "at column 1, row 5; choose another size or anchor, or move the object first.:ok"}));
    EXPECT_EQ(level.width, 40);
    EXPECT_EQ(e.form->undoText(), "Undo add level");
}

}  // namespace
}  // namespace qm
