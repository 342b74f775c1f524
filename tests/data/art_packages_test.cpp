// Checks the built "quillmoor.dxg" and the four tile sets against what the game and editor look up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "levelsfile/tile_catalogue.h"
#include "platform/data_package.h"
#include "tests/data/built_packages.h"

namespace qm {
namespace {

using test::loadBuilt;

// Largest alpha inside one pattern.
std::uint32_t patternMaxAlpha(const PictureItem& item, int pattern) {
    // A picture without transparency counts as fully opaque without any pixel being looked at.
    if (!item.transparent) return 255;
    int cols = item.patternColumns();
    // A picture with no pattern columns is reported blank, which also avoids the division by zero
    // below.
    if (cols <= 0) return 0;
    // Patterns are laid out in rows, left to right: pattern p is at column p % cols and row p /
    // cols. A 280-wide picture of 40-pixel patterns has 7 columns, so pattern 9 starts at x 80, y
    // 40.
    int x0 = (pattern % cols) * item.patternWidth, y0 = (pattern / cols) * item.patternHeight;
    std::uint32_t most = 0;
    for (int y = y0; y < y0 + item.patternHeight; ++y)
        for (int x = x0; x < x0 + item.patternWidth; ++x)
            most = std::max(most, item.pixels[std::size_t(y) * std::size_t(item.width) + std::size_t(x)] >> 24);
    return most;
}

// Pixel (x, y) of one pattern, as 0xAARRGGBB.
std::uint32_t patternPixel(const PictureItem& item, int pattern, int x, int y) {
    const int cols = item.patternColumns();
    // The same grid as in patternMaxAlpha, but there is no check on cols, so the caller must pass
    // a picture that has pattern columns.
    const int x0 = (pattern % cols) * item.patternWidth, y0 = (pattern / cols) * item.patternHeight;
    return item.pixels[std::size_t(y0 + y) * std::size_t(item.width) + std::size_t(x0 + x)];
}

std::uint32_t alphaOf(std::uint32_t argb) { return argb >> 24; }

// Brightness 0..255 of a pixel, weighted as the eye weighs the three colours.
int lumaOf(std::uint32_t argb) {
    // Weights of 299, 587 and 114 per 1000 for red, green and blue; alpha is ignored. White gives
    // 255, pure red 299 * 255 / 1000 = 76.
    return int((299 * ((argb >> 16) & 0xFF) + 587 * ((argb >> 8) & 0xFF) + 114 * (argb & 0xFF)) / 1000);
}

// Sum of the alphas of one pattern over the columns x0 .. x1 - 1.
long alphaMass(const PictureItem& item, int pattern, int x0, int x1) {
    long mass = 0;
    for (int y = 0; y < item.patternHeight; ++y)
        for (int x = x0; x < x1; ++x) mass += alphaOf(patternPixel(item, pattern, x, y));
    return mass;
}

// One picture the programs look up: by name (index < 0) or by index, with the pattern size and
// the least number of patterns they draw (0 in a size field: any size).
struct Need {
    const char* name;
    int index;
    int patternW, patternH;
    int minPatterns;
    const char* why;
};

const PictureItem* lookUp(const PictureList& list, const Need& n) {
    // When index is 0 or above, the name is used only in failure messages.
    return n.index >= 0 ? list.at(n.index) : list.find(n.name);
}

void checkNeeds(const PictureList& list, const std::vector<Need>& needs) {
    for (const Need& n : needs) {
        // The trace names the entry in every failure. An ASSERT below returns from checkNeeds
        // itself, so the entries after a missing picture are not checked.
        SCOPED_TRACE(std::string(n.name) + " (" + n.why + ")");
        const PictureItem* item = lookUp(list, n);
        ASSERT_NE(item, nullptr);
        // A size field of 0 skips that check.
        if (n.patternW) {
            EXPECT_EQ(item->patternWidth, n.patternW);
        }
        if (n.patternH) {
            EXPECT_EQ(item->patternHeight, n.patternH);
        }
        EXPECT_GE(item->patternCount(), n.minPatterns);
        // Each of the first minPatterns patterns needs at least one pixel that is not fully
        // transparent.
        for (int p = 0; p < n.minPatterns; ++p) EXPECT_GT(patternMaxAlpha(*item, p), 0u) << "pattern " << p << " is blank";
    }
}

// ---- quillmoor.dxg ----

TEST(CharactersPackage, HoldsEveryNamedPictureWithItsFrames) {
    DataPackage pkg = loadBuilt("quillmoor.dxg");
    checkNeeds(pkg.pictures, {
        {"ball", -1, 40, 40, 4, "Eddie standing, 4 fidget frames"},
        {"ballsus", -1, 40, 40, 2, "Eddie stepping up"},
        {"balljos", -1, 40, 40, 2, "Eddie stepping down"},
        {"balls", -1, 40, 40, 2, "Eddie stepping left"},
        {"balld", -1, 40, 40, 2, "Eddie stepping right"},
        {"ballid", -1, 40, 40, 2, "Eddie pushing right"},
        {"ballis", -1, 40, 40, 2, "Eddie pushing left"},
        {"ballmort", -1, 40, 40, 1, "Eddie out of lives"},
        {"eddie", -1, 40, 40, 4, "Murphy standing, 4 fidget frames"},
        {"eddiesus", -1, 40, 40, 2, "Murphy stepping up"},
        {"eddiejos", -1, 40, 40, 2, "Murphy stepping down"},
        {"eddies", -1, 40, 40, 2, "Murphy stepping and pushing left"},
        {"eddied", -1, 40, 40, 2, "Murphy stepping and pushing right"},
        {"eddiemort", -1, 40, 40, 1, "Murphy out of lives"},
        {"explozie", -1, 120, 120, 11, "blast over 3 x 3 cells, phases 0..10"},
        {"status", -1, 640, 79, 1, "status bar from y 401"},
        {"fondlm", -1, 160, 160, 1, "margin fill in 160-pixel steps"},
        {"terminat", -1, 640, 480, 1, "ending backdrop"},
        {"pause", -1, 0, 0, 1, "pause sign"},
        {"mesajfond", -1, 0, 0, 1, "message strip"},
        {"chatenabled", -1, 0, 0, 1, "cheat banner"},
        {"youmadeit", -1, 0, 0, 1, "outcome banner"},
        {"killed", -1, 0, 0, 1, "outcome banner"},
        {"aborted", -1, 0, 0, 1, "outcome banner"},
        {"termina", -1, 0, 0, 1, "rising ending picture"},
    });
    // The picture is known to be present here, because checkNeeds has already asserted it.
    EXPECT_TRUE(pkg.pictures.find("explozie")->transparent) << "the blast is drawn over the playfield";
}

TEST(CharactersPackage, OverlaysFitWhereTheyAreDrawn) {
    DataPackage pkg = loadBuilt("quillmoor.dxg");
    struct Place {
        const char* name;
        int x, y, maxW, maxH;
    };
    // Each must stay on the 640 x 480 screen at its position; the messages stack 25 pixels apart
    // and are centred on x 320 from x 70.
    for (const Place& p : {Place{"pause", 258, 216, 124, 64}, Place{"mesajfond", 70, 10, 500, 25},
                           Place{"chatenabled", 266, 10, 374, 80}, Place{"youmadeit", 206, 173, 228, 134},
                           Place{"killed", 206, 173, 228, 134}, Place{"aborted", 206, 173, 228, 134},
                           Place{"termina", 125, 200, 390, 280}}) {
        SCOPED_TRACE(p.name);
        const PictureItem* item = pkg.pictures.find(p.name);
        ASSERT_NE(item, nullptr);
        EXPECT_LE(item->width, p.maxW);
        EXPECT_LE(item->height, p.maxH);
        EXPECT_LE(p.x + item->width, 640);
        EXPECT_LE(p.y + item->height, 480);
    }
}

TEST(CharactersPackage, StatusCountersSitAtTheirIndexesAndFitTheBar) {
    DataPackage pkg = loadBuilt("quillmoor.dxg");
    const PictureList& list = pkg.pictures;
    std::vector<Need> needs = {{"clock", 24, 0, 0, 1, "clock icon"},
                               {"infotron icon", 25, 0, 0, 1, "infotron counter icon"},
                               {"life", 26, 0, 0, 1, "one life"},
                               {"bombs icon", 28, 0, 0, 1, "bombs-carried icon"},
                               {"separator", 39, 0, 0, 1, "between collected and needed"},
                               {"colon", 40, 0, 0, 1, "clock colon"}};
    // The ten digits take indexes 29 to 38, which leaves 39 for the separator and 40 for the
    // colon.
    for (int d = 0; d <= 9; ++d) needs.push_back({"digit", 29 + d, 0, 0, 1, "digit picture 29 + d"});
    checkNeeds(list, needs);
    // At least 41 pictures are needed so that index 40 exists.
    ASSERT_GE(list.count(), 41);
    const int digitW = list.at(29)->drawWidth();
    // All digits must be as wide as digit 0, so that the counters keep their width as their
    // numbers change.
    for (int d = 30; d <= 38; ++d) EXPECT_EQ(list.at(d)->drawWidth(), digitW) << "digits must line up";
    // Icons end before their digits start; the counters stay on screen and on the bar.
    EXPECT_LE(20 + list.at(28)->drawWidth(), 55) << "bombs icon";
    EXPECT_LE(500 + list.at(25)->drawWidth(), 540) << "infotron icon";
    EXPECT_LE(505 + list.at(24)->drawWidth(), 540) << "clock icon";
    // Four digits and a separator drawn from x 540 must end by the right edge at 640.
    EXPECT_LE(540 + 4 * digitW + list.at(39)->drawWidth(), 640) << "infotron counter";
    EXPECT_LE(540 + 4 * digitW + list.at(40)->drawWidth(), 640) << "clock";
    EXPECT_LE(55 + 2 * digitW, 175) << "bombs counter runs into the lives";
    // Five lives, each with a 5-pixel gap, drawn from x 175, must end before the infotron icon at
    // x 500.
    EXPECT_LE(175 + 5 * (list.at(26)->drawWidth() + 5), 500) << "five lives";
    // Lives are drawn from y 454 and digits from y 449; both must end by the bottom of the screen
    // at 480.
    EXPECT_LE(454 + list.at(26)->height, 480);
    EXPECT_LE(449 + list.at(29)->height, 480);
}

// ---- tile sets ----

// Pattern needs of the tile codes that are more than one still 40 x 40 picture.
struct TileNeed {
    int code;
    int patternW, patternH, minPatterns;
    const char* why;
};

// A pattern 120 high is one column over three cells; the turbine's 120 x 120 covers a 3 x 3 block.
const TileNeed kTileNeeds[] = {
    {tile::kSnappedCircuit, 40, 40, 5, "snapped circuit, progress 0..4"},
    {tile::kSnappedInfotron, 40, 40, 5, "snapped infotron, progress 0..4"},
    {tile::kInfotronRollingLeft, 40, 40, 9, "infotron rolling left"},
    {tile::kBallRollingLeft, 40, 40, 9, "ball rolling left"},
    {tile::kInfotron, 40, 40, 9, "infotron rolling right"},
    {tile::kBomb, 40, 40, 5, "bomb taken in place, progress 0..4"},
    {tile::kBall, 40, 40, 9, "ball rolling right"},
    {tile::kLongRow, 40, 40, 2, "row object"},
    {tile::kCrawler, 40, 40, 8, "crawler facings"},
    {tile::kPortRight, 40, 40, 4, "port right"},
    {tile::kPortDown, 40, 40, 4, "port down"},
    {tile::kPortLeft, 40, 40, 4, "port left"},
    {tile::kPortUp, 40, 40, 4, "port up"},
    {tile::kTimedTrap, 40, 40, 8, "timed trap"},
    {tile::kBlowerLeft, 40, 120, 11, "left blower over its two reserved cells"},
    {tile::kBlowerRight, 40, 120, 11, "right blower over its two reserved cells"},
    {tile::kTurbine, 120, 120, 10, "3 x 3 animated object"},
};

// The parameter is a tile set name; each test loads the package "<name>.dxg".
class TileSetPackage : public ::testing::TestWithParam<const char*> {};

TEST_P(TileSetPackage, HasAPictureForEveryTileCodeWithTheFramesTheGameDraws) {
    DataPackage pkg = loadBuilt(std::string(GetParam()) + ".dxg");
    const PictureList& list = pkg.pictures;
    ASSERT_GE(list.count(), tile::kCodeCount);
    EXPECT_EQ(list.at(tile::kBackdrop)->width, 640);
    EXPECT_EQ(list.at(tile::kBackdrop)->height, 480);
    EXPECT_FALSE(list.at(tile::kBackdrop)->transparent) << "the backdrop is the floor";
    // The loop covers each code from kBorderTopLeft up to the last code. Patterns must be whole
    // multiples of the 40-pixel cell, and a vanishing circuit needs 20 frames.
    for (int code = tile::kBorderTopLeft; code < tile::kCodeCount; ++code) {
        SCOPED_TRACE("tile code " + std::to_string(code));
        const PictureItem* item = list.at(code);
        ASSERT_NE(item, nullptr);
        EXPECT_GE(item->patternCount(), 1);
        EXPECT_EQ(item->patternWidth % 40, 0);
        EXPECT_EQ(item->patternHeight % 40, 0);
        int frames = 1;
        if (isVanishingCircuitTile(code)) frames = 20;
        EXPECT_GE(item->patternCount(), frames);
    }
    std::vector<Need> needs;
    // The description is also passed as the name, so the trace shows it.
    for (const TileNeed& t : kTileNeeds) needs.push_back({t.why, t.code, t.patternW, t.patternH, t.minPatterns, t.why});
    checkNeeds(list, needs);
}

TEST_P(TileSetPackage, ReservedAndEmptyLetTheBackdropAndMovingThingsShow) {
    DataPackage pkg = loadBuilt(std::string(GetParam()) + ".dxg");
    for (int code : {tile::kReserved, tile::kEmpty}) {
        const PictureItem* item = pkg.pictures.at(code);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->transparent) << code;
        // A maximum alpha of 0 means every pixel of pattern 0 is fully transparent.
        EXPECT_EQ(patternMaxAlpha(*item, 0), 0u) << "code " << code << " is drawn over moving objects";
    }
}

TEST_P(TileSetPackage, VanishingCircuitsEndEmptyAndPaletteEntriesAreVisible) {
    DataPackage pkg = loadBuilt(std::string(GetParam()) + ".dxg");
    const PictureList& list = pkg.pictures;
    for (int code = tile::kFirstVanishingCircuit; code <= tile::kLastVanishingCircuit; ++code) {
        const PictureItem* item = list.at(code);
        ASSERT_NE(item, nullptr);
        // Frame 0 is mostly opaque and frame 19, the last of 20, is below half alpha.
        EXPECT_GT(patternMaxAlpha(*item, 0), 200u) << code << " starts as its circuit";
        EXPECT_LT(patternMaxAlpha(*item, 19), 128u) << code << " must end (nearly) empty";
    }
    // The editor's palette draws pattern 0 of its codes; all but `empty` must show something.
    for (int code = tile::kFirstPaletteCode; code <= tile::kLastPaletteCode; ++code) {
        if (code == tile::kEmpty) continue;
        EXPECT_GT(patternMaxAlpha(*list.at(code), 0), 128u) << "palette entry " << code << " is blank";
    }
}

TEST_P(TileSetPackage, MultiCellObjectsMatchThePaintRules) {
    DataPackage pkg = loadBuilt(std::string(GetParam()) + ".dxg");
    const PictureList& list = pkg.pictures;
    const PictureItem& row = *list.at(tile::kLongRow);
    ASSERT_EQ(row.width % 40, 0);
    // A 280-wide row is 7 cells long and so needs exactly 7 patterns.
    const int length = row.width / 40;
    EXPECT_EQ(row.height, 40);
    EXPECT_EQ(row.patternCount(), length) << "the long row paints (width / 40) cells, patterns 0..";
    EXPECT_GE(list.at(tile::kLongColumn)->patternCount(), length) << "the long column is as long as the row";
    const PictureItem& o30 = *list.at(tile::kBlock);
    // A 280-wide block is laid out as 7 x 2 cells and needs 14 patterns; any other width needs
    // only two.
    if (o30.width == 280) {
        EXPECT_GE(o30.patternCount(), 14) << "the block as 7 x 2 cells";
    } else {
        EXPECT_GE(o30.patternCount(), 2) << "the block as two cells";
    }
    if (list.at(tile::kRow7)->width == 280) {
        EXPECT_GE(list.at(tile::kRow7)->patternCount(), 7);
    }
    if (list.at(tile::kObject7x2)->width == 280) {
        const PictureItem& o37 = *list.at(tile::kObject7x2);
        EXPECT_GE(o37.patternCount(), 14);
        // Patterns 0 and 3 to 6 may be blank; every other pattern of the 7 x 2 object must show
        // something.
        for (int p : {1, 2, 7, 8, 9, 10, 11, 12, 13}) EXPECT_GT(patternMaxAlpha(o37, p), 0u) << "37 pattern " << p;
    }
    if (list.at(tile::kObject6x3)->width == 240) {
        // 240 pixels wide is 6 cells, which with three rows makes 18 patterns.
        EXPECT_GE(list.at(tile::kObject6x3)->patternCount(), 18) << "6 x 3 cells";
    }
    // A picture 168 pixels wide or high gets a special offset; none of ours means it.
    for (int code = tile::kBorderTopLeft; code < tile::kCodeCount; ++code) {
        EXPECT_NE(list.at(code)->width, 168) << code;
        EXPECT_NE(list.at(code)->height, 168) << code;
    }
}

TEST_P(TileSetPackage, WallsCoverTheirCellSoThatNoneLooksLikeFloorOrAPickup) {
    // A wall drawn as a small thing on the floor is taken for a pickup, or for floor beside it;
    // every wall, props included, fills its cell.
    DataPackage pkg = loadBuilt(std::string(GetParam()) + ".dxg");
    // Only catalogue entries of kind Wall are checked; each is read from pattern 0 of its code.
    for (const TileInfo& info : kTileCatalogue) {
        if (info.kind != TileKind::Wall) continue;
        const PictureItem& item = *pkg.pictures.at(info.code);
        int covered = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) covered += alphaOf(patternPixel(item, 0, x, y)) >= 200;
        // 1440 of the 1600 pixels, which is 90% of the cell, must be covered.
        EXPECT_GE(covered, 1440) << "wall " << info.code << " " << info.name << " leaves floor showing";
    }
}

