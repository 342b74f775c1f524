// The level's number and name over the playfield while play begins: a dark band, gone after three seconds of play or at the first step.
#include <gtest/gtest.h>

#include "game/screens/playing_screen.h"
#include "tests/game/world/play_fixture.h"

namespace qm {
namespace {

using test::mapLevel;
using test::Play;

// Every pixel of the band's rows is a quarter as bright as without the title; the rest is alike.
void expectBand(const Surface& withTitle, const Surface& without) {
    int lit = 0;
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 640; ++x) {
            const Color plain = without.pixel(x, y);
            const bool inBand = y >= kLevelTitleY && y < kLevelTitleY + 58;
            ASSERT_EQ(withTitle.pixel(x, y), inBand ? (plain >> 2) & 0x3F3F3Fu : plain) << x << "," << y;
            lit += inBand && plain != 0;
        }
    }
    EXPECT_GT(lit, 1000) << "the band lies over the level";
}

TEST(LevelTitle, ShowsForThreeSecondsOfPlayOrUntilTheFirstMoveOverADarkBand) {
    // Tiles of a plain grey, none animated: the frames differ only by the title.
    Play play({mapLevel({"P....", ".....", "ccccc", "ccccc"})});
    play.folder.writePackage("computer.dxg", test::tilePackage(80));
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
    expectBand(shown, play.game().services.surface);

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
