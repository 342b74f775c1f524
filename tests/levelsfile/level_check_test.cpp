// The level check on small levels written as text maps: each warning, the cell it names, and the levels that pass.
#include "levelsfile/level_check.h"

#include <gtest/gtest.h>

#include <sstream>

#include "levelsfile/tile_catalogue.h"

namespace qm {
namespace {

// A level from rows of tile codes ("63" or "63/2" for code 63 with pattern 2), the start in cell
// (column, row), needing `needed` infotrons.
LevelRecord textMap(std::vector<std::string> rows, int column, int row, int needed = 0) {
    // makeNewLevel supplies the other fields, such as the tile set name; its cells are cleared so
    // that only the rows given here fill the grid, row after row.
    LevelRecord level = makeNewLevel();
    level.height = int(rows.size());
    level.cells.clear();
    for (const std::string& line : rows) {
        std::istringstream words(line);
        std::string word;
        int width = 0;
        while (words >> word) {
            const std::size_t slash = word.find('/');
            // With no slash, find gives npos and substr takes the whole word; for "63/2" the slash
            // sits at 2, so the code is 63 and pattern 2 is set on the next line. A word that is
            // not a number makes std::stoi throw.
            LevelCell cell{std::stoi(word.substr(0, slash)), 0, kLayerNormal, 0};
            if (slash != std::string::npos) cell.pattern = std::stoi(word.substr(slash + 1));
            level.cells.push_back(cell);
            ++width;
        }
        level.width = width;
    }
    // The start is the centre of the cell, counted from 1: column 2 gives 2 * 40 + 20 = 100.
    // Column 0 gives 20, which the check reads as left of the level.
    level.startX = column * 40 + 20;
    level.startY = row * 40 + 20;
    level.infotronsNeeded = needed;
    return level;
}

// A tile set with a picture for every code of the catalogue, as many patterns as it is drawn with.
TileSetDrawing stockTileSet() {
    TileSetDrawing tiles;
    tiles.found = true;
    // Each catalogue entry gets the larger of its picture frames and animation frames, so a cell
    // at pattern 0 always has a picture, and only a higher pattern or an unknown code can fail the
    // drawing check.
    for (const TileInfo& info : kTileCatalogue) tiles.patterns.push_back(std::max<int>(info.pictureFrames, info.animFrames));
    return tiles;
}

std::vector<std::string> texts(const std::vector<LevelWarning>& warnings) {
    std::vector<std::string> out;
    for (const LevelWarning& w : warnings) out.push_back(w.text);
    return out;
}

// Hardware (41) rings the level. The start at column 2, row 2 is empty (15), and the exit (63) at
// column 4 has an empty cell below it. There are two infotrons (12) and one spark (39).
const std::vector<std::string> kGood = {
    "41 41 41 41 41",
    "41 15 16 63 41",
    "41 12 12 15 41",
    "41 11 39 11 41",
};

TEST(LevelCheck, APlayableLevelPasses) {
    // With no infotrons needed, no rule is broken, so the list of texts is empty.
    EXPECT_EQ(texts(checkLevel(textMap(kGood, 2, 2), stockTileSet())), std::vector<std::string>{});
    // Needing as many infotrons as it holds, or more when its spark bursts into them.
    EXPECT_TRUE(checkLevel(textMap(kGood, 2, 2, 2), stockTileSet()).empty());
    // 11 is the most that passes: the 2 infotrons held plus 9 from the spark's burst. The case
    // list shows that 12 is warned about.
    EXPECT_TRUE(checkLevel(textMap(kGood, 2, 2, 11), stockTileSet()).empty());
    // The game asks for at most 99, whatever the level says.
    std::vector<std::string> many(11, "12 12 12 12 12 12 12 12 12 12");
    // The first row holds the start and the exit, which leaves 8 + 10 * 10 = 108 infotrons. That
    // is more than the 99 the game asks for at most, so asking for 500 passes.
    many[0] = "15 63 12 12 12 12 12 12 12 12";
    EXPECT_TRUE(checkLevel(textMap(many, 1, 1, 500), stockTileSet()).empty());
}

TEST(LevelCheck, EachProblemIsNamedWithItsCell) {
    struct Case {
        const char* what;
        LevelRecord level;
        LevelProblem problem;
        int column, row;
        std::string text;
    };
    // Warnings about the whole level name column 0 and row 0. Each map here is meant to break
    // exactly one rule.
    const Case cases[] = {
        {"no exit", textMap({"15 16", "12 16"}, 1, 1), LevelProblem::NoExit, 0, 0, "The level has no exit."},
        {"start left of the level", textMap(kGood, 0, 2), LevelProblem::NoStart, 0, 2,
         "Column 0, row 2: the player's start lies outside the level of 5 x 4 cells."},
        {"start below the level", textMap(kGood, 3, 5), LevelProblem::NoStart, 3, 5,
         "Column 3, row 5: the player's start lies outside the level of 5 x 4 cells."},
        {"start on a wall", textMap(kGood, 1, 1), LevelProblem::StartBlocked, 1, 1,
         "Column 1, row 1: the player starts on hardware (41), a wall or object it cannot stand in."},
        {"start on the exit", textMap(kGood, 4, 2), LevelProblem::StartBlocked, 4, 2,
         "Column 4, row 2: the player starts on exit (63), a wall or object it cannot stand in."},
        {"start on a spark", textMap(kGood, 3, 4), LevelProblem::StartBlocked, 3, 4,
         "Column 3, row 4: the player starts on spark (39), a wall or object it cannot stand in."},
        {"too few infotrons, with the spark's burst", textMap(kGood, 2, 2, 12), LevelProblem::TooFewInfotrons, 0, 0,
         "The level needs 12 infotrons and holds 2, with at most 9 more from the bursts of 1 spark."},
        {"too few infotrons, no spark", textMap({"15 63 12", "15 15 15"}, 1, 1, 2), LevelProblem::TooFewInfotrons, 0, 0,
         "The level needs 2 infotrons and holds 1."},
        {"a code without a picture", textMap({"15 63 90", "90 16 16"}, 1, 1), LevelProblem::UndrawableTile, 3, 1,
         "Column 3, row 1: code 90 has no picture in the tile set (2 cells like it)."},
        {"code 0", textMap({"15 63 0", "15 15 15"}, 1, 1), LevelProblem::UndrawableTile, 3, 1,
         "Column 3, row 1: backdrop (0) is the backdrop's code, which no cell is drawn with."},
        {"a pattern beyond the picture", textMap({"15 63 27/1", "15 15 15"}, 1, 1), LevelProblem::UndrawableTile, 3, 1,
         "Column 3, row 1: wall bricks (27) has pattern 1, and its picture holds 1 patterns."},
        {"an animated tile whose frames run past its picture", textMap({"15 63 49/1", "15 15 15"}, 1, 1),
         LevelProblem::UndrawableTile, 3, 1,
         "Column 3, row 1: port right (49) has pattern 1, and its picture holds 4 patterns for 4 frames of "
         "animation."},
    };
    for (const Case& c : cases) {
        const std::vector<LevelWarning> warnings = checkLevel(c.level, stockTileSet());
        // ASSERT stops the case before warnings[0] is read, and it prints every text that came, so
        // an extra or missing warning shows what the check said.
        ASSERT_EQ(warnings.size(), 1u) << c.what << ": " << ::testing::PrintToString(texts(warnings));
        EXPECT_EQ(warnings[0].problem, c.problem) << c.what;
        EXPECT_EQ(warnings[0].column, c.column) << c.what;
        EXPECT_EQ(warnings[0].row, c.row) << c.what;
        EXPECT_EQ(warnings[0].text, c.text) << c.what;
    }
}

TEST(LevelCheck, MoreThanAHundredEnemiesNamesTheFirstOneTooMany) {
    // 101 enemies: crawlers and sparks, ten to a row.
    std::vector<std::string> rows = {"15 63 16 16 16 16 16 16 16 16"};
    for (int r = 0; r < 10; ++r) rows.push_back("38 39 38 39 38 39 38 39 38 39");
    rows.push_back("16 16 16 16 16 16 16 16 16 16");
    LevelRecord level = textMap(rows, 1, 1);
    EXPECT_TRUE(checkLevel(level, stockTileSet()).empty()) << "100 enemies are fine";
    // cellAt counts from 0, so row 11 and column 6 are the warning's row 12 and column 7. That is
    // the closing row's 16, turned into the 101st enemy, and it is the one named.
    level.cellAt(11, 6).tile = tile::kCrawler;
    const std::vector<LevelWarning> warnings = checkLevel(level, stockTileSet());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].text,
              "Column 7, row 12: the level holds 101 enemies, and the game takes at most 100; this is the first one "
              "too many.");
}

