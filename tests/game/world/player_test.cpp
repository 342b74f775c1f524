// The player's move and its tile rules, frame by frame on small maps.
#include <gtest/gtest.h>

#include "game/player/player_motion.h"
#include "game/world/blasts.h"
#include "tests/game/world/scene.h"

namespace qm {
namespace {

using test::hold;
using test::Scene;
using test::tileOfChar;

// Frames of 1 ms until the player stands again; the number of frames it took.
int untilStanding(Scene& s, const PlayerControls& c = {}) {
    // The controls go only into this first frame; every later frame sends no input, so whatever
    // move they started runs on by itself until the player stands.
    s.frame(c, 1);
    int n = 1;
    // The 5000-frame cap stops a move that never ends from hanging the test; the count then comes
    // back as 5000 and fails any expected value.
    while (s.player.moveState != kStanding && n < 5000) {
        s.frame({}, 1);
        ++n;
    }
    // The count includes the first frame that carried the controls, so a step that ends in its
    // 134th ms returns 134.
    return n;
}

TEST(Player, AStepTakes133MsAndOnlyTheStrongestDirectionCounts) {
    auto s = Scene::make({
        "...",
        ".P.",
        "...",
    });
    // After 133 ms at 0.3 a ms the player has gone 39.9 pixels, still short of the 40-pixel cell;
    // the 134th ms takes it to 40.2.
    EXPECT_EQ(untilStanding(*s, hold(kDirRight)), 134) << "0.3 pixel a ms: 40 pixels end at the 134th ms";
    // The centre starts at 100, the middle of column 2 (40 × 2 + 20), and ends at 140, the middle
    // of column 3.
    EXPECT_EQ(s->player.playerPosX, 140);
    PlayerControls many;
    many.up = many.down = true;
    s->frame(many, 1);
    EXPECT_EQ(s->player.moveState, kWalkDown) << "down beats up";
    untilStanding(*s);
    many.left = many.right = true;
    // The controls still hold up and down, so all four directions are pressed; (60, 60) is the
    // centre of cell (1, 1), where a step right has room.
    s->player.playerPosX = s->player.playerPosY = 60;
    s->frame(many, 1);
    EXPECT_EQ(s->player.moveState, kWalkRight) << "right beats left beats down";
    EXPECT_EQ(s->player.anim.picture, "balld");
}

TEST(Player, EatingCircuitsLeavesTheVanishingTileOfTheStepsDirection) {
    struct Case {
        int direction;
        char circuit;
        std::int32_t left;
    };
    const std::int32_t a = tile::kCircuitA, b = tile::kCircuitB, c = tile::kCircuitC;
    // Each direction maps circuits A, B and C to the tile left in the eaten cell; within one
    // circuit the four directions take consecutive codes, right first, and each next circuit adds
    // 4.
    const std::pair<int, std::array<std::int32_t, 3>> expected[] = {
        {kDirUp, {72, 76, 80}}, {kDirDown, {73, 77, 81}}, {kDirLeft, {71, 75, 79}}, {kDirRight, {70, 74, 78}}};
    for (const auto& [direction, codes] : expected) {
        const std::int32_t circuits[3] = {a, b, c};
        for (int k = 0; k < 3; ++k) {
            auto s = Scene::make({"...", ".P.", "..."});
            // The direction becomes a column and row offset from the player's cell (2, 2), which
            // marks the neighbour to be eaten.
            const int dc = direction == kDirLeft ? -1 : direction == kDirRight ? 1 : 0;
            const int dr = direction == kDirUp ? -1 : direction == kDirDown ? 1 : 0;
            placeTile(s->world, 2 + dc, 2 + dr, circuits[k]);
            s->frame(hold(direction), 1);
            // A single 1 ms frame is enough: the eaten cell already holds its vanishing code in
            // the frame the step starts.
            EXPECT_EQ(s->at(2 + dc, 2 + dr), codes[k]) << "direction " << direction << ", circuit " << circuits[k];
            // Every case builds a fresh scene, so exactly one eating sound is expected per case.
            EXPECT_EQ(s->sounds("manancacircuit"), 1);
        }
    }
}

TEST(Player, AnInfotronCountsWhenTheStepStartsAndLeavesTheGridWhenThePlayerIsInItsCell) {
    auto s = Scene::make({".Pil."});
    // The player stands in column 2 with the infotron in column 3 and the extra life in column 4;
    // the infotron counts in this first frame.
    s->frame(hold(kDirRight), 1);
    EXPECT_EQ(s->world.infotronsCollected, 1);
    EXPECT_EQ(s->sounds("infotron"), 1);
    // Together with the first frame these are 66 ms: 100 + 0.3 × 66 = 119.8, read back as 119.
    for (int i = 0; i < 65; ++i) s->frame({}, 1);
    EXPECT_EQ(s->player.playerX, 119) << "19.8 pixels on: the centre is still in the start cell";
    s->frame({}, 1);
    EXPECT_EQ(s->player.playerX, 120) << "in the infotron's cell from the next frame on";
    // In the frame the centre crosses into column 3 the infotron is still in the grid; it is
    // cleared one frame later.
    EXPECT_EQ(s->at(3, 1), tile::kInfotron);
    s->frame({}, 1);
    EXPECT_EQ(s->at(3, 1), tile::kEmpty);
    untilStanding(*s);
    // The first call ends the step into column 3, the second walks onto the extra life in column
    // 4, raising the three starting lives to 4.
    untilStanding(*s, hold(kDirRight));
    EXPECT_EQ(s->world.livesLeft, 4) << "the extra life";
}

TEST(Player, SnappingEatsInPlaceIn80MsAndSpaceNeverWalks) {
    auto s = Scene::make({"lPc", ".i."});
    // The second argument of hold is Space: the player eats the circuit to its right without
    // leaving its cell.
    s->frame(hold(kDirRight, true), 1);
    EXPECT_EQ(s->at(3, 1), tile::kSnappedCircuit);
    EXPECT_EQ(s->player.moveState, kSnapping);
    // The counting starts after the frame that began the snap, since the first frame untilStanding
    // runs sends no input.
    EXPECT_EQ(untilStanding(*s), 81 - 1) << "0.05 a ms: above 4 after 81 ms, the first in the snapping frame";
    EXPECT_EQ(s->at(3, 1), tile::kEmpty);
    // The centre stays at 100, the middle of column 2: a snap never moves the player.
    EXPECT_EQ(s->player.playerX, 100);
    s->frame(hold(kDirLeft, true), 1);
    EXPECT_EQ(s->player.moveState, kStanding) << "an extra life cannot be snapped";
    EXPECT_EQ(s->at(1, 1), tile::kExtraLife);
    // Column 3 is empty by now, so Space and right together start nothing.
    s->frame(hold(kDirRight, true), 1);
    EXPECT_EQ(s->player.moveState, kStanding) << "toward an empty cell with Space: no step";
    // Snapping the infotron below counts it at once, as a step onto it would.
    s->frame(hold(kDirDown, true), 1);
    EXPECT_EQ(s->at(2, 2), tile::kSnappedInfotron);
    EXPECT_EQ(s->world.infotronsCollected, 1);
}

TEST(Player, PortsNeedRoomBeyondAndNoObjectThere) {
    struct Case {
        const char* map;
        bool crosses;
    };
    // Each map puts the player left of a port, with the cell two columns on as the landing place;
    // objects there block the crossing, while the other contents tried here allow it.
    const Case cases[] = {
        {"P>.#", true},   {"P>##", true},   {"P>o#", false}, {"P>q#", false},
        {"P>f#", false},  {"P>i#", true},   {"#.P>", false},  // the far side would be the ring
    };
    for (const Case& c : cases) {
        auto s = Scene::make({c.map});
        // The start column is read from the scene because the last map puts the player in column
        // 3.
        const int startCol = s->player.col();
        untilStanding(*s, hold(kDirRight));
        // A crossing jumps two columns, over the port itself.
        EXPECT_EQ(s->player.col(), c.crosses ? startCol + 2 : startCol) << c.map;
        if (c.crosses) {
            // The landing cell is checked one frame after the step has ended.
            s->frame({}, 1);
            EXPECT_EQ(s->at(startCol + 2, 1), tile::kEmpty) << c.map << ": the floor rule clears what it lands on";
        }
    }
}

TEST(Player, PushesMoveTheObjectAndKeepClearOfTheBorder) {
    struct Case {
        std::vector<std::string> map;
        int direction;
        int state;  // kStanding: no push
    };
    const Case cases[] = {
        {{"Po."}, kDirRight, kPushRight},
        {{".oP."}, kDirLeft, kPushLeft},
        {{"Pq."}, kDirRight, kPushRight},
        {{"Pf."}, kDirRight, kPushRight},
        {{"Po#"}, kDirRight, kStanding},
        {{".Po"}, kDirRight, kStanding},  // the object is next to the ring
        {{".", "q", "P"}, kDirUp, kPushUp},
        {{"P", "q", "."}, kDirDown, kPushDown},
        {{"q", "P"}, kDirUp, kStanding},
        {{"P", "q", "#"}, kDirDown, kStanding},
    };
    for (const Case& c : cases) {
        auto s = Scene::make(c.map);
        s->frame(hold(c.direction), 1);
        EXPECT_EQ(s->player.moveState, c.state) << c.map[0] << " dir " << c.direction;
        const bool pushed = s->player.pushRight || s->player.pushLeft || s->player.pushUp || s->player.pushDown;
        EXPECT_EQ(pushed, c.state != kStanding);
        EXPECT_EQ(s->sounds("impinge"), c.state != kStanding ? 1 : 0);
        // The pushed object joins the falling list in the push's first frame, so exactly one entry
        // is expected for a push and none otherwise.
        EXPECT_EQ(s->world.falling.count, c.state != kStanding ? 1 : 0) << "the object starts in the same frame";
    }
}

TEST(Player, PushSpeedsDifferBetweenLeftAndRightAwayFromTheDefaultSpeed) {
    // Each speed maps to the pixels per ms of a leftward and a rightward push; at 300 both are
    // 0.2, while left changes by 0.1 and right by 0.2 / 3 per 100 of speed.
    const std::pair<int, std::pair<double, double>> speeds[] = {{200, {0.1, 0.4 / 3}}, {300, {0.2, 0.2}}, {400, {0.3, 0.8 / 3}}};
    for (const auto& [speed, perMs] : speeds) {
        auto left = Scene::make({".oP"}, 0, speed);
        left->frame(hold(kDirLeft), 10);
        // Left starts at 140, the centre of column 3: at speed 200 it moves 10 × 0.1 = 1 pixel, to
        // 139.
        EXPECT_NEAR(left->player.playerPosX, 140 - 10 * perMs.first, 1e-9) << speed;
        auto right = Scene::make({"Po."}, 0, speed);
        right->frame(hold(kDirRight), 10);
        // Right starts at 60, the centre of column 1: at speed 200 it moves 10 × 0.4 / 3, to about
        // 61.33.
        EXPECT_NEAR(right->player.playerPosX, 60 + 10 * perMs.second, 1e-9) << speed;
    }
}

TEST(Player, TheExitNeedsEnoughInfotronsAndWinsOnce) {
    // The second argument asks for one infotron, so with none collected the first frame only gives
    // the blocked-exit tip.
    auto s = Scene::make({"E.", "Pi"}, 1);
    s->frame({}, 1);
    EXPECT_FALSE(s->world.endings.levelWon);
    EXPECT_EQ(s->tips(TipCue::ExitBlocked), 1);
    // A step right eats the infotron; the step left brings the player back to its start cell.
    untilStanding(*s, hold(kDirRight));
    untilStanding(*s, hold(kDirLeft));
    s->frame({}, 1);
    s->frame({}, 1);
    EXPECT_TRUE(s->world.endings.levelWon);
    EXPECT_EQ(s->world.levelOutcome, LevelOutcome::Made);
    // The exit sound is counted once although further frames ran after the win.
    EXPECT_EQ(s->sounds("termina"), 1);
}

TEST(Player, ABounceTileHurtsAndThrowsTwoCellsButNeverIntoTheRing) {
    // The player is in row 3 below a pad in row 2; stepping up puts it on the pad.
    auto s = Scene::make({".", "D", "P", ".", "."});
    untilStanding(*s, hold(kDirUp));
    EXPECT_EQ(s->player.row(), 2) << "walked up onto the pad";
    s->frame({}, 1);
    EXPECT_EQ(s->world.livesLeft, 2);
    EXPECT_TRUE(s->player.playerHit);
    EXPECT_EQ(s->player.moveState, kWalkDown);
    for (int i = 0; i < 500; ++i) s->frame({}, 1);
    // The throw goes down from row 2, so two cells end in row 4.
    EXPECT_EQ(s->player.row(), 4) << "two cells down: the cell below the one it came from";

    // Near the edge the throw ends in the last playable cell.
    auto edge = Scene::make({"...", ".P.", "..."});
    // The pad goes under the player's own cell, so the next frame acts on it with no step.
    placeTile(edge->world, 2, 2, tile::kBounceRight);
    edge->frame({}, 1);
    for (int i = 0; i < 500; ++i) edge->frame({}, 1);
    EXPECT_EQ(edge->player.playerX, 140) << "one cell to the right, not two";
    EXPECT_EQ(edge->world.livesLeft, 2);
    // The ring cell the throw would have reached keeps its border tile.
    EXPECT_EQ(edge->at(4, 2), tile::kBorderVertical);
}

TEST(Player, ABounceTileThatWouldThrowIntoTheRingIsAPlainCell) {
    struct Case {
        const char* what;
        std::vector<std::string> map;
        char pad;
        int away;            // a direction away from the ring
        int col, row;        // where that step ends
    };
    const Case cases[] = {
        {"24 in the top row", {"P", "."}, 'U', kDirDown, 1, 2},
        {"25 in the bottom row", {".", "P"}, 'D', kDirUp, 1, 1},
        {"26 in the first column", {"P."}, '{', kDirRight, 2, 1},
        {"23 in the last column", {".P"}, '}', kDirLeft, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = Scene::make(c.map);
        const int col = s->player.col(), row = s->player.row();
        // The pad goes under the player, next to the ring in the direction it would throw.
        s->put(col, row, c.pad);
        // The position is taken after the pad is placed, so the 300 frames that follow must leave
        // it exactly as it is.
        const double x = s->player.playerPosX, y = s->player.playerPosY;
        s->frames(300, {}, 1);
        EXPECT_EQ(s->world.livesLeft, 3);
        EXPECT_FALSE(s->player.playerHit);
        EXPECT_EQ(s->world.explosions.count, 0);
        EXPECT_EQ(s->player.moveState, kStanding);
        EXPECT_EQ(s->player.playerPosX, x);
        EXPECT_EQ(s->player.playerPosY, y);
        // The step away from the ring shows the player can still walk off the pad as from any
        // other cell.
        untilStanding(*s, hold(c.away));
        EXPECT_EQ(s->player.col(), c.col);
        EXPECT_EQ(s->player.row(), c.row);
        EXPECT_EQ(s->at(col, row), tileOfChar(c.pad)) << "the pad stays";
    }
}

TEST(Player, BlowersDriftThePlayerWithinReachAndStopAtTheEdgeOfTheRing) {
    struct Case {
        const char* what;
        std::vector<std::string> map;
        double dx;  // drift after 10 ms
    };
    // A drift of 1 pixel in 10 ms is 0.1 a ms. A right blower reaches four columns to its right
    // and a left blower three to its left, and a blower two rows up still drifts the player.
    const Case cases[] = {
        {"right blower four columns left", {"........", "........", "........", "R...P..."}, 1.0},
        {"right blower five columns left", {"........", "........", "........", "R....P.."}, 0.0},
        {"right blower two rows up", {"........", ".R......", "........", "....P..."}, 1.0},
        {"left blower four right of column 1", {"........", "........", "........", "P...L..."}, 0.0},
        {"left blower three right", {"........", "........", "........", ".P..L..."}, -1.0},
        {"left blower four right", {"........", "........", "........", ".P...L.."}, 0.0},
        {"near the top", {"........", "........", ".R..P..."}, 0.0},  // row 3 is not > 3
    };
    for (const Case& c : cases) {
        auto s = Scene::make(c.map);
        const double x = s->player.playerPosX;
        s->frame({}, 10);
        EXPECT_DOUBLE_EQ(s->player.playerPosX - x, c.dx) << c.what;
    }
    // The drift keeps no cell centre: it stops only where the player would leave the playable
    // cells, at the last pixel of the last column or the first pixel of the first.
    auto s = Scene::make({".....", ".....", ".....", "R..P."});
    // At 0.1 a ms, 200 frames of 10 ms would drift 200 pixels, but from 180, the centre of column
    // 4, only 59 pixels remain before 239, so the clamp decides where it stops.
    for (int i = 0; i < 200; ++i) s->frame({}, 10);
    EXPECT_EQ(s->player.playerPosX, 239.0);
    EXPECT_EQ(s->player.col(), 5);
    auto left = Scene::make({"......", "......", "......", ".P.L.."});
    // From 100, the centre of column 2, the left drift covers 60 pixels and stops at 40, the first
    // pixel of column 1.
    for (int i = 0; i < 200; ++i) left->frame({}, 10);
    EXPECT_EQ(left->player.playerPosX, 40.0);
    EXPECT_EQ(left->player.col(), 1);
}

TEST(Player, BombsAreLaidWithCtrlAloneOncePerCell) {
    auto s = Scene::make({"P."});
    s->world.bombsCarried = 2;
    // The third argument of hold is Ctrl; two Ctrl frames in the same cell still lay only one
    // bomb.
    s->frame(hold(kDirNone, false, true), 1);
    s->frame(hold(kDirNone, false, true), 1);
    EXPECT_EQ(s->world.droppedBombs.count, 1);
    EXPECT_EQ(s->world.bombsCarried, 1);
    s->frame(hold(kDirRight, false, true), 1);
    EXPECT_EQ(s->world.bombsCarried, 1) << "not with a direction";
}

TEST(Player, AHitFreezesForJustOver100MsThenTheStepGoesOnAndTheLastLifeKills) {
    auto s = Scene::make({"P..."});
    s->frame(hold(kDirRight), 10);
    const double x = s->player.playerPosX;
    PlayContext ctx = s->context();
    // The hit lands while the step right is under way; the position taken before it must not
    // change while the hit lasts.
    hurtUnlessImmune(ctx, 1, 1);
    // Ten frames of 10 ms bring the hit to exactly 100 ms, and only the eleventh frame passes it.
    for (int i = 0; i < 10; ++i) s->frame({}, 10);
    EXPECT_TRUE(s->player.playerHit) << "100 ms: not above 100";
    EXPECT_EQ(s->player.playerPosX, x);
    s->frame({}, 10);
    EXPECT_FALSE(s->player.playerHit);
    s->frame({}, 10);
    EXPECT_GT(s->player.playerPosX, x) << "the step goes on";

    s->world.livesLeft = 1;
    // Immunity is cleared by hand so the second hurt is not skipped.
    s->player.blastImmune = false;
    hurtUnlessImmune(ctx, 2, 1);
    s->frame(hold(kDirRight), 10);
    EXPECT_TRUE(s->player.playerDead);
    EXPECT_EQ(s->player.anim.picture, "ballmort");
    EXPECT_EQ(s->player.anim.frameCount, 1);
    // The dead state is kept so the 50 frames with right held can be checked against it.
    const PlayerState dead = s->player;
    s->frames(50, hold(kDirRight));
    EXPECT_EQ(s->player.playerPosX, dead.playerPosX) << "never moves again";
}

TEST(Player, FidgetingStartsOnlyAfterMoreThan2000MsOfStanding) {
    auto s = Scene::make({"P"});
    // 200 frames of 10 ms give exactly 2000 ms of standing, which is not yet more than 2000.
    s->frames(200, {}, 10);
    EXPECT_EQ(s->player.idleTime, 2000);
    EXPECT_FALSE(s->player.fidgeting);
    int frames = 0;
    // The 10000-frame cap keeps the loop finite if fidgeting never starts.
    while (!s->player.fidgeting && frames < 10000) {
        s->frame({}, 10);
        ++frames;
    }
    EXPECT_TRUE(s->player.fidgeting);
    EXPECT_EQ(s->player.anim.frameCount, 4);
    // With the frame fidgeting started in, these make 40 frames, exactly 400 ms; the next frame
    // ends it and resets the idle time.
    for (int i = 0; i < 39; ++i) s->frame({}, 10);
    EXPECT_TRUE(s->player.fidgeting) << "400 ms counted from the frame it started in: not above";
    s->frame({}, 10);
    EXPECT_FALSE(s->player.fidgeting);
    EXPECT_EQ(s->player.idleTime, 0);
}

}  // namespace
}  // namespace qm
