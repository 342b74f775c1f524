// Falling, rolling and pushed objects: which pass starts what, timing, arcs, crushing, charges, the landing sound and the full list.
#include <gtest/gtest.h>

#include "game/world/moving_objects.h"
#include "tests/game/world/scene.h"

namespace qm {
namespace {

using test::hold;
using test::Scene;

TEST(MovingObjects, WhatStartsFromEachSituation) {
    struct Case {
        const char* what;
        std::vector<std::string> map;
        int motion;  // -1: nothing moves
        int destCol, destRow;
    };
    const Case cases[] = {
        {"ball over empty falls", {"Po.", "#.#"}, kMotionDown, 2, 2},
        {"ball on ball rolls right first", {"P.o.", "#.o.", "####"}, kMotionArcRight, 4, 1},
        {"then left", {"P.o#", "#.o#", "####"}, kMotionArcLeft, 2, 1},
        {"infotron on infotron rolls", {"P.i#", "#.i#", "####"}, kMotionArcLeft, 2, 1},
        {"ball on wall stays", {"P.o.", "..#.", "####"}, -1, 0, 0},
        {"ball on charge stays", {"P.o.", "..q.", "####"}, -1, 0, 0},
        {"falling charge falls", {"Pf", ".."}, kMotionDown, 2, 2},
        {"charge does not fall", {"Pq", ".."}, -1, 0, 0},
        {"not onto the player", {".o", ".P"}, -1, 0, 0},
        {"no roll onto the player", {"..o.", "#.oP", "####"}, kMotionArcLeft, 2, 1},
    };
    for (const Case& c : cases) {
        auto s = Scene::make(c.map);
        s->frame({}, 1);
        if (c.motion < 0) {
            EXPECT_EQ(s->world.falling.count, 0) << c.what;
            continue;
        }
        ASSERT_EQ(s->world.falling.count, 1) << c.what;
        const MovingObject& m = s->world.falling[0];
        EXPECT_EQ(m.motion, c.motion) << c.what;
        EXPECT_EQ(m.destCol, c.destCol) << c.what;
        EXPECT_EQ(m.destRow, c.destRow + (c.motion == kMotionDown ? 0 : 1)) << c.what;
        EXPECT_EQ(s->at(m.srcCol, m.srcRow), tile::kReserved);
        EXPECT_EQ(s->at(m.destCol, m.destRow), tile::kReserved);
    }
}

TEST(MovingObjects, AFallTakes200MsACellAndABallComingToRestPlaysItsSoundOnce) {
    auto s = Scene::make({"Po", ".."});
    s->frames(19, {}, 10);
    EXPECT_EQ(s->world.falling.count, 1);
    EXPECT_DOUBLE_EQ(s->world.falling[0].y, 40 + 190 * 0.2);
    EXPECT_EQ(s->sounds("picabomba"), 1) << "ahead of arrival, within the last 5 pixels";
    s->frame({}, 10);
    EXPECT_EQ(s->world.falling.count, 0);
    EXPECT_EQ(s->at(2, 2), tile::kBall);
    EXPECT_EQ(s->at(2, 1), tile::kEmpty);
    s->frames(10);
    EXPECT_EQ(s->sounds("picabomba"), 1);

    // One long frame carries it through the last 5 pixels: the sound comes with the arrival.
    auto big = Scene::make({"Po", ".."});
    big->frame({}, 100);
    big->frame({}, 100);
    EXPECT_EQ(big->at(2, 2), tile::kBall);
    EXPECT_EQ(big->sounds("picabomba"), 1);
    // A ball that falls on into empty cells makes no sound; an infotron never does.
    auto deep = Scene::make({"Pi", "..", ".."});
    deep->frames(60, {}, 10);
    EXPECT_EQ(deep->at(2, 3), tile::kInfotron);
    EXPECT_EQ(deep->sounds("picabomba"), 0);
}

TEST(MovingObjects, ABallPushedOverAnEdgeFollowsAnArcOfAbout262Ms) {
    auto s = Scene::make({"Po.", "##.", "###"});
    s->frame(hold(kDirRight), 1);
    ASSERT_EQ(s->world.falling.count, 1);
    EXPECT_EQ(s->world.falling[0].motion, kMotionArcRight);
    int ms = 1;
    while (s->world.falling.count > 0 && ms < 1000) {
        s->frame({}, 1);
        ++ms;
    }
    EXPECT_EQ(ms, 262) << "y reaches the target when the angle has fallen to 0: pi/2 / 0.006 = 261.8 ms";
    EXPECT_EQ(s->at(3, 2), tile::kBall);

    // With a ball beyond, a push to the right moves nothing: the push needs that frame's flag.
    auto still = Scene::make({"Po.", "##."});
    still->player.pushRight = true;
    still->frame({}, 1);
    EXPECT_EQ(still->world.falling.count, 0);
}

TEST(MovingObjects, AFallingBallCrushesThePlayerInTheLastFivePixels) {
    // The player steps under a ball that is already falling.
    auto s = Scene::make({".o.", "...", "...", "P.."});
    s->frame({}, 10);  // the ball starts falling towards (2, 2)
    s->player.playerPosX = 100;
    s->player.playerPosY = 140;
    s->player.playerX = 100;
    s->player.playerY = 140;  // in (2, 3), under the ball's destination
    // The ball is at y = 42 and moves 1 pixel in 5 ms; it must pass playerY - 65 = 75.
    int frames = 0;
    while (s->world.livesLeft == 3 && frames < 100) {
        s->frame({}, 5);
        ++frames;
    }
    EXPECT_EQ(s->world.livesLeft, 2);
    EXPECT_EQ(frames, 34) << "at y = 76, 4 pixels above its target";
    EXPECT_EQ(s->at(2, 3), tile::kEmpty) << "the blast in the player's cell";

    // Charges never crush the player.
    auto c = Scene::make({".f.", "...", "...", "P.."});
    c->frame({}, 10);
    c->player.playerPosX = c->player.playerX = 100;
    c->player.playerPosY = c->player.playerY = 140;
    c->frames(30, {}, 1);
    EXPECT_EQ(c->world.livesLeft, 3);
}

TEST(MovingObjects, ACrushBlastCentredOnTheRingLeavesTheRingWhole) {
    // A ball falls into the bottom row and the player gets into that very cell (it was on its way
    // in when the fall began): the crush blast is centred on the cell below, the border ring.
    auto s = Scene::make({".o.", "P.."});
    s->frame({}, 10);  // the ball starts falling towards (2, 2)
    s->player.playerPosX = s->player.playerPosY = 100;
    s->player.playerX = s->player.playerY = 100;
    s->frame({}, 10);
    EXPECT_EQ(s->world.livesLeft, 2);
    ASSERT_EQ(s->world.explosions.count, 1);
    EXPECT_EQ(s->world.explosions[0].row, 3);
    const std::int32_t bottomRow[5] = {tile::kBorderBottomLeft, tile::kBorderHorizontal, tile::kBorderHorizontal,
                                       tile::kBorderHorizontal, tile::kBorderBottomRight};
    for (int c = 0; c <= 4; ++c) EXPECT_EQ(s->at(c, 3), bottomRow[c]) << "column " << c;
    EXPECT_EQ(s->at(0, 2), tile::kBorderVertical);
    EXPECT_EQ(s->at(4, 2), tile::kBorderVertical);
}

TEST(MovingObjects, FallingChargesBlowUpWhereTheyLandOnSomethingOnly) {
    struct Case {
        const char* what;
        std::vector<std::string> map;
        bool explodes;
    };
    const Case cases[] = {
        {"on a wall", {"P.f", "...", "..#"}, true},
        {"on the border", {"P.f", "..."}, true},
        {"on a ball", {"P.f", "...", "..o"}, true},
        {"on empty it falls on", {"P.f", "...", "...", "..."}, false},
    };
    for (const Case& c : cases) {
        auto s = Scene::make(c.map);
        s->frames(21, {}, 10);
        EXPECT_EQ(s->world.explosions.count > 0, c.explodes) << c.what;
    }
    // Something landing on a charge sets it off.
    auto hit = Scene::make({"P.o", "...", "..q", "..#"});
    hit->frames(20, {}, 10);
    EXPECT_EQ(hit->at(3, 2), tile::kBall);
    EXPECT_EQ(hit->world.explosions.count, 1);
    EXPECT_EQ(hit->at(3, 3), tile::kEmpty);
    // Pushed sideways onto something solid it does not go off.
    auto pushed = Scene::make({"Pf.", "###"});
    pushed->frame(hold(kDirRight), 10);
    pushed->frames(30, {}, 10);
    EXPECT_EQ(pushed->at(3, 1), tile::kFallingCharge);
    EXPECT_EQ(pushed->world.explosions.count, 0);
    // Landing while the cell below is still reserved: no blast, then or later.
    auto busy = Scene::make({"P.f", "...", "..x", "..#"});
    busy->frames(21, {}, 10);
    EXPECT_EQ(busy->at(3, 2), tile::kFallingCharge);
    busy->put(3, 3, '#');
    busy->frames(10);
    EXPECT_EQ(busy->world.explosions.count, 0);
}

TEST(MovingObjects, ObjectsStartedInOneFrameSeeEachOthersReservedCellsAndAFullListStartsNothing) {
    // Both balls could fall into (2, 2) and roll... the first in scan order takes it.
    auto s = Scene::make({"Poo", "#.o", "###"});
    s->frame({}, 1);
    ASSERT_EQ(s->world.falling.count, 1);
    EXPECT_EQ(s->world.falling[0].srcCol, 2) << "(2, 1) falls; (3, 1) finds its roll-off cells reserved";

    auto full = Scene::make({"Po", ".."});
    for (int i = 0; i < kMaxMovingObjects; ++i) full->world.falling.append(MovingObject{tile::kBall, 0, 0, 0, 0, kMotionDown, 0, 1, 50, 50, 50, 49});
    full->frame({}, 1);
    EXPECT_EQ(full->at(2, 1), tile::kBall) << "no room: it waits as a tile";
}

TEST(MovingObjects, ACrushedSparkBurstsIntoInfotronsAndACrushedCrawlerBlowsUp) {
    // The enemy is shut in below the cell the ball falls into.
    auto s = Scene::make({"Po#.", "#.#.", "#s#.", "###."});
    s->frames(30, {}, 10);
    EXPECT_EQ(s->world.enemies.count(), 0);
    EXPECT_EQ(s->at(3, 3), tile::kInfotron) << "the burst";
    EXPECT_EQ(s->at(2, 4), tile::kInfotron);
    EXPECT_EQ(s->at(2, 2), tile::kBall) << "the ball has landed in the burst";
    auto c = Scene::make({"Po#.", "#.#.", "#r#.", "###."});
    c->frames(30, {}, 10);
    EXPECT_EQ(c->world.enemies.count(), 0);
    EXPECT_EQ(c->at(3, 3), tile::kEmpty);
    EXPECT_EQ(c->world.explosions.count, 1);
}

}  // namespace
}  // namespace qm
