// Loading a level into the world: the ring, the enemies, the counters, the animation phases and the drawing offsets; levels the world cannot hold.
#include <gtest/gtest.h>

#include "game/levels/level_loading.h"
#include "game/world/blasts.h"
#include "tests/game/world/scene.h"

namespace qm {
namespace {

using test::Scene;

// The expected ring is written row by row as ring[r][c], while Scene::at takes column then row,
// hence at(c, r). The one-cell level sits at (1, 1) inside a 3 x 3 ring.
TEST(LevelLoading, OneCellLevelGetsItsRingAndEnemiesTheirRecordsInScanOrder) {
    auto s = Scene::make({"P"});
    const int ring[3][3] = {{1, 3, 2}, {4, 15, 4}, {5, 3, 6}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(s->at(c, r), ring[r][c]) << "cell " << c << "," << r;

    // Enemies are recorded in scan order, row by row and left to right, whatever their kind: (3,
    // 1) and (5, 1) come before (4, 2) and (5, 2).
    auto e = Scene::make({"..r#s.", ".P#rs."});
    ASSERT_EQ(e->world.enemies.count(), 4);
    const int expected[4][3] = {{3, 1, tile::kCrawler}, {5, 1, tile::kSpark}, {4, 2, tile::kCrawler}, {5, 2, tile::kSpark}};
    for (int i = 0; i < 4; ++i) {
        const Enemy& enemy = e->world.enemies[i];
        EXPECT_EQ(enemy.col, expected[i][0]);
        EXPECT_EQ(enemy.row, expected[i][1]);
        EXPECT_EQ(enemy.tile, expected[i][2]);
        // Enemy positions are in pixels, 40 per cell counted from the ring's edge, so column 3
        // gives x = 120.
        EXPECT_EQ(enemy.x, 40.0 * expected[i][0]);
        EXPECT_EQ(enemy.y, 40.0 * expected[i][1]);
        EXPECT_EQ(enemy.kind, expected[i][2] == tile::kCrawler ? 1 : 2);
        EXPECT_EQ(enemy.frameCount, expected[i][2] == tile::kCrawler ? 8 : 0);
        EXPECT_EQ(e->at(expected[i][0], expected[i][1]), tile::kReserved);
    }
    // The player stands at column 2, row 2, and its position is that cell's centre: 40 * 2 + 20 =
    // 100 on both axes.
    EXPECT_EQ(e->player.playerPosX, 100);
    EXPECT_EQ(e->player.playerY, 100);
    EXPECT_EQ(e->world.livesLeft, 3);
    EXPECT_EQ(e->world.levelOutcome, LevelOutcome::Killed);
}

// An explicit count is kept and 0 takes the number of infotrons in the map; either way the result
// stops at 99. The last map holds 13 * 10 - 1 = 129 infotrons.
TEST(LevelLoading, NeededInfotronsComeFromTheLevelOrTheCountAndStopAt99) {
    EXPECT_EQ(Scene::make({"Piiii"}, 5)->world.infotronsNeeded, 5);
    EXPECT_EQ(Scene::make({"Piiii"}, 0)->world.infotronsNeeded, 4);
    EXPECT_EQ(Scene::make({"Piiii"}, 300)->world.infotronsNeeded, 99);
    std::vector<std::string> many(13, std::string(10, 'i'));
    many[0][0] = 'P';
    EXPECT_EQ(Scene::make(many)->world.infotronsNeeded, 99) << "129 infotrons";
}

TEST(LevelLoading, AnimationPhasesAreRandomBelowTheSpeedAndOffsetsComeFromThePictures) {
    auto owner = std::make_unique<Scene>();
    Scene& s = *owner;
    fillAnimationTables(s.shell, 300);
    // Column 1 is the player and columns 2 to 20 are ports; columns 21 to 24 hold the cells that
    // cell(21) to cell(24) check below.
    LevelRecord level = test::levelFromMap({"P>>>>>>>>>>>>>>>>>>>#TLc"});
    level.cells.push_back(LevelCell{200, 0, kLayerNormal, 0});  // a code no tile set has
    level.cells.push_back(LevelCell{-4, 0, kLayerNormal, 0});
    // The two appended cells become columns 25 and 26, so the width grows by 2 to take them in.
    level.width += 2;
    std::vector<TilePictureInfo> pictures(tile::kCodeCount);
    pictures[tile::kPortRight] = {true, 40, 40, 3, 4};
    pictures[tile::kWallBricks] = {true, 168, 40, 1, 2};   // 168 wide: drawDY 6
    pictures[tile::kTimedTrap] = {true, 40, 168, 1, 2};    // 168 high: drawDX 13
    pictures[tile::kBlowerLeft] = {true, 168, 168, 9, 9};
    // Offsets are looked up by tile code. A picture 168 high gets drawDX 13 and one 168 wide gets
    // drawDY 6, whatever offsets it gives; the blower, 168 both ways, gets both. The ports' 40 x
    // 40 picture keeps its own 3 and 4.
    loadLevelIntoWorld(s.world, s.player, level, pictures, s.anim(), s.random);
    bool varied = false;
    // Each port draws its phase from s.random as a whole number from 0 up to 10, and not every
    // port may get the same one.
    for (int c = 2; c <= 20; ++c) {
        const TileCell& port = s.world.cells.at(1, c);
        EXPECT_GE(port.animTime, 0);
        EXPECT_LT(port.animTime, 10);  // the ports' speed
        EXPECT_EQ(port.animTime, static_cast<int>(port.animTime));
        varied = varied || port.animTime != s.world.cells.at(1, 2).animTime;
        EXPECT_EQ(port.drawDX, 3);
        EXPECT_EQ(port.drawDY, 4);
    }
    EXPECT_TRUE(varied);
    const auto cell = [&](int c) { return s.world.cells.at(1, c); };
    EXPECT_EQ(cell(21).drawDX, 1);
    EXPECT_EQ(cell(21).drawDY, 6);
    EXPECT_EQ(cell(22).drawDX, 13);
    EXPECT_EQ(cell(22).drawDY, 2);
    EXPECT_EQ(cell(23).drawDX, 13);
    EXPECT_EQ(cell(23).drawDY, 6);
    EXPECT_EQ(cell(24).animTime, 0) << "circuits do not animate";
    EXPECT_EQ(cell(24).drawDX, 0) << "no picture for the circuit in this tile set";
    // Codes outside the tile set are stored as they stand but get no offsets.
    EXPECT_EQ(cell(25).tile, 200);
    EXPECT_EQ(cell(25).drawDX + cell(25).drawDY + cell(26).drawDX, 0);
    EXPECT_EQ(s.world.cells.at(0, 0).drawDX, 0) << "the ring keeps no offsets";
}

// A 100 x 100 level puts its ring at columns and rows 0 and 101, so (101, 101) is the bottom-right
// corner.
TEST(LevelLoading, AHundredByHundredLevelHasItsWholeRingAndANewLevelStartsWithEmptyLists) {
    std::vector<std::string> rows(100, std::string(100, '.'));
    rows[0][0] = 'P';
    auto s = Scene::make(rows);
    EXPECT_EQ(s->at(101, 101), tile::kBorderBottomRight);
    EXPECT_EQ(s->at(101, 50), tile::kBorderVertical);
    EXPECT_EQ(s->at(50, 101), tile::kBorderHorizontal);

    // Explosions and laid bombs of a level never carry over into the next one.
    PlayContext ctx = s->context();
    s->world.bombsCarried = 1;
    placeBomb(ctx, 1, 1);
    blastAt(ctx, 5, 5);
    s->world.endings.levelWon = true;
    // Loading the 3 x 1 level over a world with a laid bomb, a blast and a win clears all three,
    // along with the player's blast immunity. The new right border stands at column 4.
    loadLevelIntoWorld(s->world, s->player, test::levelFromMap({"P.."}), {}, s->anim(), s->random);
    EXPECT_EQ(s->world.explosions.count, 0);
    EXPECT_EQ(s->world.droppedBombs.count, 0);
    EXPECT_FALSE(s->player.blastImmune);
    EXPECT_FALSE(s->world.endings.levelWon);
    EXPECT_EQ(s->at(4, 1), tile::kBorderVertical);
    // The grid holds the new level and its ring only: no rule can reach what the last level left.
    EXPECT_EQ(s->world.cells.rows(), 3);
    EXPECT_EQ(s->world.cells.columns(), 5);
    EXPECT_EQ(s->at(50, 50), tile::kBorderTopLeft) << "beyond the ring every rule sees border";
}

TEST(LevelLoading, LevelsTheWorldCannotHoldAreRefusedWithTheReason) {
    struct Case {
        const char* what;
        LevelRecord level;
        const char* reason;
    };
    // Ten full rows of sparks plus the one in the last row make 101 enemies.
    std::vector<std::string> crowded(11, std::string(10, 's'));
    crowded[10] = "Ps........";  // 101 enemies
    LevelRecord outside = test::levelFromMap({"P."});
    // 140 is the centre of column 3, right of the 2-cell level; startY 20 below is the centre of
    // row 0, the ring.
    outside.startX = 140;
    LevelRecord ring = test::levelFromMap({"P."});
    ring.startY = 20;
    LevelRecord wide = test::levelFromMap({"P."});
    wide.width = 101;
    const Case cases[] = {
        {"101 enemies", test::levelFromMap(crowded), "the level holds 101 enemies; at most 100 fit"},
        {"start right of the level", outside, "the player's start (140, 60) lies outside the level"},
        {"start in the ring", ring, "the player's start (60, 20) lies outside the level"},
        {"too wide", wide, "the level is 101 x 1 cells; a level is 1 to 100 cells wide and high"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(levelFitsWorld(c.level, error)) << c.what;
        EXPECT_EQ(error, c.reason) << c.what;
    }
    std::vector<std::string> hundred(10, std::string(10, 's'));
    // Rows 8 and 9 are rewritten, leaving eight rows of ten sparks: 80 enemies.
    hundred[9] = "P.........";
    hundred[8] = "..........";
    std::string error;
    EXPECT_TRUE(levelFitsWorld(test::levelFromMap(hundred), error)) << "80 enemies fit";
}

}  // namespace
}  // namespace qm
