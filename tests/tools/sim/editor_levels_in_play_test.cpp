// Levels as the editor leaves them, played in the simulator: erased cells, and tile sets named by a path.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "editor/main/editor_level.h"
#include "editor/main/mouse_editing.h"
#include "levelsfile/levels_writer.h"
#include "sim/headless_run.h"
#include "tests/data/built_packages.h"
#include "tests/editor/editor_fixture.h"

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

// A levels file of one level, removed at the end.
class OneLevelFile {
public:
    explicit OneLevelFile(const LevelRecord& level)
        : path_((std::filesystem::temp_directory_path() / ("qm_editor_play_" + std::to_string(::getpid()) + ".lev"))
                    .string()) {
        LevelsFile levels;
        levels.header.levelCount = 1;
        levels.levels = {level};
        std::string error;
        EXPECT_TRUE(saveLevelsFile(path_, levels, error)) << error;
    }
    ~OneLevelFile() { std::filesystem::remove(path_); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Runs the script on the level in the simulator, with the built data.
void play(HeadlessRun& run, const OneLevelFile& file, const char* script) {
    SimOptions options;
    options.levelsFile = file.path();
    options.level = 1;
    options.dataDir = test::binDir();
    std::string error;
    EXPECT_TRUE(run.open(options, error)) << error;
    InputScript input;
    EXPECT_TRUE(parseInputScript(script, input, error)) << error;
    run.run(input);
}

// Holds the right arrow for two seconds and returns the player's column.
int columnAfterWalkingRight(const LevelRecord& level) {
    OneLevelFile file(level);
    HeadlessRun run(1);
    play(run, file, "1 16\n125 16 R\n20 16\n");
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

TEST(EditorAndGame, RefuseATileSetNamedByItsPathWithTheSameMessage) {
    // The tile set is there, but named by its path.
    LevelRecord level = corridor([](EditorLevel&) {});
    level.tileSetFile = test::binDir() + "computer.dxg";
    OneLevelFile file(level);

    HeadlessRun run(1);
    play(run, file, "1 16\n");
    const std::string game = run.startError();
    EXPECT_EQ(game, file.path() + ": level 1: the tile set \"" + level.tileSetFile + "\" is not a file name");

    // The editor opens the file, and Edit in the levels dialog gets the same words.
    test::Editor editor;
    editor.confirmLevelsDialog();
    editor.services.openChoices.push_back(file.path());
    editor.form->openCommand();
    EXPECT_EQ(editor.services.calls,
              (std::vector<std::string>{"open:Open levels file:", "levels:modal", "message:error:" + game + ":ok"}));
    EXPECT_FALSE(editor.state().dialogOk);
    EXPECT_EQ(editor.state().tiles.count(), 0) << "no tile set was loaded from the path";
}

}  // namespace
}  // namespace qm
