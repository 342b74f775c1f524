// The import from a classic levels file: the translation table on a synthetic source file, the dialog and the command.
#include "editor/dialogs/classic_source.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/editor/editor_fixture.h"

namespace qm {
namespace {

using Calls = std::vector<std::string>;
using test::Editor;

// Builds a synthetic classic levels file in memory, 111 records of kRecord bytes each, and checks
// how the editor reads and translates it. The byte-to-cell table and one translated level are
// tested directly, then the size check on the raw bytes, then the whole import command through the
// recording services, whose import hook acts as the user in the import dialog. Each command test
// writes the file to the scratch folder first and queues the path the open dialog returns before
// calling importFromClassic; with no path queued the dialog counts as cancelled.
constexpr int kRecord = 1536;

// 111 records of 1536 bytes: every playfield holds hardware (6), titles "LEVEL nnn" padded with
// dashes; level 2's interior starts with the bytes 0 to 40 in its first row.
std::vector<std::uint8_t> sourceBytes() {
    // 111 records of 1536 bytes give 170496, the exact size readClassicSource asks for; filling
    // with 6 makes every cell not set below translate to tile 41.
    std::vector<std::uint8_t> bytes(170496, 6);
    for (int n = 1; n <= 111; ++n) {
        // Record n starts (n - 1) * 1536 bytes in, so level 2 starts at byte 1536.
        std::uint8_t* record = bytes.data() + (n - 1) * kRecord;
        std::string title = "LEVEL " + std::to_string(n);
        // The padding makes "LEVEL 1" 7 letters and 16 dashes, and "LEVEL 111" 9 letters and 14
        // dashes; the dialog lines checked below show both.
        title.resize(23, '-');
        // Byte 1446 of each record is where the title is placed; the import dialog reads the 23
        // bytes back from there.
        std::copy(title.begin(), title.end(), record + 1446);
    }
    std::uint8_t* level2 = bytes.data() + kRecord;
    // Rows in a record are 60 bytes wide, so 60 + 1 + b is row 1, column 1 + b. With the outer
    // ring left out, this lands in the level's cell (1, b + 1), so byte 7 sits in cell (1, 8).
    for (int b = 0; b <= 40; ++b) level2[60 + 1 + b] = std::uint8_t(b);  // row 1, columns 1..41 of the interior
    // Row 22, column 58 of the record becomes the level's cell (22, 58), the last interior cell.
    level2[22 * 60 + 58] = 7;  // the last interior cell
    level2[0] = 3;              // the outer ring is left out
    return bytes;
}

ClassicSource source() {
    ClassicSource s;
    std::string error;
    // An EXPECT, not an ASSERT, so a refused read is reported and the test still gets the
    // default-built source.
    EXPECT_TRUE(readClassicSource(sourceBytes(), s, error)) << error;
    return s;
}

TEST(ClassicSource, TranslatesEachElementByTheTable) {
    struct Row {
        int byte, tile, pattern, layer;
    };
    // Bytes 41, 200 and 255 stand for every byte above 40 and share byte 2's translation {16, 0,
    // 100}. Only bytes 9 to 16 use layer 102, and only 27 and 38 use pattern 1.
    const Row expected[] = {
        {0, 15, 0, 100},  {1, 20, 0, 100},  {2, 16, 0, 100},  {3, 16, 0, 100},  {4, 12, 0, 100},
        {5, 28, 0, 100},  {6, 41, 0, 100},  {7, 63, 0, 100},  {8, 21, 0, 100},  {9, 49, 0, 102},
        {10, 50, 0, 102}, {11, 51, 0, 102}, {12, 52, 0, 102}, {13, 49, 0, 102}, {14, 50, 0, 102},
        {15, 51, 0, 102}, {16, 52, 0, 102}, {17, 38, 0, 100}, {18, 21, 0, 100}, {19, 53, 0, 100},
        {20, 19, 0, 100}, {21, 16, 0, 100}, {22, 16, 0, 100}, {23, 16, 0, 100}, {24, 39, 0, 100},
        {25, 16, 0, 100}, {26, 29, 0, 100}, {27, 29, 1, 100}, {28, 32, 0, 100}, {29, 35, 0, 100},
        {30, 56, 0, 100}, {31, 35, 0, 100}, {32, 56, 0, 100}, {33, 34, 0, 100}, {34, 35, 0, 100},
        {35, 35, 0, 100}, {36, 36, 0, 100}, {37, 31, 0, 100}, {38, 31, 1, 100}, {39, 16, 0, 100},
        {40, 16, 0, 100}, {41, 16, 0, 100}, {200, 16, 0, 100}, {255, 16, 0, 100},
    };
    // The table is indexed by the raw byte, so all 256 values have a cell.
    const std::array<LevelCell, 256> table = classicTranslationTable();
    for (const Row& r : expected)
        EXPECT_EQ(table[std::size_t(r.byte)], (LevelCell{r.tile, 0, r.layer, r.pattern})) << r.byte;

    // Through a level: row 1 of the interior holds bytes 0..40 in columns 1..41.
    EditorLevel level;
    level.makeNew();
    // A nonzero spare value shows whether translation keeps it: the check below expects cell (1,
    // 1) to still hold 9, while the other cells keep the new level's 0.
    level.cell(1, 1).spare = 9;
    // Level 2 is numbered from 1, so this reads the record at byte 1536, the one given bytes 0 to
    // 40 above.
    translateClassicLevel(source(), 2, level);
    // The record's 60 x 24 grid minus its one-cell ring gives 58 x 22.
    EXPECT_EQ(level.width, 58);
    EXPECT_EQ(level.height, 22);
    for (const Row& r : expected) {
        if (r.byte > 40) continue;
        EXPECT_EQ(level.cell(1, r.byte + 1), (LevelCell{r.tile, r.byte == 0 ? 9 : 0, r.layer, r.pattern})) << r.byte;
    }
    // Byte 7 written at row 22, column 58 translates to tile 63.
    EXPECT_EQ(level.cell(22, 58).tile, 63);
    // Cell (2, 1) was never written, so it holds the fill byte 6, which is tile 41.
    EXPECT_EQ(level.cell(2, 1).tile, 41);
    // makeNew's default cell {16, 0, 100, 0} survives outside the translated area.
    EXPECT_EQ(level.cell(23, 1), (LevelCell{16, 0, 100, 0})) << "cells below 22 x 58 keep the new level's";
    // 100 is the new level's start X, so translation leaves the start position alone.
    EXPECT_EQ(level.startX, 100);
}

TEST(ClassicSource, RefusesAShortFileAndIgnoresBytesPastTheLevels) {
    ClassicSource s;
    std::string error;
    std::vector<std::uint8_t> bytes = sourceBytes();
    // One byte short, 170495, is enough to be refused.
    bytes.pop_back();
    EXPECT_FALSE(readClassicSource(bytes, s, error));
    EXPECT_EQ(error, "it is 170495 bytes long, and a classic levels file holds 111 levels in 170496 bytes");
    // Zeros past byte 170496 are accepted, and only the first 170496 bytes are kept, as the size
    // check shows.
    bytes.resize(200000, 0);  // longer: the bytes past the levels are ignored
    EXPECT_TRUE(readClassicSource(bytes, s, error)) << error;
    EXPECT_EQ(s.bytes.size(), 170496u);

}

struct ImportSetup : Editor {
    std::string path = scratch.file("LEVELS.DAT");
    // The default argument writes the full synthetic file; the short-file case passes its own
    // bytes.
    explicit ImportSetup(const std::vector<std::uint8_t>& bytes = sourceBytes()) {
        // newFile leaves one confirmed level, so an import becomes level 2.
        newFile();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
};

TEST(ImportCommand, AddsTheChosenLevelTranslatedUnderItsNewName) {
    ImportSetup e;
    // The queued path is what the open dialog returns; without it the dialog counts as cancelled.
    e.services.openChoices.push_back(e.path);
    // This hook runs while the import dialog is shown, which logs "import", and plays the user's
    // edits there.
    e.services.import = [&] {
        ImportDialog& d = e.form->importDialog();
        EXPECT_EQ(d.lines.size(), 111u);
        // Lines are the record number and the 23 title bytes, as padded in sourceBytes.
        EXPECT_EQ(d.lines[0], "1 LEVEL 1----------------");
        EXPECT_EQ(d.lines[110], "111 LEVEL 111--------------");
        EXPECT_EQ(d.name, "Untitled");
        EXPECT_EQ(d.tileSet, "Computer.dxg");
        // Line index 1 is the second line, so level 2 of the source is imported.
        d.selectedLine = 1;
        d.name = "Imported";
        d.tileSet = "forest.dxg";
        EXPECT_TRUE(e.form->importDialogImport());
    };
    e.form->importFromClassic();
    // The open dialog proposes "Levels.dat" as the file name. A successful import adds no message
    // box after "import".
    EXPECT_EQ(e.services.calls, (Calls{"open:Import level from classic levels file:Levels.dat", "import"}));
    const FileDialogRequest& request = e.services.fileDialogs.back();
    EXPECT_EQ(request.filter, "Classic levels file|*.dat|Others data file|*.d*|All files|*.*");
    EXPECT_EQ(request.defaultExtension, "dat");
    // The imported level is appended after the existing one and made current.
    EXPECT_EQ(e.state().store.levelCount(), 2);
    EXPECT_EQ(e.state().currentLevel, 2);
    const EditorLevel& level = e.state().store.level(2);
    EXPECT_EQ(level.levelName, "Imported");
    EXPECT_EQ(level.tileSetFile, "forest.dxg");
    EXPECT_EQ(level.width, 58);
    // Column 8 holds byte 7, tile 63; column 10 holds byte 9, the first with layer 102.
    EXPECT_EQ(level.cell(1, 8), (LevelCell{63, 0, 100, 0}));
    EXPECT_EQ(level.cell(1, 10), (LevelCell{49, 0, 102, 0}));
    // The dialog keeps its last name so the next import starts from it.
    EXPECT_EQ(e.form->importDialog().name, "Imported") << "the fields keep their texts";
}

TEST(ImportCommand, CancelsAndRefusalsAddNoLevel) {
    // Cancel in the file dialog.
    ImportSetup e;
    // No open choice is queued, so the file dialog is cancelled and nothing follows.
    e.form->importFromClassic();
    EXPECT_EQ(e.state().store.levelCount(), 1);

    // Cancel in the import dialog after a refused Import: a missing tile set, no line.
    e.services.openChoices.push_back(e.path);
    e.services.import = [&] {
        ImportDialog& d = e.form->importDialog();
        // A tile set that cannot be found is refused with a cancel-button box, and the dialog
        // stays open.
        d.tileSet = "nosuch.dxg";
        EXPECT_FALSE(e.form->importDialogImport());
        // The file exists, but a name with a folder in it fails the level check, which names level
        // 2, the number the import would have given.
        d.tileSet = test::binFolder() + "kitchen.dxg";  // there, but a name the game refuses
        EXPECT_FALSE(e.form->importDialogImport());
        d.tileSet = "kitchen.dxg";
        // -1 means no line is chosen in the list.
        d.selectedLine = -1;
        EXPECT_FALSE(e.form->importDialogImport());
    };
    // Clearing drops the log of the first, cancelled run, so only this run's calls are compared.
    e.services.calls.clear();
    e.form->importFromClassic();
    EXPECT_EQ(e.services.calls,
              (Calls{"open:Import level from classic levels file:Levels.dat", "import",
                     "message:error:The dxg graphics file you choosed dose'nt exist!:cancel",
                     "message:error:level 2: the tile set \"" + test::binFolder() +
                         "kitchen.dxg\" is not a file name:ok",
                     "message:error:Choose the level to import in the list.:ok"}));
    // The hook returns without a successful Import, so the dialog ends as cancelled and no level
    // is added.
    EXPECT_EQ(e.state().store.levelCount(), 1);
    EXPECT_EQ(e.state().currentLevel, 1);

    // A file too short: a box, and the command ends before a level is added.
    std::vector<std::uint8_t> shortBytes(1000, 0);
    // 1000 bytes fail the size check before the import dialog is shown, which is why only two
    // calls are logged.
    ImportSetup f(shortBytes);
    f.services.openChoices.push_back(f.path);
    f.form->importFromClassic();
    ASSERT_EQ(f.services.calls.size(), 2u);
    EXPECT_EQ(f.services.calls[1], "message:error:The classic levels file could not be read: " + f.path +
                                       ": it is 1000 bytes long, and a classic levels file holds 111 levels in "
                                       "170496 bytes:ok");
    EXPECT_EQ(f.state().store.levelCount(), 1);
}

TEST(ImportCommand, ImportsBytesAboveFortyAsBase) {
    // Offsets 61 to 63 are row 1, columns 1 to 3 of record 1, which selectedLine 0 imports.
    std::vector<std::uint8_t> odd = sourceBytes();
    odd[60 + 1] = 99;
    odd[60 + 2] = 255;
    odd[60 + 3] = 41;
    ImportSetup g(odd);
    g.services.openChoices.push_back(g.path);
    g.services.import = [&] {
        g.form->importDialog().selectedLine = 0;
        // A lower-case tile set name is accepted.
        g.form->importDialog().tileSet = "computer.dxg";
        EXPECT_TRUE(g.form->importDialogImport());
    };
    g.form->importFromClassic();
    EXPECT_EQ(g.services.calls, (Calls{"open:Import level from classic levels file:Levels.dat", "import"}));
    ASSERT_EQ(g.state().store.levelCount(), 2);
    for (int column = 1; column <= 3; ++column)
        EXPECT_EQ(g.state().store.level(2).cell(1, column), (LevelCell{16, 0, 100, 0})) << column;
    // Column 4 keeps the fill byte 6, tile 41, showing the translation did not shift.
    EXPECT_EQ(g.state().store.level(2).cell(1, 4), (LevelCell{41, 0, 100, 0}));
}

TEST(ImportCommand, ALevelImportedIntoAFileWithoutLevelsStartsTheCanvas) {
    // New, Cancel in the levels dialog: no level and no canvas yet; the import brings both.
    Editor e;
    // Only Create-new is confirmed; the levels dialog has no hook and is cancelled, leaving a file
    // with no level and a stopped timer.
    e.services.createNew = [&] { return e.form->createNewOk(); };
    e.form->newCommand();
    ASSERT_FALSE(e.form->timerEnabled());
    const std::string path = e.scratch.file("LEVELS.DAT");
    const std::vector<std::uint8_t> bytes = sourceBytes();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    e.services.openChoices.push_back(path);
    e.services.import = [&] {
        e.form->importDialog().tileSet = "computer.dxg";
        EXPECT_TRUE(e.form->importDialogImport());
    };
    e.services.calls.clear();
    e.form->importFromClassic();
    // With no level shown before, the import also starts the timer and hides the pointer, as a
    // confirmed New does.
    EXPECT_EQ(e.services.calls, (Calls{"open:Import level from classic levels file:Levels.dat", "import", "timer:on",
                                       "pointer:hidden"}));
    // The import becomes level 1 of the empty file.
    EXPECT_EQ(e.state().store.levelCount(), 1);
    EXPECT_TRUE(e.form->timerEnabled());
}

}  // namespace
}  // namespace qm
