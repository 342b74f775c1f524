// Undo and redo of every change to the open file: each command undone gives back the bytes a save wrote before it, redone the bytes after it.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "editor/main/cell_patch.h"
#include "editor/main/packed_level.h"
#include "levelsfile/levels_writer.h"
#include "levelsfile/tile_catalogue.h"
#include "tests/editor/editor_fixture.h"

namespace qm {
namespace {

using test::Editor;
using Bytes = std::vector<std::uint8_t>;

// An editor with a file of three levels open ("one", "two", "three", each 20 x 12 of circuit
// with its own cell at (1, 1)), level 1 on the canvas, nothing unsaved.
struct ThreeLevelFile : Editor {
    ThreeLevelFile() {
        LevelsFile file;
        file.header.levelsAuthor = "someone";
        file.header.levelCount = 3;
        const char* names[] = {"one", "two", "three"};
        for (int k = 1; k <= 3; ++k) {
            LevelRecord level = makeNewLevel();
            level.levelName = names[k - 1];
            level.width = 20;
            level.height = 12;
            level.cells.assign(20 * 12, LevelCell{16, 0, kLayerNormal, 0});
            level.cellAt(0, 0) = {12 + k, 0, kLayerNormal, 0};
            file.levels.push_back(level);
        }
        std::string error;
        const std::string path = scratch.file("three.lev");
        EXPECT_TRUE(saveLevelsFile(path, file, error)) << error;
        services.openChoices.push_back(path);
        confirmLevelsDialog();
        form->openCommand();
        services.levels = nullptr;
        services.calls.clear();
    }

    // What a save would write now.
    Bytes saved() {
        Bytes out;
        std::string error;
        EXPECT_TRUE(writeLevelsFile(state().store.toFile(), out, error)) << error;
        return out;
    }

    // A stroke along `row` from column `first` to `last` (the view unscrolled): a press, then a
    // move onto each cell, then the release.
    void stroke(MouseButton button, int row, int first, int last) {
        const int y = (row - 1) * 40;
        form->mouseMove((first - 1) * 40, y);
        form->mouseDown(button, (first - 1) * 40, y);
        for (int c = first; c <= last; ++c) form->mouseMove((c - 1) * 40, y);
        form->mouseUp(button);
    }

