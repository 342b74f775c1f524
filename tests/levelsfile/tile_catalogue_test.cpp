// The tile catalogue: what an eaten circuit leaves, look-ups at and past its ends, one picture name per code.
#include "levelsfile/tile_catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace qm {
namespace {

TEST(TileCatalogue, EatenCircuitsLeaveTheVanishingCircuitOfTheirStep) {
    struct Case {
        std::int32_t circuit;
        VanishDirection direction;
        std::int32_t left;
    };
    const Case cases[] = {
        {16, VanishDirection::Right, 70}, {16, VanishDirection::Left, 71}, {16, VanishDirection::Up, 72},
        {16, VanishDirection::Down, 73},  {17, VanishDirection::Right, 74}, {17, VanishDirection::Left, 75},
        {17, VanishDirection::Up, 76},    {17, VanishDirection::Down, 77},  {18, VanishDirection::Right, 78},
        {18, VanishDirection::Left, 79},  {18, VanishDirection::Up, 80},    {18, VanishDirection::Down, 81},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vanishingCircuitOf(c.circuit, c.direction), c.left) << c.circuit;
        EXPECT_TRUE(isVanishingCircuitTile(c.left));
    }
    // 69 and 82 lie just outside 70..81, so the range is checked at both ends.
    EXPECT_FALSE(isVanishingCircuitTile(69));
    EXPECT_FALSE(isVanishingCircuitTile(82));
}

TEST(TileCatalogue, LookUpsAtAndPastTheEnds) {
    // Codes below zero or past the last entry, 81, give null instead of an entry.
    EXPECT_EQ(tileInfo(-1), nullptr);
    EXPECT_EQ(tileInfo(82), nullptr);
    ASSERT_NE(tileInfo(81), nullptr);
    EXPECT_EQ(tileInfo(81)->code, 81);
    EXPECT_EQ(tileInfo(0)->kind, TileKind::Backdrop);
    // Border codes are checked at their ends: 1 and 6 are borders, while 0 and 7 just outside them
    // are not.
    for (std::int32_t code : {0, 7, 82, -5}) EXPECT_FALSE(isBorderTile(code)) << code;
    for (std::int32_t code : {1, 6}) EXPECT_TRUE(isBorderTile(code)) << code;
    // The palette offers 12..71, three to a row.
    EXPECT_FALSE(isPaletteTile(11));
    EXPECT_TRUE(isPaletteTile(12));
    EXPECT_TRUE(isPaletteTile(71));
    EXPECT_FALSE(isPaletteTile(72));
}

TEST(TileCatalogue, EveryCodeHasItsOwnPictureName) {
    std::set<std::string> names;
    for (const TileInfo& info : kTileCatalogue) {
        EXPECT_FALSE(info.name.empty()) << info.code;
        // insert's .second is false when the name is already in the set, which is how a repeated
        // name is caught.
        EXPECT_TRUE(names.insert(std::string(info.name)).second) << "name of " << info.code << " used twice";
        // No entry may have fewer picture frames than animation frames.
        EXPECT_GE(info.pictureFrames, info.animFrames) << "the picture of " << info.code << " holds its animation";
    }
}

}  // namespace
}  // namespace qm
