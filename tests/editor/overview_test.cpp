// The overview: tile colours from the pictures, the level drawn a few pixels to a cell with the view framed, and a click moving the view.
#include "editor/main/overview.h"

#include <gtest/gtest.h>

#include "tests/editor/editor_fixture.h"

namespace qm {
namespace {

// A picture of two 2 x 2 patterns side by side: the first `first`, the second `second`.
PictureItem twoPatterns(std::uint32_t first, std::uint32_t second, bool transparent = false) {
    PictureItem item;
    item.width = 4;
    item.height = 2;
    item.patternWidth = 2;
    item.patternHeight = 2;
    item.transparent = transparent;
    item.pixels = {first, first, second, second, first, first, second, second};
    return item;
}

TEST(Overview, TileColoursAreTheFirstPatternsShownPixels) {
    PictureList tiles;
    tiles.items.push_back(twoPatterns(0xFF102030, 0xFF102030));  // the backdrop: never a cell
    tiles.items.push_back(twoPatterns(0xFFFF0000, 0xFF0000FF));
    PictureItem half = twoPatterns(0xFF00FF00, 0xFF0000FF, true);
    half.pixels[1] = 0x00FFFFFF;  // a see-through pixel does not count
    half.pixels[4] = 0xFF000000;
    tiles.items.push_back(half);
    tiles.items.push_back(twoPatterns(0x00FFFFFF, 0x00FFFFFF, true));  // nothing shown: black
    EXPECT_EQ(tileColours(tiles), (std::vector<Color>{0, rgb(255, 0, 0), rgb(0, 170, 0), 0}));
}

TEST(Overview, DrawsEachCellInItsColourAndFramesTheView) {
    EditorLevel level;
    level.makeNew();  // 40 x 40: 5 pixels a cell
    EXPECT_EQ(overviewSize(level), (PixelRect{0, 0, 200, 200}));
    level.cell(1, 1).tile = 20;
    level.cell(2, 3) = {21, 0, kLayerOnTop, 0};
    std::vector<Color> colours(82, rgb(1, 1, 1));
    colours[16] = rgb(0, 100, 0);
    colours[20] = rgb(200, 0, 0);
    colours[21] = rgb(0, 0, 200);
    LevelCanvasState view;
    view.scrollX = 400;  // cells from column 11
    view.scrollY = 200;  // from row 6
    Surface overview(200, 200);
    drawOverview(overview, level, colours, view);
    EXPECT_EQ(overview.pixel(4, 4), rgb(200, 0, 0));
    EXPECT_EQ(overview.pixel(5, 4), rgb(0, 100, 0));
    EXPECT_EQ(overview.pixel(12, 7), rgb(0, 0, 200));
    // The view: 16 x 12 cells, 80 x 60 pixels from (50, 25).
    EXPECT_EQ(overview.pixel(50, 40), kOverviewViewColour);
    EXPECT_EQ(overview.pixel(129, 40), kOverviewViewColour);
    EXPECT_EQ(overview.pixel(90, 84), kOverviewViewColour);
    EXPECT_EQ(overview.pixel(90, 60), rgb(0, 100, 0)) << "inside the frame the level shows";

    level.width = 100;
    level.height = 3;
    EXPECT_EQ(overviewSize(level), (PixelRect{0, 0, 200, 6}));
    level.width = 10;
    EXPECT_EQ(overviewSize(level), (PixelRect{0, 0, 200, 60}));
}

TEST(Overview, AClickCentresTheViewOnThatCellAsFarAsTheLevelAllows) {
    test::Editor e;
    e.newFile();
    EXPECT_EQ(e.form->overviewSize(), (PixelRect{0, 0, 200, 200}));
    e.form->overviewClick(100, 100);  // cell column 21, row 21
    EXPECT_EQ(e.state().canvas.scrollX, 500);
    EXPECT_EQ(e.state().canvas.scrollY, 580);
    e.form->overviewClick(199, 0);  // column 40, row 1: against the level's right and top
    EXPECT_EQ(e.state().canvas.scrollX, 960);
    EXPECT_EQ(e.state().canvas.scrollY, 0);
    Surface overview(200, 200);
    e.form->drawOverview(overview);
    EXPECT_NE(overview.pixel(100, 100), 0u) << "drawn with the tile set's colours";
}

}  // namespace
}  // namespace qm
