// A caption set to fit a width: the largest size on one line, else two lines broken at a space.
#include <gtest/gtest.h>

#include "game/screens/caption_band.h"
#include "platform/font_engine.h"

namespace qm {
namespace {

TEST(CaptionFit, TakesTheLargestSizeThatFitsThenTwoLinesThenTheSmallestSize) {
    FontEngine fonts;
    std::string error;
    ASSERT_TRUE(fonts.load(QM_TEST_FONT, error)) << error;
    Surface surface(640, 480);
    surface.setFontEngine(&fonts);
    auto width = [&](const std::string& text, int points) { return surface.textWidth(text, FontSpec{"Arial", points}); };

    const FittedText shortName = fitText(surface, "Drip", 140, {20, 14, 12}, {11, 10});
    EXPECT_EQ(shortName.lines, std::vector<std::string>{"Drip"});
    EXPECT_EQ(shortName.font.points, 20);

    // Too wide at 20 points, fits at 14.
    const std::string middle = "Falling Infotrons";
    ASSERT_GT(width(middle, 20), 140);
    ASSERT_LE(width(middle, 14), 140);
    EXPECT_EQ(fitText(surface, middle, 140, {20, 14, 12}, {11, 10}).font.points, 14);

    // Too wide on one line even at 12 points: two lines, as even as the spaces allow.
    const FittedText longName = fitText(surface, "A Very Long Way Round The Pantry", 140, {20, 14, 12}, {11, 10});
    ASSERT_GT(width("A Very Long Way Round The Pantry", 12), 140);
    EXPECT_EQ(longName.font.points, 11);
    EXPECT_EQ(longName.lines, (std::vector<std::string>{"A Very Long Way", "Round The Pantry"}));

    // No space to break at and too wide at every size: the last size, left for the clip to cut.
    const FittedText word = fitText(surface, std::string(60, 'W'), 140, {20, 14, 12}, {11, 10});
    EXPECT_EQ(word.font.points, 10);
    EXPECT_EQ(word.lines.front(), std::string(60, 'W'));
}

}  // namespace
}  // namespace qm
