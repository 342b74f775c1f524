// Mouse editing without widgets: the cells each paint rule writes, the target cell under the pointer and the palette zones.
#include "editor/main/mouse_editing.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace qm {
namespace {

struct Cell {
    int row, column;
    LevelCell value;  // tile, spare, layer, pattern
};

EditorLevel freshLevel() {
    EditorLevel level;
    level.makeNew();
    return level;
}

PictureWidths widths(std::initializer_list<std::pair<int, int>> codeWidths) {
    PictureWidths w;
    for (auto [code, width] : codeWidths) w.width[std::size_t(code)] = width;
    return w;
}

// Every cell of the grid is compared: the listed ones must hold their values, all others the
// new level's (16, 0, 100, 0).
void expectGrid(const EditorLevel& level, std::initializer_list<Cell> changed, const std::string& what) {
    EditorLevel expected = freshLevel();
    for (const Cell& c : changed) expected.cell(c.row, c.column) = c.value;
    for (int r = 1; r <= 100; ++r)
        for (int c = 1; c <= 100; ++c)
            ASSERT_EQ(level.cell(r, c), expected.cell(r, c)) << what << ": cell (" << r << ", " << c << ")";
}

constexpr int N = 100, M = 101, T = 102;  // layers

TEST(PaintStep, EachRuleWritesItsCells) {
    struct Case {
        const char* what;
        int code;
        PaintMode mode;
        PictureWidths widths;
        std::initializer_list<Cell> cells;
    };
    const PaintMode P = PaintMode::Press, D = PaintMode::Drag;
    // Target (5, 5) in every case.
    const Case cases[] = {
        {"plain tile", 27, P, {}, {{5, 5, {27, 0, N, 0}}}},
        {"exit, press", 63, P, {}, {{5, 5, {63, 0, M, 0}}, {6, 5, {15, 0, N, 0}}, {7, 5, {11, 0, N, 0}}}},
        {"exit, drag", 63, D, {}, {{5, 5, {63, 0, T, 0}}, {6, 5, {15, 0, N, 0}}, {7, 5, {11, 0, N, 0}}}},
        {"trap", 64, P, {}, {{5, 5, {64, 0, N, 0}}, {6, 5, {65, 0, N, 0}}}},
        {"blower", 67, P, {}, {{5, 5, {67, 0, M, 0}}, {6, 5, {11, 0, N, 0}}, {7, 5, {11, 0, N, 0}}}},
        {"turbine", 68, P, {},
         {{5, 5, {68, 0, M, 0}}, {5, 6, {11, 0, N, 0}}, {5, 7, {11, 0, N, 0}}, {6, 5, {11, 0, N, 0}},
          {6, 6, {11, 0, N, 0}}, {6, 7, {11, 0, N, 0}}, {7, 5, {11, 0, N, 0}}, {7, 6, {11, 0, N, 0}},
          {7, 7, {11, 0, N, 0}}}},
        {"port", 51, D, {}, {{5, 5, {51, 0, T, 0}}}},
        {"grate", 33, P, {}, {{5, 5, {33, 0, T, 0}}}},
        {"long row of a 120-pixel picture", 29, P, widths({{29, 120}}),
         {{5, 5, {29, 0, T, 0}}, {5, 6, {29, 0, T, 1}}, {5, 7, {29, 0, T, 2}}}},
        {"long column as long as picture 29", 31, P, widths({{29, 80}, {31, 400}}),
         {{5, 5, {31, 0, T, 0}}, {6, 5, {31, 0, T, 1}}}},
        {"pair", 30, P, widths({{30, 80}}), {{5, 5, {30, 0, N, 0}}, {5, 6, {30, 0, N, 1}}}},
        {"7 x 2 block", 30, P, widths({{30, 280}}),
         {{5, 5, {30, 0, M, 0}}, {5, 6, {30, 0, M, 1}}, {5, 7, {30, 0, M, 2}}, {5, 8, {30, 0, M, 3}},
          {5, 9, {30, 0, M, 4}}, {5, 10, {30, 0, M, 5}}, {5, 11, {30, 0, M, 6}}, {6, 5, {30, 0, M, 7}},
          {6, 6, {30, 0, M, 8}}, {6, 7, {30, 0, M, 9}}, {6, 8, {30, 0, M, 10}}, {6, 9, {30, 0, M, 11}},
          {6, 10, {30, 0, M, 12}}, {6, 11, {30, 0, M, 13}}}},
        {"row of 7", 36, P, widths({{36, 280}}),
         {{5, 5, {36, 0, M, 0}}, {5, 6, {36, 0, M, 1}}, {5, 7, {36, 0, M, 2}}, {5, 8, {36, 0, M, 3}},
          {5, 9, {36, 0, M, 4}}, {5, 10, {36, 0, M, 5}}, {5, 11, {36, 0, M, 6}}}},
        {"row of 7 with a picture of another width", 36, P, widths({{36, 240}}), {{5, 5, {36, 0, N, 0}}}},
        {"7 x 2 arch", 37, P, widths({{37, 280}}),
         {{5, 5, {15, 0, M, 0}}, {5, 6, {37, 0, M, 1}}, {5, 7, {37, 0, M, 2}}, {5, 8, {15, 0, M, 0}},
          {5, 9, {15, 0, M, 0}}, {5, 10, {15, 0, M, 0}}, {5, 11, {15, 0, M, 0}}, {6, 5, {37, 0, M, 7}},
          {6, 6, {37, 0, M, 8}}, {6, 7, {37, 0, M, 9}}, {6, 8, {37, 0, M, 10}}, {6, 9, {37, 0, M, 11}},
          {6, 10, {37, 0, M, 12}}, {6, 11, {37, 0, M, 13}}}},
        {"6 x 3 block", 40, P, widths({{40, 240}}),
         {{5, 5, {40, 0, M, 0}},   {5, 6, {40, 0, M, 1}},   {5, 7, {40, 0, M, 2}},   {5, 8, {40, 0, M, 3}},
          {5, 9, {40, 0, M, 4}},   {5, 10, {40, 0, M, 5}},  {6, 5, {40, 0, M, 6}},   {6, 6, {40, 0, M, 7}},
          {6, 7, {40, 0, M, 8}},   {6, 8, {40, 0, M, 9}},   {6, 9, {40, 0, M, 10}},  {6, 10, {40, 0, M, 11}},
          {7, 5, {40, 0, M, 12}},  {7, 6, {40, 0, M, 13}},  {7, 7, {40, 0, M, 14}},  {7, 8, {40, 0, M, 15}},
          {7, 9, {40, 0, M, 16}},  {7, 10, {40, 0, M, 17}}}},
    };
    for (const Case& c : cases) {
        EditorLevel level = freshLevel();
        paintStep(level, c.code, {5, 5}, c.mode, c.widths);
        expectGrid(level, c.cells, c.what);
    }
}

TEST(PaintStep, PressKeepsTheTopLayerOfAPlainCellAndDragClearsIt) {
    EditorLevel level = freshLevel();
    level.cell(5, 5) = {16, 7, T, 3};
    paintStep(level, 20, {5, 5}, PaintMode::Press, {});
    EXPECT_EQ(level.cell(5, 5), (LevelCell{20, 7, T, 0})) << "spare is never written";
    paintStep(level, 20, {5, 5}, PaintMode::Drag, {});
    EXPECT_EQ(level.cell(5, 5), (LevelCell{20, 7, N, 0}));
}

TEST(PaintStep, CellsOutsideTheGridAreLeftOutAndTheRestIsPainted) {
    // A 6 x 3 block whose top-left lies two cells above and left of the grid: only its bottom-right
    // corner, (1, 1) to (1, 4), lands inside.
    EditorLevel level = freshLevel();
    paintStep(level, 40, {-1, -1}, PaintMode::Press, widths({{40, 240}}));
    expectGrid(level,
               {{1, 1, {40, 0, M, 14}}, {1, 2, {40, 0, M, 15}}, {1, 3, {40, 0, M, 16}}, {1, 4, {40, 0, M, 17}}},
               "block over the top-left corner");

    // A turbine at the bottom-right corner: only the corner itself.
    level = freshLevel();
    paintStep(level, 68, {100, 100}, PaintMode::Press, {});
    expectGrid(level, {{100, 100, {68, 0, M, 0}}}, "turbine in the last cell");

    // A long row from a very wide picture stops at column 100.
    level = freshLevel();
    paintStep(level, 29, {100, 99}, PaintMode::Drag, widths({{29, 8000}}));
    expectGrid(level, {{100, 99, {29, 0, T, 0}}, {100, 100, {29, 0, T, 1}}}, "long row at the right edge");

    // Targets in row or column 0 write nothing; erasing there neither.
    level = freshLevel();
    paintStep(level, 27, {0, 5}, PaintMode::Press, {});
    paintStep(level, 27, {5, 0}, PaintMode::Press, {});
    eraseStep(level, {0, 0});
    eraseStep(level, {101, 1});
    expectGrid(level, {}, "targets outside the grid");
}

TEST(EraseStep, LeavesAnEmptyCellInTheNormalLayerAndKeepsSpare) {
    // An exit in layer 101 with a pattern, and a port drawn on top: both become code 15, pattern
    // 0, layer 100; nothing around them changes.
    EditorLevel level = freshLevel();
    level.cell(3, 4) = {63, 5, M, 2};
    level.cell(7, 1) = {50, 0, T, 0};
    eraseStep(level, {3, 4});
    eraseStep(level, {7, 1});
    expectGrid(level, {{3, 4, {15, 5, N, 0}}, {7, 1, {15, 0, N, 0}}}, "erase");
}

TEST(TargetCell, IsTheCellUnderThePreviewsCentre) {
    struct Case {
        double scrollX, scrollY;
        int mouseX, mouseY;
        CellPosition cell;
    };
    const Case cases[] = {
        {0, 0, 0, 0, {1, 1}},
        {0, 0, 19, 19, {1, 1}},
        {0, 0, 20, 60, {3, 2}},
        {10.7, 0, 9, 0, {1, 1}},     // trunc(39.7) = 39
        {10.7, 0, 10, 0, {1, 2}},    // trunc(40.7) = 40
        {0, -80, 0, 0, {0, 1}},      // -60 div 40 is -1: row 0, above a level shorter than the view
        {0, -80, 0, 59, {1, 1}},     // -1 div 40 rounds toward zero
        {1560, 1520, 639, 479, {51, 56}},
    };
    for (const Case& c : cases) {
        LevelCanvasState s;
        s.scrollX = c.scrollX;
        s.scrollY = c.scrollY;
        s.mouseX = c.mouseX;
        s.mouseY = c.mouseY;
        EXPECT_EQ(targetCell(s), c.cell) << c.scrollX << "," << c.scrollY << " " << c.mouseX << "," << c.mouseY;
    }
}

TEST(PressPalette, ZonesPickScrollAndKeepTheScrollInRange) {
    struct Case {
        int x, y, scrollBefore;
        int row, column, scroll;
        int code;
    };
    const Case cases[] = {
        {641, 101, 0, 0, 0, 0, 12},
        {700, 150, 2, 3, 1, 2, 22},
        {770, 101, 0, 0, 3, 0, 15},   // past the third column: the next row's first entry
        {700, 424, 0, 8, 1, 0, 37},   // below the last row shown
        {700, 90, 5, 0, 0, 4, 12},    // scroll-up strip
        {700, 90, 0, 0, 0, 0, 12},
        {700, 430, 3, 0, 0, 4, 12},   // scroll-down strip
        {700, 430, 12, 0, 0, 12, 12},
        {640, 200, 0, 0, 0, 0, 12},   // not on the panel
        {700, 100, 0, 0, 0, 0, 12},   // between the strip and the tiles
        {700, 425, 0, 0, 0, 0, 12},
    };
    for (const Case& c : cases) {
        LevelCanvasState s;
        s.paletteScroll = c.scrollBefore;
        pressPalette(s, c.x, c.y);
        EXPECT_EQ(s.paletteRow, c.row) << c.x << "," << c.y;
        EXPECT_EQ(s.paletteCol, c.column) << c.x << "," << c.y;
        EXPECT_EQ(s.paletteScroll, c.scroll) << c.x << "," << c.y;
        EXPECT_EQ(s.selectedCode(), c.code) << c.x << "," << c.y;
    }
}

}  // namespace
}  // namespace qm
