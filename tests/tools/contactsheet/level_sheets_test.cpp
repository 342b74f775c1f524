// Contact sheets of levels: chapters are runs of one tile set, and every level's start lands on
// its chapter's sheet with its caption.
#include "contactsheet/level_sheets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "common/file_io.h"
#include "levelsfile/levels_writer.h"
#include "platform/png_codec.h"
#include "tests/data/built_packages.h"

namespace qm {
namespace {

TEST(LevelSheets, ChaptersAreRunsOfConsecutiveLevelsOfOneTileSetWhateverItsLetterCase) {
    using Sets = std::vector<std::string>;
    // Chapters are (first, last, tile set) with 1-based inclusive level numbers. An empty list
    // gives no chapters, and a set that comes back later starts a new chapter, as computer.dxg at
    // level 5 shows.
    EXPECT_EQ(chaptersOf(Sets{}), std::vector<Chapter>{});
    EXPECT_EQ(chaptersOf(Sets{"computer.dxg", "forest.dxg", "underground.dxg", "kitchen.dxg", "computer.dxg",
                              "kitchen.dxg", "kitchen.dxg"}),
              (std::vector<Chapter>{{1, 1, "computer.dxg"},
                                    {2, 2, "forest.dxg"},
                                    {3, 3, "underground.dxg"},
                                    {4, 4, "kitchen.dxg"},
                                    {5, 5, "computer.dxg"},
                                    {6, 7, "kitchen.dxg"}}));
    // Forty levels of four tile sets, then the closing level on the last tile set.
    Sets campaign;
    for (const char* set : {"computer.dxg", "forest.dxg", "underground.dxg", "kitchen.dxg"})
        campaign.insert(campaign.end(), 10, set);
    // The 41st level differs only in letter case, so it extends the kitchen chapter to 31–41. The
    // chapter keeps the spelling of its first level.
    campaign.push_back("Kitchen.DXG");
    EXPECT_EQ(chaptersOf(campaign), (std::vector<Chapter>{{1, 10, "computer.dxg"},
                                                          {11, 20, "forest.dxg"},
                                                          {21, 30, "underground.dxg"},
                                                          {31, 41, "kitchen.dxg"}}));
}

DecodedImage readPng(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    DecodedImage image;
    // Reads at most 64 MiB (64 << 20 bytes). A failure is recorded through EXPECT rather than
    // stopping the test, so the size checks that follow fail on the returned image instead.
    EXPECT_TRUE(readWholeFile(path, bytes, error, 64u << 20) && decodePng(bytes, image, error)) << error;
    return image;
}

TEST(LevelSheets, EveryLevelStartGoesOnItsChaptersSheetAndALevelThatCannotStartIsNamed) {
    // The process id in the folder name keeps concurrent test processes out of each other's
    // folders.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("qm_sheets_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    LevelsFile file;
    // The tile sets give four chapters: levels 1–2 computer, 3 forest, 4 nosuch and 5 forest
    // again. Each chapter gets a sheet named by its number and the set's stem.
    for (const char* set : {"computer.dxg", "computer.dxg", "forest.dxg", "nosuch.dxg", "forest.dxg"}) {
        LevelRecord level = makeNewLevel();
        level.tileSetFile = set;
        file.levels.push_back(level);
    }
    file.header.levelCount = 5;
    std::string error;
    ASSERT_TRUE(saveLevelsFile((folder / "five.lev").string(), file, error)) << error;
    const std::string pars = "quillmoor-par-times 1\n1 0:20\n2 0:x\n";
    ASSERT_TRUE(saveFileAtomically((folder / "partimes.txt").string(),
                                   std::vector<std::uint8_t>(pars.begin(), pars.end()), error));

    LevelSheetsRequest request;
    request.levelsFile = (folder / "five.lev").string();
    request.outFolder = (folder / "sheets").string();
    request.dataDir = test::binDir();
    std::vector<std::string> written, problems;
    ASSERT_TRUE(writeLevelSheets(request, written, problems, error)) << error;
    const std::string out = request.outFolder + "/";
    EXPECT_EQ(written, (std::vector<std::string>{out + "chapter-1-computer.png", out + "chapter-2-forest.png",
                                                 out + "chapter-3-nosuch.png", out + "chapter-4-forest.png"}));
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0], (folder / "partimes.txt").string() +
                               ": line 3: the par must be M:SS, seconds 00 to 59, more than 0:00, skipped");
    // Level 4's missing tile set is a problem only for that level; its chapter's sheet is still
    // written.
    EXPECT_EQ(problems[1].rfind("level 4: ", 0), 0u) << problems[1];
    EXPECT_NE(problems[1].find("nosuch.dxg"), std::string::npos) << problems[1];

    // Two shots of 640 x 480 side by side, framed, under the title and over their captions.
    const DecodedImage first = readPng(written[0]);
    // Each 640 x 480 shot gets a 1-pixel frame (642 x 482), with margins of 16 around and between
    // shots, a 34-pixel title and a 24-pixel caption. That makes 1332 x 572 for two shots and 674
    // wide for one.
    EXPECT_EQ(first.width, 16 + 642 + 16 + 642 + 16);
    EXPECT_EQ(first.height, 16 + 34 + 482 + 24 + 16);
    const DecodedImage alone = readPng(written[1]);
    EXPECT_EQ(alone.width, 16 + 642 + 16);
    // The level's start is drawn: a row through each shot's status bar is neither black nor the sheet's grey.
    int drawn[2] = {0, 0};
    for (int shot = 0; shot < 2; ++shot)
        for (int x = 0; x < 640; ++x) {
            const std::uint32_t pixel =
                first.pixels[static_cast<std::size_t>(16 + 34 + 1 + 460) * first.width + 16 + 1 + shot * 658 + x];
            drawn[shot] += pixel != 0xFF000000u && pixel != 0xFF2E323Au;
        }
    // More than 600 of the 640 pixels in each shot's row must be drawn.
    EXPECT_GT(drawn[0], 600);
    EXPECT_GT(drawn[1], 600);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace qm
