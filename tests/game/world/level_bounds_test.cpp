// The sound bounds: the infotrons still to be had, the exit still reachable, and the judgement that a level is lost.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/world/level_bounds.h"
#include "tests/game/world/scene.h"

namespace qm {
namespace {

using test::Scene;

// Turns each verdict into words so a failing EXPECT_STREQ prints it by name; "?" is returned only
// for a value outside the three listed ones.
const char* lossName(LevelLoss loss) {
    switch (loss) {
    case LevelLoss::None: return "none";
    case LevelLoss::TooFewInfotrons: return "too few infotrons";
    case LevelLoss::ExitUnreachable: return "exit unreachable";
    }
    return "?";
}

// One judged map: its rows and infotronsNeeded go to Scene::make, and levelLoss must give expected
// once livesLeft has been set to lives.
struct MapCase {
    const char* what;
    std::vector<std::string> rows;
    int infotronsNeeded;  // 0: every infotron of the level
    LevelLoss expected;
    // Left at 3 unless a case sets it. The two cases on the ball map "..#oP" differ only here:
    // None with 2 lives and ExitUnreachable with 1, so a crush opens a way only while a life is to
    // spare.
    int lives = 3;
};

TEST(LevelBounds, JudgesLevelsThatAreLostAndLevelsThatOnlyLookLost) {
    const MapCase cases[] = {
        // The exit is the cell (1, 1); the player must stand in (1, 2).
        {"an open way", {"E....", "....P"}, 0, LevelLoss::None},
        {"circuits, infotrons and a ball only stand in the way", {"E.H..", "cio.P", "..H.."}, 0, LevelLoss::None},
        {"hardware walls the exit off", {"E.H..", "..H.P", "..H.."}, 0, LevelLoss::ExitUnreachable},
        {"the exit in the bottom row has no cell below it", {"....P", "E...."}, 0, LevelLoss::ExitUnreachable},
        {"a port leads away from the exit only", {"E.H..", "..>.P", "..H.."}, 0, LevelLoss::ExitUnreachable},
        {"a port leads towards the exit", {"E.H..", "..<.P", "..H.."}, 0, LevelLoss::None},
        {"a port lets the player onto a wall beyond it", {"E.HH..", "..H<.P", "..HH.."}, 0, LevelLoss::None},
        {"bricks with nothing to blast them", {"E.#..", "..#.P", "..#.."}, 0, LevelLoss::ExitUnreachable},
        {"bricks and a bomb to lay", {"E.#..", "..#bP", "..#.."}, 0, LevelLoss::None},
        {"bricks and a charge beside them", {"E.#..", "..#qP", "..#.."}, 0, LevelLoss::None},
        {"bricks blown from their far side by a charge", {"E.#.q", "..#HP", "..#HH"}, 0, LevelLoss::None, 1},
        {"bricks and a spark roaming behind the player", {"E.#...", "..#H.P", "..#H.s"}, 0, LevelLoss::None, 1},
        {"bricks and a ball to be crushed by, with a life to spare", {"E.#..", "..#oP", "..#.."}, 0,
         LevelLoss::None, 2},
        {"bricks and a ball to be crushed by, on the last life", {"E.#..", "..#oP", "..#.."}, 0,
         LevelLoss::ExitUnreachable, 1},
        {"a one-way port into a hardware pit: an infotron falling on the player blasts no way out",
         {"E.Hi.", "..>P.", "..H.."}, 0, LevelLoss::ExitUnreachable},
        {"a reserved cell of a painted object", {"E.x..", "..x.P", "..x.."}, 0, LevelLoss::ExitUnreachable},
        {"a bounce pad throws the player back over hardware", {"E.H..", "..HP{", "..H.."}, 0, LevelLoss::None},
        {"a bounce pad throws the player away only", {"E.H...", "..H.}P", "..H..."}, 0, LevelLoss::ExitUnreachable},
        {"a blower drifts the player through hardware",
         {"HHHHHHHHHH", "HHHHHHHHHH", "HHHHHHHLHH", "E..H.P.HHH", "....HHHHHH"}, 0, LevelLoss::None},
        {"the same without the blower",
         {"HHHHHHHHHH", "HHHHHHHHHH", "HHHHHHHHHH", "E..H.P.HHH", "....HHHHHH"}, 0, LevelLoss::ExitUnreachable},
        {"no exit: not judged", {"....P"}, 0, LevelLoss::None},
        // Infotrons.
        {"enough infotrons lie about", {"E.ii.", "....P"}, 2, LevelLoss::None},
        {"one infotron too few", {"E.ii.", "....P"}, 3, LevelLoss::TooFewInfotrons},
        {"a spark bursts into the missing ones", {"E.ii.", "...sP"}, 3, LevelLoss::None},
    };
    // Each case builds its own scene, so no case sees another's world, and SCOPED_TRACE puts the
    // case's text on any failure inside the loop.
    for (const MapCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = Scene::make(c.rows, c.infotronsNeeded);
        // Set after Scene::make, so it replaces the scene's starting count before the level is
        // judged.
        s->world.livesLeft = c.lives;
        EXPECT_STREQ(lossName(levelLoss(s->world, s->player)), lossName(c.expected));
    }
}

// The map holds one lying infotron and one spark, and the expected total is 1 + 9, so the spark
// adds 9. Collected infotrons are added on top: 4 + 1 + 9 = 14.
TEST(LevelBounds, CountsCollectedLyingFallingAndBurstInfotrons) {
    auto s = Scene::make({"i...", "....", "..sP"});
    EXPECT_EQ(infotronsStillObtainable(s->world), 1 + 9);
    s->world.infotronsCollected = 4;
    EXPECT_EQ(infotronsStillObtainable(s->world), 4 + 1 + 9);
    // The infotron falls: it is counted once while it moves, and once where it lands.
    s->frame();
    // These asserts make sure the fall is under way, with the infotron's cell (1, 1) reserved,
    // before the total is checked; it is still 14.
    ASSERT_EQ(s->world.falling.count, 1);
    ASSERT_EQ(s->at(1, 1), tile::kReserved);
    EXPECT_EQ(infotronsStillObtainable(s->world), 4 + 1 + 9);
}

TEST(LevelBounds, ReasonsNameTheNumbersAndAWonLevelIsNeverLost) {
    // 22 are needed against 16 collected plus the 2 lying in the map, so at most 16 + 2 = 18 can
    // be had, the number the reason quotes.
    auto few = Scene::make({"E.ii.", "....P"}, 22);
    few->world.infotronsCollected = 16;
    EXPECT_EQ(levelLostReason(few->world, few->player), "needs 22 infotrons, at most 18 can still be had");

    auto sealed = Scene::make({"E.H..", "..H.P", "..H.."});
    EXPECT_EQ(levelLostReason(sealed->world, sealed->player), "the cell below the exit can no longer be reached");
    // With the win set, the same sealed map gives nullopt even though its exit stays walled off.
    sealed->world.endings.levelWon = true;
    EXPECT_EQ(levelLostReason(sealed->world, sealed->player), std::nullopt);

    auto open = Scene::make({"E....", "....P"});
    EXPECT_EQ(levelLostReason(open->world, open->player), std::nullopt);
}

// The player starts at column 4 of row 2, with the port '<' at column 3. One frame holding left
// and one idle frame leave it mid-step, walking left.
TEST(LevelBounds, APlayerInTheMiddleOfAPortStepStillLandsBeyondIt) {
    auto s = Scene::make({"E.H..", "..<P.", "..H.."});
    s->frame(test::hold(kDirLeft));
    s->frame();
    ASSERT_EQ(s->player.moveState, kWalkLeft);
    // Close the port behind the player: the step under way still ends on the exit's side.
    s->world.cells.at(2, 3).tile = tile::kHardware;
    EXPECT_TRUE(exitStillReachable(s->world, s->player));
}

}  // namespace
}  // namespace qm
