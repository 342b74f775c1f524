// The status line and the palette's tooltips: the cell under the pointer with its tile's name, the level, the tile a press paints.
#include "editor/main/status_line.h"

#include <gtest/gtest.h>

#include "tests/editor/editor_fixture.h"

namespace qm {
namespace {

using test::Editor;

TEST(StatusLine, NamesTheCellUnderThePointerTheLevelAndTheTile) {
    Editor e;
    EXPECT_EQ(statusLine(e.state()), StatusLine{}) << "no file: an empty line";
    e.newFile();
    EditorLevel& level = e.state().store.level(1);
    level.cell(3, 5) = {12, 0, kLayerNormal, 0};
    struct Case {
        int x, y;
        std::string place;
    };
    const Case cases[] = {
        // The cell a press paints: the one under the centre of the preview drawn at the pointer.
        {170, 70, "Column 5, row 3: infotron (12)"},
        {0, 0, "Column 1, row 1: circuit a (16)"},
        {725, 141, "Palette: circuit b (17)"},  // the palette's second row, third tile
        {770, 101, "Palette: empty (15)"},      // past the first row's third tile: the next row's first, as a press picks
        {700, 60, ""},                              // the panel above the tiles
    };
    for (const Case& c : cases) {
        e.form->mouseMove(c.x, c.y);
        EXPECT_EQ(statusLine(e.state()).place, c.place) << c.x << "," << c.y;
    }
    EXPECT_EQ(statusLine(e.state()).level, "Level 1 of 1 \"Untitled\": 40 x 40 cells");
    EXPECT_EQ(statusLine(e.state()).tile, "Pencil: infotron (12)");

    // A cell right of a level of ten columns is outside it.
    level.width = 10;
    e.state().canvas.paletteRow = 2;
    e.form->mouseMove(620, 460);
    EXPECT_EQ(statusLine(e.state()).place, "Column 17, row 13: outside the level");
    EXPECT_EQ(statusLine(e.state()).tile, "Pencil: circuit c (18)");
    e.form->mouseLeave();
    EXPECT_EQ(statusLine(e.state()).place, "") << "the pointer is elsewhere";
}

// The caption is fixed, so the status line names the file and says when it has unsaved changes.
TEST(StatusLine, NamesTheOpenFileAndMarksItUnsaved) {
    Editor e;
    e.newFile("castle");
    EXPECT_EQ(statusLine(e.state()).file, "castle.lev (new, unsaved)") << "its first level is not on disk";
    e.services.saveChoices.push_back(e.scratch.file("keep.lev"));
    e.form->saveCommand();
    EXPECT_EQ(statusLine(e.state()).file, "keep.lev");
    e.form->mouseMove(0, 0);
    e.form->mouseDown(MouseButton::Right, 0, 0);
    e.form->mouseMove(0, 0);
    EXPECT_EQ(statusLine(e.state()).file, "keep.lev (unsaved)") << "a stroke being painted";
    e.form->mouseUp(MouseButton::Right);
    EXPECT_EQ(statusLine(e.state()).file, "keep.lev (unsaved)");
    e.form->undoCommand();
    EXPECT_EQ(statusLine(e.state()).file, "keep.lev") << "back at the saved state";
    e.form->redoCommand();
    EXPECT_EQ(statusLine(e.state()).file, "keep.lev (unsaved)");
    e.services.saveChoice = SaveChoice::Discard;
    e.form->closeCommand();
    EXPECT_EQ(statusLine(e.state()).file, "");
}

TEST(PaletteToolTips, NameTheTileUnderThePointer) {
    Editor e;
    EXPECT_EQ(e.form->toolTipAt(650, 110), "") << "no file open, no tile set";
    e.newFile();
    EXPECT_EQ(e.form->toolTipAt(650, 110), "infotron (12)");
    EXPECT_EQ(e.form->toolTipAt(730, 150), "circuit b (17)");
    e.state().canvas.paletteScroll = 12;
    EXPECT_EQ(e.form->toolTipAt(650, 390), "signpost (69)") << "the last row shown";
    EXPECT_EQ(e.form->toolTipAt(300, 200), "") << "over the level";
}

}  // namespace
}  // namespace qm
