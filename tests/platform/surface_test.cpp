// Exact-pixel checks of the surface: fills, clipping, transparency and pattern selection.
#include "platform/surface.h"

#include <gtest/gtest.h>

#include "platform/picture_list.h"

namespace qm {
namespace {

// A picture of cols x rows patterns of pw x ph pixels; pixel (x, y) of pattern p is
// 0xFF000000 | p << 16 | y << 8 | x, so every drawn pixel tells where it came from.
PictureItem makeGrid(int pw, int ph, int cols, int rows, bool transparent) {
    PictureItem item;
    item.name = "grid";
    item.width = pw * cols;
    item.height = ph * rows;
    item.patternWidth = pw;
    item.patternHeight = ph;
    item.transparent = transparent;
    item.pixels.resize(std::size_t(item.width) * item.height);
    for (int y = 0; y < item.height; ++y)
        for (int x = 0; x < item.width; ++x) {
            const int p = (y / ph) * cols + x / pw;
            item.pixels[std::size_t(y) * item.width + x] =
                0xFF000000u | (std::uint32_t(p) << 16) | (std::uint32_t(y % ph) << 8) | std::uint32_t(x % pw);
        }
    return item;
}

Color expectedGrid(int pattern, int px, int py) { return (Color(pattern) << 16) | (Color(py) << 8) | Color(px); }

TEST(Surface, FillAndClippedFillRect) {
    Surface s(8, 6);
    s.fill(0xFF123456);  // the alpha byte never reaches the surface
    EXPECT_EQ(s.pixel(0, 0), 0x123456u);
    EXPECT_EQ(s.pixel(7, 5), 0x123456u);
    s.fillRect(-3, 4, 5, 10, rgb(1, 2, 3));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(s.pixel(x, y), (x < 2 && y >= 4) ? rgb(1, 2, 3) : 0x123456u) << x << "," << y;
    s.fillRect(2, 2, 0, 3, 0);  // empty
    s.fillRect(2147483000, 1, 2000, 1, 0);
    EXPECT_EQ(s.pixel(2, 2), 0x123456u);
    EXPECT_EQ(s.pixel(-1, 0), 0u);
    EXPECT_EQ(s.pixel(8, 0), 0u);
}

// Draws the whole 4x3 pattern 0 at (x, y) on a 10x8 surface and compares every pixel.
TEST(Surface, DrawClipsOnEveryEdge) {
    const PictureItem item = makeGrid(4, 3, 1, 1, false);
    struct Case { int x, y; };
    const Case cases[] = {{-2, 2}, {8, 2}, {3, -2}, {3, 6}, {-3, -2}, {7, 6}, {-4, 0}, {10, 0}, {0, -3}, {0, 8}, {3, 3}};
    for (const Case& c : cases) {
        Surface s(10, 8);
        s.fill(rgb(9, 9, 9));
        s.draw(item, 0, c.x, c.y);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 10; ++x) {
                const bool inside = x >= c.x && x < c.x + 4 && y >= c.y && y < c.y + 3;
                EXPECT_EQ(s.pixel(x, y), inside ? expectedGrid(0, x - c.x, y - c.y) : rgb(9, 9, 9))
                    << "drawn at " << c.x << "," << c.y << " pixel " << x << "," << y;
            }
    }
}

TEST(Surface, PatternSelectionAndOutOfRangePatterns) {
    const PictureItem item = makeGrid(3, 2, 3, 2, false);  // 6 patterns
    ASSERT_EQ(item.patternCount(), 6);
    for (int p = 0; p < 6; ++p) {
        Surface s(5, 5);
        s.draw(item, p, 1, 1);
        EXPECT_EQ(s.pixel(1, 1), expectedGrid(p, 0, 0));
        EXPECT_EQ(s.pixel(3, 2), expectedGrid(p, 2, 1));
        EXPECT_EQ(s.pixel(4, 2), 0u);  // nothing beyond the pattern
        EXPECT_EQ(s.pixel(1, 3), 0u);
    }
    for (int p : {-1, 6, 1000}) {
        Surface s(5, 5);
        s.fill(rgb(7, 7, 7));
        s.draw(item, p, 0, 0);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x) ASSERT_EQ(s.pixel(x, y), rgb(7, 7, 7)) << "pattern " << p;
    }
    // Leftover pixels right of and below the last whole pattern are never drawn.
    PictureItem ragged = makeGrid(2, 2, 1, 1, false);
    ragged.width = 3;
    ragged.height = 3;
    ragged.pixels.assign(9, 0xFFFFFFFF);
    EXPECT_EQ(ragged.patternCount(), 1);
    Surface s(4, 4);
    s.draw(ragged, 0, 0, 0);
    EXPECT_EQ(s.pixel(1, 1), 0xFFFFFFu);
    EXPECT_EQ(s.pixel(2, 0), 0u);
    EXPECT_EQ(s.pixel(0, 2), 0u);
    s.draw(ragged, 1, 0, 0);  // pattern 1 does not exist: the picture has room for one only
    EXPECT_EQ(s.pixel(2, 2), 0u);
}