    // Selects palette code `code`, as a press on its palette entry does.
    void pick(int code) {
        state().canvas.paletteRow = (code - 12) / 3;
        state().canvas.paletteCol = (code - 12) % 3;
    }
};

// A classic levels file of hardware (byte 6) everywhere, an exit (7) in level 1's first cell.
std::string classicFile(const test::ScratchFolder& scratch) {
    std::vector<char> bytes(170496, 6);
    bytes[60 + 1] = 7;
    const std::string path = scratch.file("LEVELS.DAT");
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    return path;
}

TEST(Undo, EveryCommandUndoneAndRedoneGivesBackTheBytesASaveWrites) {
    struct Command {
        const char* name;
        const char* step;  // the Edit menu's name of it
        std::function<void(ThreeLevelFile&)> run;
    };
    const Command commands[] = {
        {"a painted stroke", "paint",
         [](ThreeLevelFile& e) {
             e.pick(20);
             e.stroke(MouseButton::Left, 2, 1, 6);
         }},
        {"an exit, an object of three cells, dragged on", "paint",
         [](ThreeLevelFile& e) {
             e.pick(tile::kExit);
             e.stroke(MouseButton::Left, 3, 4, 6);
         }},
        {"an erased stroke", "erase", [](ThreeLevelFile& e) { e.stroke(MouseButton::Right, 4, 1, 8); }},
        {"level properties", "level properties",
         [](ThreeLevelFile& e) {
             e.form->levelsDialog().show();
             e.form->levelsDialog().fields.name = "renamed";
             e.form->levelsDialog().fields.width = "30";
             e.form->levelsDialog().saveIt();
         }},
        {"add level", "add level",
         [](ThreeLevelFile& e) {
             e.confirmLevelsDialog([](LevelFields& f) { f.name = "fourth"; });
             e.form->addLevelCommand();
         }},
        {"delete level from the menu", "delete level", [](ThreeLevelFile& e) { e.form->deleteLevelCommand(); }},
        {"delete level in the dialog", "delete level",
         [](ThreeLevelFile& e) {
             e.form->levelsDialog().show();
             e.form->levelsDialog().selectedRow = 1;
             e.form->levelsDialog().deleteLevel();
         }},
        {"move level down", "move level",
         [](ThreeLevelFile& e) {
             e.form->levelsDialog().show();
             e.form->levelsDialog().selectedRow = 0;
             e.form->levelsDialog().moveDown();
         }},
        {"import", "import level",
         [](ThreeLevelFile& e) {
             e.services.openChoices.push_back(classicFile(e.scratch));
             e.services.import = [&e] {
                 e.form->importDialog().name = "imported";
                 e.form->importDialog().tileSet = "forest.dxg";
                 e.form->importDialogImport();
             };
             e.form->importFromClassic();
         }},
    };
    for (const Command& command : commands) {
        ThreeLevelFile e;
        const Bytes before = e.saved();
        command.run(e);
        const Bytes after = e.saved();
        ASSERT_NE(after, before) << command.name << " changed nothing";
        EXPECT_TRUE(e.state().hasUnsavedChanges()) << command.name;
        EXPECT_EQ(e.form->undoText(), std::string("Undo ") + command.step) << command.name;

        e.form->undoCommand();
        EXPECT_EQ(e.saved(), before) << command.name << " undone";
        EXPECT_FALSE(e.state().hasUnsavedChanges()) << command.name << ": back at the saved state";
        EXPECT_FALSE(e.form->canUndo()) << command.name << " is one step";
        EXPECT_EQ(e.form->redoText(), std::string("Redo ") + command.step) << command.name;

        e.form->redoCommand();
        EXPECT_EQ(e.saved(), after) << command.name << " redone";
        EXPECT_TRUE(e.state().hasUnsavedChanges()) << command.name;
        e.form->undoCommand();
        EXPECT_EQ(e.saved(), before) << command.name << " undone again";
    }
}

TEST(Undo, PaintSaveUndoSaveRedoSaveWritesTheSameFilesAsThePaint) {
    ThreeLevelFile e;
    const std::string path = e.state().filePath;
    auto fileBytes = [&] {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const Bytes original = fileBytes();
    e.pick(20);
    e.stroke(MouseButton::Left, 1, 1, 4);
    e.form->saveCommand();
    const Bytes painted = fileBytes();
    ASSERT_NE(painted, original);
    EXPECT_FALSE(e.state().hasUnsavedChanges());

    e.form->undoCommand();
    EXPECT_TRUE(e.state().hasUnsavedChanges()) << "the file on disk holds the paint";
    e.form->saveCommand();
    EXPECT_EQ(fileBytes(), original);
    e.form->redoCommand();
    EXPECT_TRUE(e.state().hasUnsavedChanges());
    e.form->saveCommand();
    EXPECT_EQ(fileBytes(), painted);
    e.form->undoCommand();
    e.form->redoCommand();
    EXPECT_FALSE(e.state().hasUnsavedChanges()) << "undone and redone: back at the saved state";

    // Ctrl+S with the button still held: the stroke so far is saved, and is a step before the
    // saved state.
    e.form->mouseMove(0, 200);
    e.form->mouseDown(MouseButton::Left, 0, 200);
    e.form->saveCommand();
    const Bytes withStroke = fileBytes();
    EXPECT_NE(withStroke, painted);
    e.form->mouseUp(MouseButton::Left);
    EXPECT_FALSE(e.state().hasUnsavedChanges());
    e.form->undoCommand();
    EXPECT_TRUE(e.state().hasUnsavedChanges());
    e.form->saveCommand();
    EXPECT_EQ(fileBytes(), painted) << "the stroke was one step";
}

TEST(Undo, EachStrokeIsOneStepAndANewChangeDropsWhatWasUndone) {
    ThreeLevelFile e;
    e.pick(20);
    e.stroke(MouseButton::Left, 1, 1, 8);
    e.stroke(MouseButton::Right, 2, 1, 8);
    e.stroke(MouseButton::Left, 3, 1, 8);
    const EditorLevel& level = e.state().store.level(1);
    EXPECT_EQ(level.cell(3, 8).tile, 20);
    e.form->undoCommand();
    EXPECT_EQ(level.cell(3, 1).tile, 16);
    EXPECT_EQ(level.cell(2, 5).tile, 15) << "the erase before it stays";
    e.form->undoCommand();
    EXPECT_EQ(level.cell(2, 5).tile, 16);
    EXPECT_EQ(level.cell(1, 8).tile, 20);
    EXPECT_EQ(e.form->redoText(), "Redo erase");

    // A change after an undo: what was undone cannot be redone, and the saved state is gone with it.
    e.form->undoCommand();
    EXPECT_FALSE(e.state().hasUnsavedChanges());
    e.stroke(MouseButton::Left, 5, 1, 1);
    EXPECT_FALSE(e.form->canRedo());
    EXPECT_EQ(e.form->redoText(), "Redo");
    e.form->undoCommand();
    EXPECT_FALSE(e.state().hasUnsavedChanges());
    EXPECT_FALSE(e.form->canUndo());
    EXPECT_EQ(e.form->undoText(), "Undo");

    // A stroke that changes nothing (circuit over circuit) is no step, and drops nothing.
    e.pick(16);
    e.stroke(MouseButton::Left, 6, 1, 3);
    EXPECT_FALSE(e.form->canUndo());
    EXPECT_TRUE(e.form->canRedo());
}

TEST(Undo, ShowsTheLevelTheChangeWasMadeIn) {
    ThreeLevelFile e;
    e.state().currentLevel = 3;
    e.stroke(MouseButton::Right, 1, 2, 2);
    e.state().currentLevel = 1;
    e.form->undoCommand();
    EXPECT_EQ(e.state().currentLevel, 3);
    EXPECT_EQ(e.state().store.level(3).cell(1, 2).tile, 16) << "the circuit came back";
    ASSERT_FALSE(e.services.calls.empty());
    EXPECT_EQ(e.services.calls.back(), "levels:changed") << "an open levels dialog shows the levels afresh";

    // Deleting level 2 from the menu goes back to the remembered level; undo shows level 2 again.
    e.state().currentLevel = 2;
    e.state().previousLevel = 1;
    e.form->deleteLevelCommand();
    EXPECT_EQ(e.state().currentLevel, 1);
    e.form->undoCommand();
    EXPECT_EQ(e.state().currentLevel, 2);
    EXPECT_EQ(e.state().store.level(2).levelName, "two");
    EXPECT_EQ(e.state().store.levelCount(), 3);
}

TEST(Undo, ANewFilesFirstLevelIsAStepAndACancelledAddIsNone) {
    Editor e;
    e.newFile();
    EXPECT_TRUE(e.state().hasUnsavedChanges());
    EXPECT_EQ(e.form->undoText(), "Undo add level");
    // Add level cancelled in its dialog: no step.
    e.form->addLevelCommand();
    EXPECT_EQ(e.form->undoText(), "Undo add level");
    e.form->undoCommand();
    EXPECT_EQ(e.state().store.levelCount(), 0);
    EXPECT_FALSE(e.state().hasUnsavedChanges()) << "the new file had no level";
    EXPECT_FALSE(e.form->canUndo());
    e.form->redoCommand();
    EXPECT_EQ(e.state().store.levelCount(), 1);
    EXPECT_EQ(e.state().currentLevel, 1);
    EXPECT_EQ(e.state().store.level(1).cell(40, 40), (LevelCell{16, 0, kLayerNormal, 0}));

    // Opening or creating a file forgets the steps of the one before.
    e.services.saveChoice = SaveChoice::Discard;
    e.form->closeCommand();
    EXPECT_FALSE(e.form->canUndo());
    EXPECT_FALSE(e.form->canRedo());
}

TEST(CellPatch, SwapsBackAndForthKeepingAboutThreeBytesACell) {
    EditorLevel level;
    level.makeNew();
    const std::vector<LevelCell> before = level.grid;
    // Every cell of the grid changed to one of 60 tiles.
    for (std::size_t i = 0; i < level.grid.size(); ++i) level.grid[i] = {20 + int(i % 60), 0, kLayerNormal, 0};
    const std::vector<LevelCell> after = level.grid;
    CellPatch patch = CellPatch::between(before, after);
    EXPECT_EQ(patch.cellCount(), 10000u);
    EXPECT_LT(patch.memoryBytes(), 31000u) << "a position and a one-byte reference per cell";
    patch.swapWith(level.grid);
    EXPECT_EQ(level.grid, before);
    EXPECT_LT(patch.memoryBytes(), 31000u) << "one value, held once";
    patch.swapWith(level.grid);
    EXPECT_EQ(level.grid, after);

    // More than 256 different values still come back exactly.
    for (std::size_t i = 0; i < level.grid.size(); ++i) level.grid[i].spare = int(i);
    CellPatch wide = CellPatch::between(after, level.grid);
    const std::vector<LevelCell> distinct = level.grid;
    wide.swapWith(level.grid);
    EXPECT_EQ(level.grid, after);
    wide.swapWith(level.grid);
    EXPECT_EQ(level.grid, distinct);
}

TEST(PackedLevel, KeepsAWholeLevelInRunsAndGivesItBackExactly) {
    EditorLevel level;
    level.makeNew();
    level.levelName = "kept";
    level.cell(100, 100) = {63, 1, kLayerOnTop, 2};  // beyond the level's 40 x 40, kept too
    level.cell(1, 1) = {20, 0, kLayerNormal, 0};
    const PackedLevel packed = PackedLevel::of(level);
    EXPECT_LT(packed.memoryBytes(), 200u) << "five runs";
    EXPECT_TRUE(packed.unpack() == level);
}

}  // namespace
}  // namespace qm
