// The campaign the game ships: it builds into four chapters of ten levels, one tile set each, and
// the closing level; every level has what the game needs.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/file_io.h"
#include "levelsfile/levels_file.h"

using namespace qm;

TEST(CampaignLevels, FourChaptersOfTenLevelsOnTheirTileSetsThenTheEndEachCompleteForPlay) {
    std::vector<std::uint8_t> raw;
    std::string error;
    ASSERT_TRUE(readWholeFile(QM_CAMPAIGN_LEVELS_TEXT, raw, error)) << error;
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(levelsTextToBytes(std::string_view(reinterpret_cast<const char*>(raw.data()), raw.size()), bytes, error))
        << error;
    LevelsFile file;
    ASSERT_TRUE(readLevelsFile(bytes, file, error)) << error;
    ASSERT_EQ(file.levels.size(), 41u);
    EXPECT_EQ(file.levels.back().levelName, "The End");
    const char* const chapterTileSets[] = {"computer.dxg", "forest.dxg", "underground.dxg", "kitchen.dxg"};
    for (std::size_t i = 0; i < 40; ++i)
        EXPECT_EQ(file.levels[i].tileSetFile, chapterTileSets[i / 10]) << "level " << i + 1;
    std::set<std::string> names;
    for (const LevelRecord& l : file.levels) EXPECT_TRUE(names.insert(l.levelName).second) << l.levelName << " twice";

    // The levels played (all but the last) use every tile set, and between them every tile the
    // player, the objects and the enemies do something with.
    std::set<std::string> tileSets;
    std::set<int> tiles;
    for (std::size_t i = 0; i + 1 < file.levels.size(); ++i) {
        tileSets.insert(file.levels[i].tileSetFile);
        for (const LevelCell& cell : file.levels[i].cells) tiles.insert(cell.tile);
    }
    for (int code : {12, 13, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 38, 39, 49, 50, 51, 52, 53, 54, 63, 64,
                     65, 66, 67})
        EXPECT_TRUE(tiles.count(code)) << "no level holds tile " << code;
    EXPECT_EQ(tileSets, (std::set<std::string>{"computer.dxg", "forest.dxg", "underground.dxg", "kitchen.dxg"}));
    for (std::size_t i = 0; i < file.levels.size(); ++i) {
        const LevelRecord& l = file.levels[i];
        SCOPED_TRACE(l.levelName);
        EXPECT_LE(l.width, 99);  // the game's grid keeps a border ring around the level
        EXPECT_LE(l.height, 99);
        // A level 9 or 10 rows high does not scroll and its last row lies under the status bar.
        EXPECT_TRUE(l.height <= 8 || l.height >= 11) << l.height << " rows";
        // The start is the centre of an empty cell inside the level (cells count from 1).
        ASSERT_EQ(l.startX % 40, 20);
        ASSERT_EQ(l.startY % 40, 20);
        const int startCol = l.startX / 40, startRow = l.startY / 40;
        ASSERT_TRUE(startCol >= 1 && startCol <= l.width && startRow >= 1 && startRow <= l.height);
        EXPECT_EQ(l.cellAt(startRow - 1, startCol - 1).tile, 15);
        // One exit, with a cell below it that the player can stand in (empty, dust, circuits, an
        // infotron, a life) or bricks that a blast opens.
        int exits = 0, infotrons = 0, sparks = 0;
        for (int r = 0; r < l.height; ++r) {
            for (int c = 0; c < l.width; ++c) {
                const int tile = l.cellAt(r, c).tile;
                infotrons += tile == 12;
                sparks += tile == 39;
                if (tile != 63) continue;
                ++exits;
                ASSERT_LT(r + 1, l.height);
                const int below = l.cellAt(r + 1, c).tile;
                EXPECT_TRUE((below >= 12 && below <= 18) || below == 27) << "tile " << below;
            }
        }
        EXPECT_EQ(exits, 1);
        // A spark crushed bursts into as many as nine infotrons.
        EXPECT_GE(infotrons + 9 * sparks, l.infotronsNeeded);
    }
}
