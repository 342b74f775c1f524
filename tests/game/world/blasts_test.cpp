// Blasts and bombs: the chain, the player's lives and immunity, the spark's burst, laid bombs, remote detonation and the full lists.
#include <gtest/gtest.h>

#include "game/world/blasts.h"
#include "tests/game/world/scene.h"

namespace qm {
namespace {

using test::Scene;

// Character i of map row j lands at column i + 1, row j + 1 inside a border ring. So the bombs sit
// at (2..4, 2), the wall at (5, 2), the infotron at (5, 3), the ball at (2, 4) and the player at
// (3, 3).
TEST(Blasts, ThreeBombsInARowGoOffTogetherAndThePlayerWhereTheyOverlapLosesOneLife) {
    auto s = Scene::make({
        "......",
        ".bbb#.",
        "..P.i.",
        ".o....",
    });
    s->world.enemies.append(Enemy{.x = 40, .y = 120, .col = 1, .row = 3, .tile = tile::kSpark});
    PlayContext ctx = s->context();
    // The blast at (1, 2) reaches the bomb at (2, 2), which reaches (3, 2) and then (4, 2); that
    // last one is what reaches the wall and the infotron in column 5.
    blastAt(ctx, 1, 2);
    EXPECT_EQ(s->world.explosions.count, 4) << "the blast and the three bombs, each with its animation";
    int explosions = 0;
    for (const std::string& sound : s->direct.sounds) explosions += sound == "explozie";
    EXPECT_EQ(explosions, 4);
    // Depth first: the first bomb's own blast runs whole before the outer blast goes on.
    const int centres[4][2] = {{1, 2}, {2, 2}, {3, 2}, {4, 2}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s->world.explosions[i].col, centres[i][0]);
        // Each explosion's x is 40 pixels per column counted from column 1, so the bomb at column
        // 3 draws at 80.
        EXPECT_EQ(s->world.explosions[i].x, 40 * (centres[i][0] - 1));
    }
    EXPECT_EQ(s->world.livesLeft, 2) << "the first hit makes the player immune for the others";
    EXPECT_TRUE(s->player.playerHit);
    EXPECT_TRUE(s->player.blastImmune);
    EXPECT_EQ(s->at(5, 2), tile::kEmpty) << "a wall in reach is gone";
    EXPECT_EQ(s->at(5, 3), tile::kEmpty) << "the infotron in reach is gone";
    EXPECT_EQ(s->direct.tips, std::vector<TipCue>{TipCue::InfotronDestroyed});
    EXPECT_EQ(s->at(2, 4), tile::kBall) << "balls withstand blasts";
    EXPECT_EQ(s->at(0, 2), tile::kBorderVertical) << "the ring stays";
    EXPECT_EQ(s->world.enemies.count(), 0) << "the spark in reach is gone";
}

TEST(Blasts, ANestedBlastMakesThePlayerImmuneForTheRestOfTheOuterOne) {
    // The outer blast at (2, 2) reaches the charge at (1, 1) first; the charge's blast does not
    // reach the player at (3, 3), but leaves the player immune before the outer one gets there.
    auto s = Scene::make({
        "q...",
        "....",
        "..P.",
    });
    PlayContext ctx = s->context();
    // The player keeps all three lives because the immunity from the charge's blast is already in
    // place.
    blastAt(ctx, 2, 2);
    EXPECT_EQ(s->world.livesLeft, 3);
    EXPECT_FALSE(s->player.playerHit);

    // Without lives left no immunity is given, so every blast hits again.
    s->world.livesLeft = 1;
    s->player.blastImmune = false;
    blastAt(ctx, 3, 3);
    blastAt(ctx, 3, 2);
    // Lives go from 1 to 0 to -1: each of the two blasts costs one, and the count does not stop at
    // zero.
    EXPECT_EQ(s->world.livesLeft, -1);
    EXPECT_FALSE(s->player.blastImmune);
}

TEST(Blasts, ASparksBurstTurnsItsSurroundingsIntoInfotronsWithoutAChain) {
    auto s = Scene::make({
        "P.q#",
        "..bo",
        "....",
    });
    s->world.enemies.append(Enemy{.x = 80, .y = 80, .col = 2, .row = 2, .tile = tile::kCrawler});
    PlayContext ctx = s->context();
    // Centred on (3, 2), the burst covers columns 2 to 4 and rows 1 to 3. The charge at (3, 1) and
    // the bomb at (3, 2) become infotrons instead of going off, and the player at (1, 1) is
    // outside.
    infotronBurstAt(ctx, 3, 2);
    for (int r = 1; r <= 3; ++r)
        for (int c = 2; c <= 3; ++c) EXPECT_EQ(s->at(c, r), tile::kInfotron) << c << "," << r;
    EXPECT_EQ(s->at(4, 2), tile::kBall);
    EXPECT_EQ(s->at(4, 1), tile::kInfotron) << "walls become infotrons";
    EXPECT_EQ(s->world.explosions.count, 1) << "the charge and the bomb did not go off";
    EXPECT_EQ(s->world.enemies.count(), 0);
    EXPECT_EQ(s->world.livesLeft, 3);
    EXPECT_TRUE(s->direct.tips.empty());
}

TEST(Blasts, HurtCostsALifeAndShowsABlastButLeavesTheGridAndImmunityStopsIt) {
    auto s = Scene::make({"Pc"});
    PlayContext ctx = s->context();
    // The hurt falls on the player's own cell; the circuit next to it at (2, 1) survives, so a
    // hurt does not spread like a blast.
    hurtUnlessImmune(ctx, 1, 1);
    EXPECT_EQ(s->world.livesLeft, 2);
    EXPECT_TRUE(s->player.playerHit);
    EXPECT_EQ(s->world.explosions.count, 1);
    EXPECT_EQ(s->at(2, 1), tile::kCircuitA);
    EXPECT_FALSE(s->player.blastImmune) << "a hurt gives no immunity";
    s->player.blastImmune = true;
    hurtUnlessImmune(ctx, 1, 1);
    // With immunity set, neither call changes the lives, the explosion list or the grid.
    blastUnlessImmune(ctx, 2, 1);
    EXPECT_EQ(s->world.livesLeft, 2);
    EXPECT_EQ(s->world.explosions.count, 1);
    EXPECT_EQ(s->at(2, 1), tile::kCircuitA);
}

TEST(Blasts, LaidBombsGoOffAfterASecondOfPlayAndAnimationsEndingClearImmunity) {
    auto s = Scene::make({
        "P.....",
        "..c...",
    });
    s->world.bombsCarried = 2;
    PlayContext ctx = s->context();
    placeBomb(ctx, 4, 1);
    // The second call targets a cell that already holds a laid bomb, so it is refused and the
    // carried count falls only once.
    placeBomb(ctx, 4, 1);
    EXPECT_EQ(s->world.droppedBombs.count, 1) << "one bomb a cell";
    EXPECT_EQ(s->world.bombsCarried, 1);
    EXPECT_EQ(s->at(4, 1), tile::kReserved);
    blastAt(ctx, 5, 2);  // reaches the bomb's cell: empties it, the bomb stays laid
    EXPECT_EQ(s->at(4, 1), tile::kEmpty);
    EXPECT_EQ(s->at(3, 2), tile::kCircuitA) << "out of that blast's reach";
    EXPECT_TRUE(s->player.blastImmune);

    // Fifty steps of 10 ms give both the explosion and the laid bomb 500 ms; the single extra
    // millisecond afterwards is what ends the animation.
    for (int t = 0; t < 500; t += 10) {
        updateExplosions(ctx, 10);
        updateDroppedBombs(ctx, 10);
    }
    EXPECT_EQ(s->world.explosions.count, 1) << "phase 10 after 500 ms: the animation ends only above 10";
    EXPECT_TRUE(s->player.blastImmune);
    updateExplosions(ctx, 1);
    EXPECT_EQ(s->world.explosions.count, 0);
    EXPECT_FALSE(s->player.blastImmune);
    // Another 500 ms only for the bomb, bringing it to 1000 ms. One more millisecond then sets it
    // off from (4, 1), and that blast reaches the circuit at (3, 2).
    for (int t = 0; t < 500; t += 10) updateDroppedBombs(ctx, 10);
    EXPECT_EQ(s->world.droppedBombs.count, 1) << "timer 20 after 1000 ms: not yet";
    EXPECT_EQ(s->at(3, 2), tile::kCircuitA);
    updateDroppedBombs(ctx, 1);
    EXPECT_EQ(s->world.droppedBombs.count, 0);
    EXPECT_EQ(s->at(3, 2), tile::kEmpty);
    EXPECT_EQ(s->world.explosions.count, 1);
}

TEST(Blasts, DetonateNearReachesTenCellsEachWayInsideTheLevel) {
    std::vector<std::string> rows(25, std::string(25, '.'));
    rows[12][12] = 'P';
    rows[0][0] = 'q';    // (1, 1): 12 columns left: out of reach
    rows[2][2] = 'f';    // (3, 3): corner of the square
    rows[22][22] = 'q';  // (23, 23): corner
    rows[23][12] = 'q';  // (13, 24): 11 rows down: out of reach
    auto s = Scene::make(rows);
    PlayContext ctx = s->context();
    // From (13, 13) the reach spans columns and rows 3 to 23. So both corner cells are detonated,
    // while the charges at (1, 1) and (13, 24) lie outside and stay.
    detonateNear(ctx, 13, 13);
    EXPECT_EQ(s->at(1, 1), tile::kCharge);
    EXPECT_EQ(s->at(3, 3), tile::kEmpty);
    EXPECT_EQ(s->at(23, 23), tile::kEmpty);
    EXPECT_EQ(s->at(13, 24), tile::kCharge);
    ASSERT_EQ(s->world.explosions.count, 2);
    EXPECT_EQ(s->world.explosions[0].col, 3) << "row by row from the top";
}

TEST(Blasts, FullListsDropTheAnimationAndRefuseTheBombButTheBlastStillActs) {
    auto s = Scene::make({"P.c."});
    PlayContext ctx = s->context();
    while (!s->world.explosions.full()) s->world.explosions.append(Explosion{});
    // With no free animation slot the blast still empties the circuit cell at (3, 1), which is two
    // columns from the player.
    blastAt(ctx, 3, 1);
    EXPECT_EQ(s->world.explosions.count, kMaxExplosions);
    EXPECT_EQ(s->at(3, 1), tile::kEmpty);
    EXPECT_EQ(s->world.livesLeft, 3) << "the player at (1, 1) is out of reach";

    s->world.bombsCarried = 5;
    for (int i = 0; i < kMaxDroppedBombs; ++i) s->world.droppedBombs.append(DroppedBomb{50, 50, 0});
    // The list of laid bombs is already full, so the call leaves the carried count and the target
    // cell unchanged.
    placeBomb(ctx, 4, 1);
    EXPECT_EQ(s->world.droppedBombs.count, kMaxDroppedBombs);
    EXPECT_EQ(s->world.bombsCarried, 5) << "no bomb used";
    EXPECT_EQ(s->at(4, 1), tile::kEmpty);
}

}  // namespace
}  // namespace qm
