// Exact-pixel checks of the level view: positions, offsets, pass order, clipping and cells that cannot be drawn.
#include "platform/level_view.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>

namespace qm {
namespace {

// A picture of `cols` patterns of pw x ph pixels in one row; pixel (x, y) of pattern p is
// id << 20 | p << 16 | y << 8 | x, so every drawn pixel tells which picture, pattern and pixel it is.
PictureItem makePicture(int id, int pw, int ph, int cols, int skipW = 0, int skipH = 0) {
    PictureItem item;
    item.width = pw * cols;
    item.height = ph;
    item.patternWidth = pw;
    item.patternHeight = ph;
    item.skipWidth = skipW;
    item.skipHeight = skipH;
    item.transparent = true;
    item.pixels.resize(std::size_t(item.width) * std::size_t(ph));
    for (int y = 0; y < ph; ++y)
        for (int x = 0; x < item.width; ++x)
            item.pixels[std::size_t(y) * std::size_t(item.width) + std::size_t(x)] =
                0xFF000000u | (std::uint32_t(id) << 20) | (std::uint32_t(x / pw) << 16) | (std::uint32_t(y) << 8) |
                std::uint32_t(x % pw);
    return item;
}

Color from(int id, int pattern, int px, int py) {
    return (Color(id) << 20) | (Color(pattern) << 16) | (Color(py) << 8) | Color(px);
}

constexpr Color kBackground = 0x000001;

// Tile set of the fixtures: 1 a 40 x 40 cell with 4 patterns, 2 an 80 x 40 picture over two
// cells, 3 a cell whose picture is offset by its skip sizes (3, 2), 4 a plain cell.
PictureList tileSet() {
    PictureList list;
    list.items.push_back(makePicture(15, 40, 40, 1));  // 0: never drawn by the level view's cells here
    list.items.push_back(makePicture(1, 40, 40, 4));
    list.items.push_back(makePicture(2, 80, 40, 1));
    list.items.push_back(makePicture(3, 40, 40, 1, 3, 2));
    list.items.push_back(makePicture(4, 40, 40, 1));
    return list;
}

std::unique_ptr<TileGrid> emptyGrid() {
    auto grid = std::make_unique<TileGrid>();
    for (int r = 0; r < grid->rows(); ++r)
        for (int c = 0; c < grid->columns(); ++c) grid->at(r, c).tile = -1;  // no picture
    return grid;
}

Surface blankSurface(int w, int h) {
    Surface s(w, h);
    s.fill(kBackground);
    return s;
}

LevelViewPass gamePass(int firstRow, int lastRow, int firstCol, int lastCol, int camX, int camY, std::int32_t layer) {
    LevelViewPass pass;
    pass.firstRow = firstRow;
    pass.lastRow = lastRow;
    pass.firstColumn = firstCol;
    pass.lastColumn = lastCol;
    pass.scrollX = -camX;
    pass.scrollY = -camY;
    pass.layers = LayerFilter::only(layer);
    return pass;
}

TEST(LevelView, GamePassesLayerOverLayerAndLaterCellsOverEarlierOnes) {
    const PictureList tiles = tileSet();
    auto grid = emptyGrid();
    // Row 1: the wide picture in layer 101 at column 1 covers column 2, which holds a layer-100
    // cell; column 3 is on top and pulled 20 pixels left over the wide picture.
    grid->at(1, 1) = {2, 0, kLayerMultiCell, 0, 0, 0, 0};
    grid->at(1, 2) = {4, 0, kLayerNormal, 0, 0, 0, 0};
    grid->at(1, 3) = {4, 0, kLayerOnTop, 0, 0, 20, 0};
    // Row 2, all in layer 100: the cell right of the wide picture is drawn after it.
    grid->at(2, 1) = {2, 0, kLayerNormal, 0, 0, 0, 0};
    grid->at(2, 2) = {1, 0, kLayerNormal, 0, 0, 0, 0};
    Surface s = blankSurface(200, 160);
    for (std::int32_t layer : {kLayerNormal, kLayerMultiCell, kLayerOnTop})
        drawLevelView(s, *grid, tiles, gamePass(0, 3, 0, 4, 0, 0, layer));

    EXPECT_EQ(s.pixel(40, 40), from(2, 0, 0, 0));
    EXPECT_EQ(s.pixel(85, 45), from(2, 0, 45, 5)) << "layer 101 lies over the layer-100 cell beside it";
    EXPECT_EQ(s.pixel(100, 45), from(4, 0, 0, 5)) << "layer 102, drawn 20 pixels left, lies over both";
    EXPECT_EQ(s.pixel(139, 79), from(4, 0, 39, 39));
    EXPECT_EQ(s.pixel(140, 45), kBackground);
    EXPECT_EQ(s.pixel(79, 85), from(2, 0, 39, 5));
    EXPECT_EQ(s.pixel(80, 85), from(1, 0, 0, 5)) << "in one pass a later cell lies over an earlier one";
    EXPECT_EQ(s.pixel(39, 40), kBackground);
}

TEST(LevelView, PositionOffsetsAndPattern) {
    const PictureList tiles = tileSet();
    auto grid = emptyGrid();
    grid->at(2, 3) = {1, 0, kLayerNormal, 1, 2.9, 7, -4};  // pattern trunc(2.9) + 1 = 3
    grid->at(1, 1) = {3, 0, kLayerNormal, 0, 0, 0, 0};
    struct Case {
        CellOffsets offsets;
        int originRow, originColumn;
        double scrollX, scrollY;
        int row, column;
        int x, y;  // where the picture's top-left pixel lands
        int id, pattern;
    };
    const Case cases[] = {
        // Game, camera at (-20, 10): 40 c + camX - drawDX, 40 r + camY - drawDY.
        {CellOffsets::Stored, 0, 0, 20, -10, 2, 3, 120 - 20 - 7, 80 + 10 + 4, 1, 3},
        // Editor: trunc(40 (c - 1) - scrollX) - skip; trunc goes toward zero, also below zero.
        {CellOffsets::PictureSkip, 1, 1, 10.5, 3.25, 1, 1, -10 - 3, -3 - 2, 3, 0},
        {CellOffsets::PictureSkip, 1, 1, -30.75, 0, 2, 3, 110, 40, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("cell " + std::to_string(c.row) + "," + std::to_string(c.column));
        LevelViewPass pass;
        pass.firstRow = pass.lastRow = c.row;
        pass.firstColumn = pass.lastColumn = c.column;
        pass.originRow = c.originRow;
        pass.originColumn = c.originColumn;
        pass.scrollX = c.scrollX;
        pass.scrollY = c.scrollY;
        pass.offsets = c.offsets;
        Surface s = blankSurface(200, 160);
        drawLevelView(s, *grid, tiles, pass);
        // Probe a pixel that lies on the surface, 10 pixels into the picture past its corner.
        const int px = std::max(c.x, 0) + 10, py = std::max(c.y, 0) + 10;
        EXPECT_EQ(s.pixel(px, py), from(c.id, c.pattern, px - c.x, py - c.y));
        EXPECT_EQ(s.pixel(c.x + 40, py), kBackground) << "the picture ends 40 pixels right of its corner";
        if (c.x > 0) {
            EXPECT_EQ(s.pixel(c.x - 1, py), kBackground);
        }
    }
}

TEST(LevelView, DrawsOnlyInsideTheSurfaceClip) {
    const PictureList tiles = tileSet();
    auto grid = emptyGrid();
    for (int r = 0; r <= 3; ++r)
        for (int c = 0; c <= 4; ++c) grid->at(r, c) = {4, 0, kLayerNormal, 0, 0, 0, 0};
    Surface s = blankSurface(200, 160);
    s.setClip({0, 0, 200, 101});  // a playfield above a status bar
    drawLevelView(s, *grid, tiles, gamePass(0, 3, 0, 4, 0, 0, kLayerNormal));
    EXPECT_EQ(s.pixel(199, 100), from(4, 0, 39, 20));
    for (int y = 101; y < 160; ++y)
        for (int x = 0; x < 200; ++x) ASSERT_EQ(s.pixel(x, y), kBackground) << x << "," << y;
}

TEST(LevelView, CellsThatCannotBeDrawnDrawNothing) {
    const PictureList tiles = tileSet();
    auto grid = emptyGrid();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const TileCell bad[] = {
        {-7, 0, kLayerNormal, 0, 0, 0, 0},              // negative code
        {5, 0, kLayerNormal, 0, 0, 0, 0},               // no picture 5 in this tile set
        {INT_MAX, 0, kLayerNormal, 0, 0, 0, 0},
        {1, 0, kLayerNormal, 4, 0, 0, 0},               // the picture has patterns 0..3
        {1, 0, kLayerNormal, INT_MAX, 1.0, 0, 0},
        {1, 0, kLayerNormal, 0, -1.0, 0, 0},
        {1, 0, kLayerNormal, 0, nan, 0, 0},
        {1, 0, kLayerNormal, 0, 1e300, 0, 0},
        {1, 0, kLayerNormal, 0, 0, INT_MIN, 0},          // far off the surface
        {1, 0, kLayerNormal, 0, 0, 0, INT_MAX},
    };
    int column = 1;
    for (const TileCell& cell : bad) grid->at(1, column++) = cell;
    Surface s = blankSurface(640, 160);
    LevelViewPass pass = gamePass(INT_MIN, INT_MAX, INT_MIN, INT_MAX, 0, 0, kLayerNormal);
    drawLevelView(s, *grid, tiles, pass);
    pass.scrollX = std::numeric_limits<double>::infinity();
    drawLevelView(s, *grid, tiles, pass);
    pass.scrollX = 1e300;
    drawLevelView(s, *grid, tiles, pass);
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 640; ++x) ASSERT_EQ(s.pixel(x, y), kBackground) << x << "," << y;

    // The last row and column of the grid (101) are drawn like any other.
    grid->at(kTileGridSide - 1, kTileGridSide - 1) = {4, 0, kLayerNormal, 0, 0, 0, 0};
    drawLevelView(s, *grid, tiles, gamePass(0, 500, 0, 500, -40 * 101, -40 * 101, kLayerNormal));
    EXPECT_EQ(s.pixel(0, 0), from(4, 0, 0, 0));
}

TEST(LevelView, ACellOfCodeZeroDrawsNothingAndLeavesItsNeighboursAsTheyAre) {
    // Picture 0 is the tile set's full-screen backdrop; a cell of code 0 must not lay it over the
    // cells drawn before it (or, in the top layer, over every cell).
    PictureList tiles = tileSet();
    tiles.items[0] = makePicture(9, 640, 480, 1);
    for (std::int32_t zeroLayer : {kLayerNormal, kLayerMultiCell, kLayerOnTop}) {
        SCOPED_TRACE("code 0 in layer " + std::to_string(zeroLayer));
        // A 3 x 3 block of plain cells, rows and columns 1..3, with code 0 in its middle.
        auto grid = emptyGrid();
        LevelRecord level;
        level.width = level.height = 3;
        level.cells.assign(9, LevelCell{4, 0, kLayerNormal, 0});
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 3; ++c) grid->at(r, c) = {4, 0, kLayerNormal, 0, 0, 0, 0};
        grid->at(2, 2) = {0, 0, zeroLayer, 0, 0, 0, 0};
        level.cellAt(1, 1) = {0, 0, zeroLayer, 0};

        // The game's three passes with cell (1, 1) at (40, 40); the editor's two with it at (0, 0).
        Surface game = blankSurface(200, 200);
        for (std::int32_t layer : {kLayerNormal, kLayerMultiCell, kLayerOnTop})
            drawLevelView(game, *grid, tiles, gamePass(0, 4, 0, 4, 0, 0, layer));
        Surface editor = blankSurface(200, 200);
        LevelViewPass pass;
        pass.firstRow = pass.firstColumn = 1;
        pass.lastRow = pass.lastColumn = 3;
        pass.originRow = pass.originColumn = 1;
        pass.offsets = CellOffsets::PictureSkip;
        for (LayerFilter filter : {LayerFilter::allBut(kLayerOnTop), LayerFilter::only(kLayerOnTop)}) {
            pass.layers = filter;
            drawLevelView(editor, level, tiles, pass);
        }

        for (const auto& [surface, origin] : {std::pair<const Surface*, int>{&game, 40}, {&editor, 0}}) {
            for (int y = 0; y < 200; ++y)
                for (int x = 0; x < 200; ++x) {
                    const bool inBlock = x >= origin && x < origin + 120 && y >= origin && y < origin + 120;
                    const bool inMiddle = x >= origin + 40 && x < origin + 80 && y >= origin + 40 && y < origin + 80;
                    const Color expected =
                        inBlock && !inMiddle ? from(4, 0, (x - origin) % 40, (y - origin) % 40) : kBackground;
                    ASSERT_EQ(surface->pixel(x, y), expected) << "origin " << origin << " pixel " << x << "," << y;
                }
        }
    }
}

TEST(LevelView, LevelRecordCellsNumberFromOneAndEditorPassesSplitTheTopLayer) {
    const PictureList tiles = tileSet();
    LevelRecord level;
    level.width = 3;
    level.height = 2;
    level.cells.assign(6, LevelCell{-1, 0, kLayerNormal, 0});
    level.cellAt(0, 1) = {4, 0, kLayerOnTop, 0};     // cell (1, 2), over the wide picture left of it
    level.cellAt(1, 0) = {2, 0, kLayerMultiCell, 0}; // cell (2, 1), wide over (2, 2)
    level.cellAt(1, 1) = {1, 0, kLayerNormal, 2};    // cell (2, 2), pattern 2
    level.cellAt(0, 0) = {2, 0, kLayerNormal, 0};    // cell (1, 1), wide

    Surface s = blankSurface(200, 120);
    LevelViewPass pass;
    pass.firstRow = pass.firstColumn = 0;  // row and column 0 do not exist in a level record
    pass.lastRow = pass.lastColumn = 100;
    pass.originRow = pass.originColumn = 1;
    pass.offsets = CellOffsets::PictureSkip;
    pass.layers = LayerFilter::allBut(kLayerOnTop);
    drawLevelView(s, level, tiles, pass);
    EXPECT_EQ(s.pixel(50, 5), from(2, 0, 50, 5)) << "without the top layer the wide picture shows";
    pass.layers = LayerFilter::only(kLayerOnTop);
    drawLevelView(s, level, tiles, pass);
    EXPECT_EQ(s.pixel(50, 5), from(4, 0, 10, 5));
    EXPECT_EQ(s.pixel(45, 45), from(1, 2, 5, 5)) << "cell (2, 2) follows (2, 1) in the same pass";
    EXPECT_EQ(s.pixel(120, 5), kBackground);

    // A record whose cells do not fill its size is not read.
    level.cells.resize(5);
    Surface t = blankSurface(200, 120);
    drawLevelView(t, level, tiles, pass);
    pass.layers = LayerFilter::allBut(kLayerOnTop);
    drawLevelView(t, level, tiles, pass);
    EXPECT_EQ(t.pixel(50, 5), kBackground);
}

}  // namespace
}  // namespace qm
