// The level's number and name while play begins: on the status bar's name plate, clear of every cell, gone after three seconds of play or at the first step.
#include <gtest/gtest.h>

#include "game/screens/playing_screen.h"
#include "tests/game/world/play_fixture.h"

namespace qm {
namespace {

using test::mapLevel;
using test::Play;

constexpr Color kStatusColour = rgb(96, 128, 160);

// The frames with and without the title differ only on the name plate, which the title covers
// whole: every pixel of the playfield, where the player's start and the exit lie, stays as it is.
void expectTitleOnThePlateOnly(const Surface& withTitle, const Surface& without) {
    const PixelRect plate{331, 405, 148, 71};
    int covered = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            const bool onPlate = x >= plate.x && x < plate.x + plate.w && y >= plate.y && y < plate.y + plate.h;
            if (!onPlate) {
                ASSERT_EQ(withTitle.pixel(x, y), without.pixel(x, y)) << x << "," << y;
            } else {
                ASSERT_EQ(without.pixel(x, y), kStatusColour) << "the status bar lies under the plate";
                covered += withTitle.pixel(x, y) != kStatusColour;
            }
        }
    }
    EXPECT_EQ(covered, plate.w * plate.h) << "the plate covers the status bar's own name";
}

TEST(LevelTitle, ShowsOnTheNamePlateForThreeSecondsOfPlayOrUntilTheFirstMove) {
    // Tiles of a plain grey, none animated: the frames differ only by the title.
    Play play({mapLevel({"P....", ".....", "ccccc", "ccccc"})});
    play.folder.writePackage("computer.dxg", test::tilePackage(80));
    play.game().services.perslist.items.push_back(test::makePicture("status", 640, 79, 0xFF000000u | kStatusColour));
    play.start(1);
    const PlayingState& title = play.state().playing;
    ASSERT_TRUE(title.levelTitleShown);
    play.frame();
    const Surface shown = play.game().services.surface;
    // 2980 ms of play, then 500 ms paused, which do not count; the frame that unpauses does.
    for (int n = 0; n < 297; ++n) play.frame();
    play.typed('p');
    for (int n = 0; n < 50; ++n) play.frame();
    EXPECT_TRUE(title.levelTitleShown);
    play.typed('p');
    EXPECT_TRUE(title.levelTitleShown) << "2990 ms";
    play.frame();
    EXPECT_FALSE(title.levelTitleShown) << "3000 ms";
    expectTitleOnThePlateOnly(shown, play.game().services.surface);

    // The first step takes it away at once.
    Play moving({mapLevel({"P....", "....."})});
    moving.start(1);
    for (int n = 0; n < 100; ++n) moving.frame();
    ASSERT_TRUE(moving.state().playing.levelTitleShown);
    FrameInput right;
    right.bitDown(InputBit::Right);
    moving.frame(right);
    EXPECT_FALSE(moving.state().playing.levelTitleShown);
}

}  // namespace
}  // namespace qm