TEST(LevelCheck, ATileSetNotFoundIsSaidOnceAndTheDrawingIsNotChecked) {
    // Only the problem text is set. The warning quotes it after the level's tile set name.
    TileSetDrawing missing;
    missing.problem = "there is no file \"mine.dxg\" in the game's data folder";
    LevelRecord level = textMap({"15 63 90", "15 15 15"}, 1, 1);
    level.tileSetFile = "mine.dxg";
    // Code 90 would be warned about with stockTileSet, but only the single tile set warning comes
    // back.
    EXPECT_EQ(texts(checkLevel(level, missing)),
              (std::vector<std::string>{"The tile set \"mine.dxg\" cannot be used: there is no file \"mine.dxg\" in "
                                        "the game's data folder"}));
    // Several problems come in their order: start, exit, infotrons.
    EXPECT_EQ(texts(checkLevel(textMap({"41 16 12"}, 1, 1, 3), stockTileSet())),
              (std::vector<std::string>{
                  "Column 1, row 1: the player starts on hardware (41), a wall or object it cannot stand in.",
                  "The level has no exit.", "The level needs 3 infotrons and holds 1."}));
}

// An exit whose cell below (where the player stands to leave) is the border or out of reach is
// warned about; the reach counts every way the level offers, so a level that can be won passes.
TEST(LevelCheck, AnExitThatCanNeverBeUsedIsWarnedAbout) {
    // In a level two rows high, the exit at column 2, row 2 has only the border below it.
    const std::string bottomRow =
        "Column 2, row 2: the exit lies in the bottom row, so the cell below it, where the player must stand, is "
        "the border: it can never be used.";
    const std::string outOfReach =
        "Column 3, row 1: the cell below the exit, where the player must stand, cannot be reached from the start by "
        "walking, eating, pushing or blasting: the exit can never be used.";
    struct Case {
        const char* what;
        std::vector<std::string> map;
        std::vector<std::string> warnings;
    };
    // Each map starts the player at column 1, row 1. The exit is at column 3, row 1, with an empty
    // cell below it, and column 2 either separates the two sides or offers a way across. An empty
    // list of warnings means the check finds the exit reachable.
    const Case cases[] = {
        {"exit in the bottom row", {"15 15", "15 63"}, {bottomRow}},
        {"behind hardware", {"15 41 63", "16 41 15", "15 41 11"}, {outOfReach}},
        {"behind bricks, nothing to blast them", {"15 27 63", "16 27 15", "15 27 11"}, {outOfReach}},
        {"behind hardware, a bomb cannot clear it", {"15 41 63", "19 41 15", "15 41 11"}, {outOfReach}},
        // Bombs anywhere are taken as carried: the reach never asks whether the player gets them.
        {"behind bricks, a bomb to fetch", {"15 27 63", "41 27 15", "19 27 11"}, {}},
        {"behind bricks, a bomb to lay beside them", {"15 27 63", "19 27 15", "15 27 11"}, {}},
        {"behind bricks, a ball but no life to spare on being crushed", {"15 27 63", "15 27 15", "20 27 11"}, {outOfReach}},
        {"behind bricks, a ball to be crushed by with a life to spare", {"15 27 63", "13 27 15", "20 27 11"}, {}},
        {"behind bricks, a charge that may roll anywhere", {"15 27 63", "15 27 15", "41 27 21"}, {}},
        {"behind bricks, a spark that roams", {"15 27 63", "15 27 15", "39 27 11"}, {}},
        {"behind bricks, a bomb's blast sets off a charge behind them", {"15 27 63", "19 27 15", "15 21 11"}, {}},
        {"across a port", {"15 41 63", "15 49 15", "15 41 11"}, {}},
        {"a ball to push", {"15 41 63", "15 20 15", "15 41 11"}, {}},
        {"thrown over hardware by a pad", {"15 41 63", "23 41 15", "15 41 11"}, {}},
        {"drifted along by a blower", {"15 41 63", "15 41 15", "66 41 11"}, {}},
        {"eaten through circuits", {"15 16 63", "16 17 15", "18 16 11"}, {}},
    };
    // No infotrons are needed here, so any warning comes from the exit and its reach.
    for (const Case& c : cases) {
        const std::vector<std::string> warned = texts(checkLevel(textMap(c.map, 1, 1), stockTileSet()));
        EXPECT_EQ(warned, c.warnings) << c.what;
    }
}

}  // namespace
}  // namespace qm