TEST(Surface, TransparencyByAlpha) {
    PictureItem item;
    item.width = 5;
    item.height = 1;
    item.patternWidth = 5;
    item.patternHeight = 1;
    item.pixels = {0x00FF0000, 0xFF00FF00, 0x80FFFFFF, 0x40000000, 0x01102030};
    const Color bg = rgb(100, 50, 200);

    item.transparent = true;
    Surface s(5, 1);
    s.fill(bg);
    s.draw(item, 0, 0, 0);
    EXPECT_EQ(s.pixel(0, 0), bg);                    // alpha 0: skipped
    EXPECT_EQ(s.pixel(1, 0), rgb(0, 255, 0));        // alpha 255: copied
    // alpha 128 of white over (100,50,200): (255*128 + c*127) / 255, rounded
    EXPECT_EQ(s.pixel(2, 0), rgb(178, 153, 228));
    // alpha 64 of black: c * 191 / 255, rounded
    EXPECT_EQ(s.pixel(3, 0), rgb(75, 37, 150));
    EXPECT_EQ(s.pixel(4, 0), rgb(100, 50, 199));

    // An opaque item copies every pixel whatever its alpha says.
    item.transparent = false;
    s.fill(bg);
    s.draw(item, 0, 0, 0);
    EXPECT_EQ(s.pixel(0, 0), rgb(255, 0, 0));
    EXPECT_EQ(s.pixel(2, 0), rgb(255, 255, 255));
    EXPECT_EQ(s.pixel(3, 0), rgb(0, 0, 0));
}

TEST(Surface, TransparentRowsOfEveryLengthAndOffset) {
    // Rows of odd and even widths, clipped at odd columns: each pixel follows its own alpha.
    for (int width = 1; width <= 7; ++width) {
        PictureItem item;
        item.width = width;
        item.height = 1;
        item.patternWidth = width;
        item.patternHeight = 1;
        item.transparent = true;
        for (int x = 0; x < width; ++x) item.pixels.push_back((x % 3 == 1) ? 0x00000000u : 0xFF000000u | Color(x + 1));
        for (int at = -2; at <= 2; ++at) {
            Surface s(6, 1);
            s.fill(rgb(5, 5, 5));
            s.draw(item, 0, at, 0);
            for (int x = 0; x < 6; ++x) {
                const int sx = x - at;
                Color want = rgb(5, 5, 5);
                if (sx >= 0 && sx < width && sx % 3 != 1) want = Color(sx + 1);
                EXPECT_EQ(s.pixel(x, 0), want) << "width " << width << " at " << at << " x " << x;
            }
        }
    }
}

// Fill, fillRect and draw change only pixels inside the clip rectangle; a rectangle reaching
// outside the surface is cut to it, one that misses it clips everything away.
TEST(Surface, ClipRectangleBoundsEveryOperation) {
    const PictureItem opaque = makeGrid(6, 6, 1, 1, false);
    const PictureItem clear = makeGrid(6, 6, 1, 1, true);
    struct Case {
        PixelRect set;
        PixelRect effective;
    };
    const Case cases[] = {
        {{2, 1, 3, 4}, {2, 1, 3, 4}},
        {{-5, -5, 8, 7}, {0, 0, 3, 2}},      // cut at the top left
        {{4, 3, 100, 100}, {4, 3, 4, 3}},    // cut at the bottom right
        {{8, 0, 5, 5}, {0, 0, 0, 0}},        // right of the surface
        {{1, 1, 0, 3}, {0, 0, 0, 0}},        // empty
        {{2147483000, 2, 2000, 2}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        for (int op = 0; op < 4; ++op) {
            Surface s(8, 6);
            s.fill(rgb(9, 9, 9));
            s.setClip(c.set);
            EXPECT_EQ(s.clip(), c.effective);
            if (op == 0) s.fill(rgb(1, 2, 3));
            if (op == 1) s.fillRect(-10, -10, 100, 100, rgb(1, 2, 3));
            if (op == 2) s.draw(opaque, 0, 1, 0);
            if (op == 3) s.draw(clear, 0, 1, 0);
            for (int y = 0; y < 6; ++y)
                for (int x = 0; x < 8; ++x) {
                    const bool inside = x >= c.effective.x && x < c.effective.x + c.effective.w &&
                                        y >= c.effective.y && y < c.effective.y + c.effective.h;
                    Color want = rgb(9, 9, 9);
                    if (inside && op < 2) want = rgb(1, 2, 3);
                    if (inside && op >= 2 && x >= 1 && x < 7) want = expectedGrid(0, x - 1, y);
                    ASSERT_EQ(s.pixel(x, y), want) << "clip " << c.set.x << "," << c.set.y << " op " << op
                                                   << " pixel " << x << "," << y;
                }
        }
    }
    Surface s(8, 6);
    s.setClip({2, 2, 1, 1});
    s.resetClip();
    EXPECT_EQ(s.clip(), (PixelRect{0, 0, 8, 6}));
    s.fill(rgb(4, 4, 4));
    EXPECT_EQ(s.pixel(0, 0), rgb(4, 4, 4));
    EXPECT_EQ(s.pixel(7, 5), rgb(4, 4, 4));
}

TEST(Surface, DamagedItemsDrawNothing) {
    PictureItem item = makeGrid(4, 4, 2, 1, true);
    item.pixels.resize(10);  // fewer pixels than its size says
    Surface s(8, 8);
    s.draw(item, 0, 0, 0);
    EXPECT_EQ(s.pixel(0, 0), 0u);
    PictureItem uncut = makeGrid(4, 4, 1, 1, false);
    uncut.patternWidth = 0;
    s.draw(uncut, 0, 0, 0);
    EXPECT_EQ(s.pixel(0, 0), 0u);
}

}  // namespace
}  // namespace qm