TEST_P(TileSetPackage, TheExitsLightFallsIntoTheCellBelowIt) {
    // The player leaves standing in the cell below the exit: the exit is open at its bottom edge
    // and lit there, so that its light runs on into that cell.
    DataPackage pkg = loadBuilt(std::string(GetParam()) + ".dxg");
    const PictureItem& exit = *pkg.pictures.at(tile::kExit);
    // The 12 middle pixels, x 14 to 25, of the bottom row (y 39) must be nearly opaque with a
    // brightness of at least 120.
    for (int x = 14; x < 26; ++x) {
        const std::uint32_t edge = patternPixel(exit, 0, x, 39);
        EXPECT_GE(alphaOf(edge), 200u) << x;
        EXPECT_GE(lumaOf(edge), 120) << x;
    }
}

TEST_P(TileSetPackage, BlowersStandWithTheirBacksToTheWayTheyBlow) {
    // In every frame the machine stands in the half away from the push, and the half towards it
    // holds only the arrows and streaks of air over the floor.
    DataPackage pkg = loadBuilt(std::string(GetParam()) + ".dxg");
    const PictureItem& left = *pkg.pictures.at(tile::kBlowerLeft);
    const PictureItem& right = *pkg.pictures.at(tile::kBlowerRight);
    // Eleven frames, as many as kTileNeeds requires of both blowers.
    for (int frame = 0; frame < 11; ++frame) {
        // The left blower's right half must carry more than twice the alpha of its left half; the
        // right blower is the mirror image.
        EXPECT_GT(alphaMass(left, frame, 20, 40), 2 * alphaMass(left, frame, 0, 20)) << "left blower, frame " << frame;
        EXPECT_GT(alphaMass(right, frame, 0, 20), 2 * alphaMass(right, frame, 20, 40)) << "right blower, frame " << frame;
    }
}

// Every test of the suite runs once for each of the four tile sets.
INSTANTIATE_TEST_SUITE_P(AllTileSets, TileSetPackage,
                         ::testing::Values("computer", "forest", "underground", "kitchen"));

}  // namespace
}  // namespace qm
