// A cell the editor erased is empty ground in the game: the player walks through it, where a cell of code 0 stops it.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "editor/main/editor_level.h"
#include "editor/main/mouse_editing.h"
#include "levelsfile/levels_writer.h"
#include "sim/headless_run.h"
#include "tests/data/built_packages.h"

namespace qm {
namespace {

// One row of six empty cells, the player starting in the first; the second held a wall drawn on
// top before the builder did `prepare` to it.
template <typename Prepare>
LevelRecord corridor(Prepare prepare) {
    EditorLevel level;
    level.makeNew();
    level.width = 6;
    level.height = 1;
    level.startX = 1 * 40 + 20;
    level.startY = 1 * 40 + 20;
    for (int c = 1; c <= 6; ++c) level.cell(1, c) = {15, 0, kLayerNormal, 0};
    level.cell(1, 2) = {27, 0, kLayerOnTop, 0};
    prepare(level);
    return level.toRecord();
}

// Holds the right arrow for two seconds and returns the player's column.
int columnAfterWalkingRight(const LevelRecord& level) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("qm_erased_" + std::to_string(::getpid()) + ".lev");
    LevelsFile levels;
    levels.header.levelCount = 1;
    levels.levels = {level};
    std::string error;
    EXPECT_TRUE(saveLevelsFile(file.string(), levels, error)) << error;
    SimOptions options;
    options.levelsFile = file.string();
    options.level = 1;
    options.dataDir = test::binDir();
    HeadlessRun run(1);
    EXPECT_TRUE(run.open(options, error)) << error;
    InputScript walk;
    EXPECT_TRUE(parseInputScript("1 16\n125 16 R\n20 16\n", walk, error)) << error;
    run.run(walk);
    std::filesystem::remove(file);
    EXPECT_EQ(run.startError(), "");
    return run.state().player.col();
}

TEST(ErasedCell, ThePlayerWalksThroughACellTheEditorErased) {
    const LevelRecord erased = corridor([](EditorLevel& level) { eraseStep(level, {1, 2}); });
    EXPECT_EQ(erased.cellAt(0, 1), (LevelCell{15, 0, kLayerNormal, 0}));
    EXPECT_EQ(columnAfterWalkingRight(erased), 6) << "through the erased cell to the end of the row";

    // A cell of code 0 that a file holds is no ground to walk on: the player stays beside it.
    const LevelRecord zero = corridor([](EditorLevel& level) { level.cell(1, 2) = {0, 0, kLayerNormal, 0}; });
    EXPECT_EQ(columnAfterWalkingRight(zero), 1);
}

}  // namespace
}  // namespace qm
