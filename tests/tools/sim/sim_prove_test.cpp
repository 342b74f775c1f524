// quillmoor-sim --prove: each level with a solution replayed at its seeds, a line for each level and one that sums them up, and failure for a level not won.
#include "sim/sim_prove.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "tests/data/built_packages.h"

namespace qm {
namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(SimProve, ALevelWonAtEverySeedIsProvenOneNotWonFailsTheProofAndOneWithoutASolutionIsNamed) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("qm_prove_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(std::string(QM_LEVEL_SOLUTIONS_DIR) + "level-01.txt", folder / "level-01.txt");
    const std::string levels = test::binDir() + "quillmoor.lev";
    std::string report, error;

    // Level 1 alone: won at both seeds within its par; every other level has no solution.
    EXPECT_TRUE(proveLevels(levels, folder.string(), test::binDir(), 2, report, error)) << report << error;
    EXPECT_EQ(error, "");
    std::vector<std::string> lines = linesOf(report);
    ASSERT_EQ(lines.size(), 42u) << report;
    EXPECT_EQ(lines[0].rfind("level 1 \"Boot Up\": won at 2 seeds, in ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(" s at most (par "), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1], "level 2 \"Quota\": no solution");
    EXPECT_EQ(lines[41], "proved 1 of 41 levels at 2 seeds: 0 not proven, 40 without a solution");

    // A script that walks a little and stops before the level ends, and one that is not a script.
    std::ofstream(folder / "level-02.txt") << "1 16\n20 16 R\n";
    std::ofstream(folder / "level-03.txt") << "1 16\nsideways\n";
    report.clear();
    EXPECT_FALSE(proveLevels(levels, folder.string(), test::binDir(), 2, report, error)) << report;
    EXPECT_EQ(error, "");
    lines = linesOf(report);
    ASSERT_EQ(lines.size(), 42u) << report;
    EXPECT_EQ(lines[1], "level 2 \"Quota\": LOST at seed 1: the script ends before the level does; "
                        "seed 7: the script ends before the level does");
    EXPECT_EQ(lines[2].rfind("level 3 \"Arm's Length\": FAILED: " + (folder / "level-03.txt").string() + ": line 2", 0), 0u)
        << lines[2];
    EXPECT_EQ(lines[41], "proved 1 of 41 levels at 2 seeds: 2 not proven, 38 without a solution");

    // A levels file that cannot be read is an error, not a report.
    report.clear();
    EXPECT_FALSE(proveLevels((folder / "none.lev").string(), folder.string(), test::binDir(), 2, report, error));
    EXPECT_NE(error.find("none.lev"), std::string::npos) << error;
    EXPECT_EQ(report, "");
    std::filesystem::remove_all(folder);
}

TEST(SimProve, SeedsStartWithTheEdgesOfThirtyTwoBitsAndGoOnADayApart) {
    EXPECT_EQ(proofSeeds(8), (std::vector<std::uint64_t>{1, 7, 4'294'967'295, 4'294'967'296, 4'294'967'303,
                                                         1'765'703'712'345, 1'765'790'112'345, 1'765'876'512'345}));
    EXPECT_EQ(proofSeeds(2), (std::vector<std::uint64_t>{1, 7}));
}

}  // namespace
}  // namespace qm
