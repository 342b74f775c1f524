// Moving enemies: following walls, the crawler's spin, the spark's turn back, contact with the player and removal during a step.
#include <gtest/gtest.h>

#include "game/world/blasts.h"
#include "game/world/enemies.h"
#include "tests/game/world/scene.h"

namespace qm {
namespace {

using test::Scene;

TEST(Enemies, ASparkInADeadEndTurnsBackInTheFirstFrameAfterItArrives) {
    auto s = Scene::make({"P#####", "#s..##", "######"});
    s->frame({}, 1);
    const Enemy& e = s->world.enemies[0];
    EXPECT_EQ(e.state, kRight) << "the only empty neighbour";
    EXPECT_EQ(s->at(2, 2), tile::kReserved);
    EXPECT_EQ(s->at(3, 2), tile::kEmpty) << "the cell ahead stays empty until it arrives";
    int frames = 1;
    while (s->world.enemies[0].col != 4 && frames < 2000) {
        s->frame({}, 1);
        ++frames;
    }
    // Each cell: a frame to choose, then 134 ms at 0.3 pixel a ms to pass the target strictly.
    EXPECT_EQ(frames, 1 + 134 + 1 + 134);
    s->frame({}, 1);
    EXPECT_EQ(s->world.enemies[0].state, kLeft) << "straight back";
}

TEST(Enemies, ACrawlerInADeadEndSpinsAnticlockwiseAndLeavesThroughTheOpening) {
    // Facing up (frame 0) with the only opening on its right: it turns through left and down.
    auto s = Scene::make({"P###", "#r.#", "####"});
    int frames = 0;
    while (s->world.enemies[0].state == 0 && frames < 5000) {
        s->frame({}, 1);
        ++frames;
    }
    const Enemy& e = s->world.enemies[0];
    EXPECT_EQ(e.state, kRight);
    EXPECT_EQ(e.frame, 6);
    // 0.015 facings a ms: frame 6 is reached when the rotation passes 6.
    EXPECT_NEAR(frames, 400, 1);
}

TEST(Enemies, AnEnemyArrivesOnlyOnceStrictlyPastItsTarget) {
    // At speed 400 a 10 ms frame moves 4 pixels: ten frames land exactly on the target, which is
    // not yet arriving; the eleventh passes it.
    struct Case {
        const char* what;
        std::vector<std::string> map;
        std::int32_t direction;
        double target;  // x or y of the cell moved into
    };
    const Case cases[] = {
        {"right", {"P#####", "#s.###", "######"}, kRight, 120},
        {"left", {"P#####", "#.s###", "######"}, kLeft, 80},
        {"down", {"P#", "#s", "#.", "##"}, kDown, 120},
        {"up", {"P#", "#.", "#s", "##"}, kUp, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = Scene::make(c.map, 0, 400);
        const Enemy& e = s->world.enemies[0];
        s->frame({}, 10);  // chooses its move
        ASSERT_EQ(e.state, c.direction);
        const bool horizontal = c.direction == kLeft || c.direction == kRight;
        s->frames(10, {}, 10);
        EXPECT_EQ(horizontal ? e.x : e.y, c.target);
        EXPECT_EQ(e.state, c.direction) << "on the target, not past it";
        s->frame({}, 10);
        EXPECT_EQ(e.state, 0);
        EXPECT_EQ(horizontal ? e.x : e.y, c.target);
    }
}

TEST(Enemies, AtAWallAheadWithOpeningsOnBothSidesTheChoiceIsRandomAndItKeepsStraightInTheOpen) {
    int up = 0, down = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        auto s = Scene::make({"P...", "....", ".s#.", "....", "...."});
        s->random.seed(seed);
        Enemy& e = s->world.enemies[0];
        e.heading = kRight;
        s->frame({}, 1);
        up += e.state == kUp;
        down += e.state == kDown;
        EXPECT_TRUE(e.state == kUp || e.state == kDown) << "seed " << seed;
    }
    EXPECT_GT(up, 5);
    EXPECT_GT(down, 5);

    // In a wide-open room a spark heading up goes on straight: each side has its diagonal
    // behind and the cell ahead empty, so no turn applies.
    auto open = Scene::make({".....", ".....", "..s..", ".....", "P...."});
    open->world.enemies[0].heading = kUp;
    open->frame({}, 1);
    EXPECT_EQ(open->world.enemies[0].state, kUp);
    // With a wall on its right and the cell behind-left not empty it turns left.
    auto wall = Scene::make({".....", ".....", ".#s#.", ".##..", "P...."});
    wall->world.enemies[0].heading = kUp;
    wall->put(2, 3, '.');
    wall->frame({}, 1);
    EXPECT_EQ(wall->world.enemies[0].state, kLeft);
}

TEST(Enemies, ContactBlastsAtOnceMovingUpOrLeftAndOnlyOnArrivalMovingDownOrRight) {
    struct Case {
        std::vector<std::string> map;
        int framesToBlast;  // of 10 ms
    };
    const Case cases[] = {
        {{"#P#", "#s#", "###"}, 2},       // up: counted in the player's cell as it starts
        {{"###", "Ps#", "###"}, 2},       // left
        {{"#s#", "#P#", "###"}, 1 + 14},  // down: on arrival, 134 ms
        {{"###", "sP#", "###"}, 1 + 14},  // right
    };
    for (const Case& c : cases) {
        auto s = Scene::make(c.map);
        // The player's cell is empty, so the enemy moves into it.
        int frames = 0;
        while (s->world.livesLeft == 3 && frames < 100) {
            s->frame({}, 10);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesToBlast) << c.map[0] << "/" << c.map[1];
    }
    // Invincible: the enemy passes without a blast.
    auto s = Scene::make({"###", "Ps#", "###"});
    s->settings.playerMortal = false;
    s->frames(40, {}, 10);
    EXPECT_EQ(s->world.livesLeft, 3);
    EXPECT_EQ(s->world.explosions.count, 0);
}

TEST(Enemies, ABlastDuringTheStepRemovesEnemiesButEveryOtherStillTakesExactlyOneTurn) {
    // Enemy 1 (the player's neighbour) blasts the player's cell and with it enemy 2 beside it;
    // enemies 3 and 4 still take their turn, once each.
    auto s = Scene::make({
        "#P.#####",
        "#sr##s.#",
        "######s.",
    });
    s->frame({}, 10);  // every enemy chooses its first move
    ASSERT_EQ(s->world.enemies.count(), 4);
    const Enemy third = s->world.enemies[2];
    const Enemy fourth = s->world.enemies[3];
    s->frame({}, 10);
    EXPECT_EQ(s->world.livesLeft, 2);
    ASSERT_EQ(s->world.enemies.count(), 2);
    EXPECT_EQ(s->world.enemies[0].x, third.x + 3) << "one turn of 10 ms at 0.3 pixel a ms";
    EXPECT_EQ(s->world.enemies[1].y, fourth.y - 3);

    // The same in the crush walk: removals during it never skip an enemy.
    PlayContext ctx = s->context();
    ctx.enemyCursor = 1;
    removeEnemy(ctx, 0);
    EXPECT_EQ(ctx.enemyCursor, 0);
    EXPECT_FALSE(ctx.enemyCursorRemoved);
    removeEnemy(ctx, 0);
    EXPECT_TRUE(ctx.enemyCursorRemoved);
}

}  // namespace
}  // namespace qm
