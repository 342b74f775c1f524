// The menu commands on the editor's store without widgets: new, open, save, close, add and delete, and unsaved work.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>

#include <sys/stat.h>
#include <unistd.h>

#include "common/file_io.h"
#include "levelsfile/levels_reader.h"
#include "levelsfile/levels_writer.h"
#include "tests/editor/editor_fixture.h"

namespace qm {
namespace {

using Calls = std::vector<std::string>;
using test::Editor;

// Drives the editor's file and level commands through the Editor fixture. Its recording services
// log each dialog, message and canvas call as a string and answer dialogs from queued choices or
// hooks, so each test checks the order of those calls and the store's state after them. Levels
// files are built with smallFile and the real writer, read back with the real reader and compared
// byte for byte, and a replaced fsync shows how a partly failed save is reported. Commands that
// would lose unsaved work are checked for asking first and for each of the three answers.
const std::string kNoFileAdd = "message:error:You must open or create a new levels file before adding a new level!:ok";

// Reads the whole file so saved files can be compared byte for byte.
std::vector<std::uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// ofstream truncates or creates the file, so an empty vector leaves an empty file, which the
// "empty" case in the open test relies on.
void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A levels file of `count` small levels, each with its own name, size and a cell of its own.
LevelsFile smallFile(int count) {
    // The header word and author are values a new file would not have, so a byte-for-byte round
    // trip shows they were kept.
    LevelsFile file;
    file.header.headerWord = 0x01020304;
    file.header.levelsAuthor = "someone";
    file.header.levelCount = count;
    for (int k = 1; k <= count; ++k) {
        LevelRecord level;
        level.tileSetFile = "forest.dxg";
        level.levelName = "level " + std::to_string(k);
        level.startX = 60;
        level.startY = 100;
        level.spareWord = 7 * k;
        // Widths vary with k: level 1 is 3 wide, level 2 is 4 and level 3 is 2, so each level has
        // its own size.
        level.width = 2 + k % 3;
        level.height = 3;
        // Every cell but one is the same, so a shifted or swapped cell shows in the comparison.
        level.cells.assign(std::size_t(level.width) * 3, LevelCell{15, 1, kLayerNormal, 0});
        // cellAt is counted from 0; the store shows this as cell (1, 1), for example {2, 2,
        // kLayerOnTop, 1} for level 2.
        level.cellAt(0, 0) = {k, 2, kLayerOnTop, 1};
        level.infotronsNeeded = k;
        file.levels.push_back(level);
    }
    return file;
}

void saveFile(const std::string& path, const LevelsFile& file) {
    std::string error;
    // An ASSERT in a void helper ends only this helper on failure, so the calling test goes on
    // after the failure is reported.
    ASSERT_TRUE(saveLevelsFile(path, file, error)) << error;
}

TEST(NewCommand, CreatesAFileWithOneConfirmedLevelAndStartsTheCanvas) {
    Editor e;
    e.services.createNew = [&] {
        e.form->createNewDialog().name = "castle";
        e.form->createNewDialog().author = "Ann";
        return e.form->createNewOk();
    };
    e.confirmLevelsDialog();
    e.form->newCommand();
    // The order matters: the levels dialog is modal and confirmed before the timer starts and the
    // pointer is hidden.
    EXPECT_EQ(e.services.calls, (Calls{"create-new", "levels:modal", "timer:on", "pointer:hidden"}));
    const EditorState& s = e.state();
    EXPECT_TRUE(s.fileOpen);
    EXPECT_EQ(s.fileTitle, "castle");
    EXPECT_EQ(s.store.header.levelsAuthor, "Ann");
    // A new file gets kNewFileHeaderWord, not a value taken from a dialog.
    EXPECT_EQ(s.store.header.headerWord, kNewFileHeaderWord);
    EXPECT_EQ(s.store.levelCount(), 1);
    EXPECT_EQ(s.currentLevel, 1);
    EXPECT_EQ(s.previousLevel, 1);
    const EditorLevel& level = s.store.level(1);
    EXPECT_EQ(level.levelName, "Untitled");
    EXPECT_EQ(level.tileSetFile, "computer.dxg");
    EXPECT_EQ(level.width, 40);
    EXPECT_EQ(level.startX, 100);
    // Cell (100, 100) lies outside the 40-wide level yet still holds the default cell.
    EXPECT_EQ(level.cell(100, 100), (LevelCell{16, 0, 100, 0}));
    // Opening the first level loads its tile set, which holds at least 72 pictures.
    EXPECT_GE(s.tiles.count(), 72) << "the level's tile set is loaded";
    // The canvas draws from the first tick on: the palette panel is not black.
    e.form->timerTick(16);
    // Pixel (700, 20) lies in the palette panel, which is drawn only when a level is shown.
    EXPECT_NE(e.form->surface().pixel(700, 20), 0u);
}

TEST(NewCommand, CancelledInEitherDialog) {
    // Cancel in the levels dialog: the file is open with no level and the canvas is not started.
    Editor e;
    e.services.createNew = [&] { return e.form->createNewOk(); };
    e.form->newCommand();
    // services.levels is not set, so the levels dialog is cancelled.
    EXPECT_EQ(e.services.calls, (Calls{"create-new", "levels:modal"}));
    EXPECT_TRUE(e.state().fileOpen);
    EXPECT_EQ(e.state().store.levelCount(), 0);
    // With no level, currentLevel still points at 1, and the canvas stays stopped.
    EXPECT_EQ(e.state().currentLevel, 1);
    EXPECT_FALSE(e.form->timerEnabled());

    // Cancel in the Create-new dialog: no file is open.
    Editor f;
    // No createNew hook is set, so the Create-new dialog is cancelled and nothing else is called.
    f.form->newCommand();
    EXPECT_EQ(f.services.calls, (Calls{"create-new"}));
    EXPECT_FALSE(f.state().fileOpen);
}

TEST(SaveCommand, AsksForAPathOnceProposingTheTitleThenWritesThere) {
    Editor e;
    e.newFile("castle");
    const std::string path = e.scratch.file("castle.lev");
    // The proposed name is the file title plus ".lev".
    e.form->saveCommand();  // cancelled
    EXPECT_EQ(e.services.calls, (Calls{"save:Save levels file:castle.lev"}));
    EXPECT_FALSE(fileReadable(path));
    const FileDialogRequest& request = e.services.fileDialogs.back();
    EXPECT_EQ(request.filter, "Quillmoor levels files|*.lev|Single level file|*.qol|All files|*.*");
    EXPECT_EQ(request.defaultExtension, "lev");

    e.services.saveChoices.push_back(path);
    e.form->saveCommand();
    e.state().store.level(1).levelName = "renamed";
    // The path is now stored, so this save writes without a dialog; only two "save:" entries
    // appear in the log.
    e.form->saveCommand();  // no dialog now
    // The new level has no exit: the level check says so at each save, which goes on.
    const std::string check =
        "check:The levels file was saved; the level check warns about its levels. Click a warning to see its cell.";
    EXPECT_EQ(e.services.calls, (Calls{"save:Save levels file:castle.lev", "save:Save levels file:castle.lev", check,
                                       check}));
    // One line that names the level "renamed" shows it comes from the last check.
    EXPECT_EQ(e.services.checkLines, (Calls{"Level 1 \"renamed\": The level has no exit."}));
    EXPECT_EQ(e.state().filePath, path);
    LevelsFile read;
    std::string error;
    ASSERT_TRUE(loadLevelsFile(path, read, error)) << error;
    ASSERT_EQ(read.levels.size(), 1u);
    EXPECT_EQ(read.levels[0].levelName, "renamed");
    EXPECT_EQ(read.levels[0].width, 40);

    // Save as always asks, and moves the file's path.
    const std::string other = e.scratch.file("copy.lev");
    e.services.saveChoices.push_back(other);
    // Save as asks even though a path is stored, and afterwards the new path is the file's path.
    e.form->saveAsCommand();
    EXPECT_EQ(e.state().filePath, other);
    // Both saves of the same store give identical bytes.
    EXPECT_EQ(fileBytes(other), fileBytes(path));
}

TEST(SaveCommand, RefusedWithoutAFileAndAFailedWriteKeepsTheWorkUnsaved) {
    Editor e;
    e.form->saveCommand();
    e.form->saveAsCommand();
    // Without a file both commands refuse with a cancel-button box and no dialog.
    EXPECT_EQ(e.services.calls, (Calls{"message:error:No levels file open.:cancel", "message:error:No levels file open.:cancel"}));

    e.newFile();
    e.services.saveChoices.push_back(e.scratch.file("no-such-folder/x.lev"));
    e.form->saveCommand();
    // Three calls: the save dialog, the error box and the level check, which still runs and says
    // the file was not saved.
    ASSERT_EQ(e.services.calls.size(), 3u);
    EXPECT_EQ(e.services.calls[1].rfind("message:error:The levels file was not saved: ", 0), 0u) << e.services.calls[1];
    EXPECT_EQ(e.services.calls[2], "check:The levels file was not saved; the level check warns about its levels. "
                                   "Click a warning to see its cell.");
    // The refused path is not kept, and the work stays unsaved.
    EXPECT_EQ(e.state().filePath, "") << "the next Save asks again";
    EXPECT_TRUE(e.state().hasUnsavedChanges());
}

TEST(SaveCommand, ASaveWhoseFolderCannotBeFlushedIsDoneAndSaysSo) {
    Editor e;
    e.newFile("castle");
    const std::string path = e.scratch.file("castle.lev");
    e.services.saveChoices.push_back(path);
    // Copies the real system calls so they can be put back.
    const SaveSystemCalls real = saveSystemCalls();
    saveSystemCalls().fsync = [](int fd) {
        struct stat st {};
        // Only a directory descriptor fails, with errno EIO, so the file itself is written and
        // flushed and only the folder flush fails.
        if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) return errno = EIO, -1;
        return ::fsync(fd);
    };
    e.form->saveCommand();
    // Put back before the assertions below, so an ASSERT that returns early cannot leave the
    // replacement for later tests.
    saveSystemCalls() = real;
    EXPECT_TRUE(fileReadable(path));
    EXPECT_EQ(e.state().filePath, path);
    EXPECT_FALSE(e.state().hasUnsavedChanges()) << "the file on disk holds the work";
    ASSERT_GE(e.services.calls.size(), 2u) << "the level check may warn after it";
    // The first call is the save dialog, and the second is the information box that reports the
    // save as done.
    EXPECT_EQ(e.services.calls[1].rfind("message:information:" + path + ": saved, but its folder could not be flushed", 0), 0u)
        << e.services.calls[1];
}

TEST(OpenCommand, OpenThenSaveGivesTheFileBackByteForByte) {
    Editor e;
    LevelsFile file = smallFile(3);
    // Entry 500 is far above the count of 3, and the round trip must still keep it.
    file.header.levelOffsets[500] = 12345;  // an entry above the count is carried through
    const std::string path = e.scratch.file("three.lev");
    saveFile(path, file);
    // The saved directory holds the packed offsets; the entry above the count stays.
    const std::vector<std::uint8_t> original = fileBytes(path);

    e.services.openChoices.push_back(path);
    // services.levels is not set, so the levels dialog is cancelled, yet the file stays open.
    e.form->openCommand();  // the levels dialog is cancelled: the file stays open
    EXPECT_EQ(e.services.calls, (Calls{"open:Open levels file:", "levels:modal"}));
    const FileDialogRequest& request = e.services.fileDialogs.back();
    EXPECT_EQ(request.filter, "Levels data file|*.lev|Single level file|*.qol|All files|*.*");
    EXPECT_TRUE(request.mustExist);
    EXPECT_TRUE(e.state().fileOpen);
    EXPECT_EQ(e.state().store.levelCount(), 3);
    EXPECT_EQ(e.state().store.level(2).levelName, "level 2");
    EXPECT_EQ(e.state().store.level(2).cell(1, 1), (LevelCell{2, 2, kLayerOnTop, 1}));
    // A file just opened has no unsaved changes.
    EXPECT_FALSE(e.state().hasUnsavedChanges());

    // Removing the file shows that the next save writes it again at the opened path without
    // asking.
    ASSERT_TRUE(std::filesystem::remove(path));
    e.form->saveCommand();
    EXPECT_EQ(fileBytes(path), original);
}

TEST(OpenCommand, AFileThatCannotBeTakenLeavesTheStoreAsItWas) {
    Editor e;
    e.newFile();
    e.state().store.level(1).levelName = "kept";
    // Discard answers the unsaved-work question raised by the renamed level, so each open goes
    // ahead to the read.
    e.services.saveChoice = SaveChoice::Discard;
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* says;
    };
    std::vector<std::uint8_t> tooMany;
    std::string error;
    // The writer accepts 201 levels; only the reader refuses more than 200.
    ASSERT_TRUE(writeLevelsFile(smallFile(201), tooMany, error)) << error;
    std::vector<std::uint8_t> cut;
    ASSERT_TRUE(writeLevelsFile(smallFile(2), cut, error)) << error;
    // Losing the last 3 bytes cuts into level 2, which the message names.
    cut.resize(cut.size() - 3);
    const Case cases[] = {
        {"201 levels", tooMany, "it holds 201 levels; the editor holds at most 200"},
        {"cut short", cut, "level 2"},
        {"empty", {}, "too short"},
    };
    // The same path is reused; writeBytes overwrites it for each case.
    for (const Case& c : cases) {
        const std::string path = e.scratch.file("bad.lev");
        writeBytes(path, c.bytes);
        e.services.calls.clear();
        e.services.openChoices.push_back(path);
        e.form->openCommand();
        ASSERT_FALSE(e.services.calls.empty()) << c.what;
        const std::string& box = e.services.calls.back();
        EXPECT_EQ(box.rfind("message:error:The levels file could not be opened: " + path, 0), 0u) << box;
        EXPECT_NE(box.find(c.says), std::string::npos) << box;
        // After a refused open no file is open, yet the store still holds its one level named
        // "kept".
        EXPECT_FALSE(e.state().fileOpen) << c.what;
        EXPECT_EQ(e.state().store.levelCount(), 1) << c.what;
        EXPECT_EQ(e.state().store.level(1).levelName, "kept") << c.what;
    }
}

TEST(UnsavedWork, EveryCommandThatWouldLoseItAsksFirst) {
    struct Command {
        const char* name;
        // A pointer to a member function lets one loop run the four commands on each fixture.
        void (EditorForm::*run)();
    };
    const Command commands[] = {{"Exit", &EditorForm::exitCommand},  {"Close", &EditorForm::closeCommand},
                                {"New", &EditorForm::newCommand},    {"Open", &EditorForm::openCommand}};
    for (const Command& command : commands) {
        // No changes: the command acts at once.
        Editor e;
        e.newFile();
        e.services.saveChoices.push_back(e.scratch.file("a.lev"));
        // Saving first leaves no unsaved changes, so the command must not start with "ask".
        e.form->saveCommand();
        e.services.calls.clear();
        (e.form.get()->*command.run)();
        ASSERT_FALSE(e.services.calls.empty());
        EXPECT_NE(e.services.calls.front(), "ask") << command.name;

        // A painted cell: Cancel goes back with nothing done.
        Editor f;
        f.newFile();
        // The move sets the stored position, and the right press erases the cell there; the move
        // to (101, 100) stays in the same cell. That cell is read back below as cell (4, 4).
        f.form->mouseMove(100, 100);
        f.form->mouseDown(MouseButton::Right, 100, 100);
        f.form->mouseMove(101, 100);
        f.form->mouseUp(MouseButton::Right);
        ASSERT_TRUE(f.state().hasUnsavedChanges());
        f.services.calls.clear();
        f.services.saveChoice = SaveChoice::Cancel;
        (f.form.get()->*command.run)();
        // Cancel logs only the question and leaves the file open.
        EXPECT_EQ(f.services.calls, (Calls{"ask"})) << command.name;
        EXPECT_TRUE(f.state().fileOpen) << command.name;

        // Save: a path is asked for; cancelling it is going back too.
        f.services.calls.clear();
        f.services.saveChoice = SaveChoice::Save;
        (f.form.get()->*command.run)();
        // No path is queued, so the save dialog is cancelled, and that counts as going back.
        EXPECT_EQ(f.services.calls, (Calls{"ask", "save:Save levels file:mine.lev"})) << command.name;
        EXPECT_TRUE(f.state().fileOpen) << command.name;

        // Save with a path: written, then the command goes on.
        const std::string path = f.scratch.file("saved.lev");
        f.services.calls.clear();
        f.services.saveChoices.push_back(path);
        (f.form.get()->*command.run)();
        // Each command's first own call after the save: Exit closes, Close stops the timer, New
        // shows Create-new, Open shows the file dialog.
        const std::string goesOn = std::string(command.name) == "Exit"    ? "close"
                                   : std::string(command.name) == "Close" ? "timer:off"
                                   : std::string(command.name) == "New"   ? "create-new"
                                                                          : "open:Open levels file:";
        ASSERT_GE(f.services.calls.size(), 3u) << command.name;
        // Counting from the third call skips the question and the save dialog, and the command's
        // call must appear exactly once.
        EXPECT_EQ(std::count(f.services.calls.begin() + 2, f.services.calls.end(), goesOn), 1) << command.name;
        LevelsFile read;
        std::string error;
        ASSERT_TRUE(loadLevelsFile(path, read, error)) << error;
        // Index 3 * 40 + 3 is row 4, column 4 of the 40-wide level, counted from 1; tile 15 is the
        // erased cell.
        EXPECT_EQ(read.levels[0].cells[3 * 40 + 3].tile, 15) << "the erased cell (4, 4) was saved";

        // Discard: the command acts at once.
        Editor g;
        g.newFile();
        g.state().store.level(1).levelName = "changed";
        g.services.saveChoice = SaveChoice::Discard;
        g.services.calls.clear();
        (g.form.get()->*command.run)();
        ASSERT_GE(g.services.calls.size(), 2u);
        // After Discard no save dialog is shown; the command goes straight on.
        EXPECT_EQ(g.services.calls[0], "ask") << command.name;
    }
}

TEST(CloseCommand, StopsTheCanvasShowsItEmptyAtOnceAndBringsThePointerBack) {
    Editor e;
    e.newFile();
    e.form->timerTick(16);
    // The new level was never saved, so Close asks, and Discard lets it go on.
    e.services.saveChoice = SaveChoice::Discard;  // the new level was never saved
    e.form->closeCommand();
    // No frame comes after the timer stops: the close itself asks for the empty canvas to be shown.
    EXPECT_EQ(e.services.calls, (Calls{"ask", "timer:off", "pointer:arrow", "canvas:changed", "levels:hide"}));
    EXPECT_FALSE(e.state().fileOpen);
    // Close only marks the file closed; the level is still in the store.
    EXPECT_EQ(e.state().store.levelCount(), 1) << "the store is not cleared";
    EXPECT_EQ(e.form->surface().pixel(700, 20), 0u);
}

TEST(LevelCommands, AddWithdrawDeleteAndTheirRefusals) {
    Editor e;
    e.form->addLevelCommand();
    e.form->deleteLevelCommand();
    e.form->editLevelsCommand();
    e.form->importFromClassic();
    // Import with no file shows the same message as Add level.
    EXPECT_EQ(e.services.calls,
              (Calls{kNoFileAdd, "message:error:You must open or create a new levels file before deleting a level!:ok",
                     "message:error:You must first open or create a new levels file:ok", kNoFileAdd}));

    e.newFile();
    // The levels dialog has no hook and is cancelled, so the level just added is withdrawn.
    e.form->addLevelCommand();  // cancelled: back to level 1
    EXPECT_EQ(e.state().store.levelCount(), 1);
    EXPECT_EQ(e.state().currentLevel, 1);
    e.confirmLevelsDialog([](LevelFields& f) { f.name = "second"; });
    // Both confirmed dialogs set the name "second", so levels 2 and 3 share it.
    e.form->addLevelCommand();
    e.form->addLevelCommand();
    EXPECT_EQ(e.state().store.levelCount(), 3);
    EXPECT_EQ(e.state().currentLevel, 3);
    EXPECT_EQ(e.state().previousLevel, 2);
    EXPECT_EQ(e.state().store.level(2).levelName, "second");

    // Delete withdraws the current level and goes back to the one before it; a levels dialog
    // left open shows the list without it.
    e.services.calls.clear();
    // Level 3 is current; deleting it makes level 2 current.
    e.form->deleteLevelCommand();
    EXPECT_EQ(e.state().store.levelCount(), 2);
    EXPECT_EQ(e.state().currentLevel, 2);
    EXPECT_EQ(e.services.calls, (Calls{"levels:changed"}));

    // The store holds at most 200 levels.
    e.state().store.header.levelCount = 200;
    e.services.calls.clear();
    e.form->addLevelCommand();
    e.form->importFromClassic();
    const std::string full = "message:error:This levels file already holds 200 levels, the most the editor can hold.:ok";
    // Add and Import give the same refusal once the store is full.
    EXPECT_EQ(e.services.calls, (Calls{full, full}));
    EXPECT_EQ(e.state().store.levelCount(), 200);

    e.services.calls.clear();
    e.form->editLevelsCommand();
    e.form->aboutCommand();
    e.form->importFromOtherLevFile();
    EXPECT_EQ(e.services.calls,
              (Calls{"levels:modeless", "about", "message:information:This option is not yet avaiable!:ok"}));
}

TEST(DeleteLevel, RightAfterOpeningRemovesLevelOneAndKeepsItCurrent) {
    Editor e;
    const std::string path = e.scratch.file("three.lev");
    saveFile(path, smallFile(3));
    e.services.openChoices.push_back(path);
    e.form->openCommand();
    // Opening makes level 1 current; after the delete, current stays 1, which now holds the old
    // level 2.
    e.form->deleteLevelCommand();
    EXPECT_EQ(e.state().store.levelCount(), 2);
    EXPECT_EQ(e.state().currentLevel, 1);
    EXPECT_EQ(e.state().store.level(1).levelName, "level 2");
}

TEST(MouseOnTheCanvas, PressPaintsWhereTheLastMoveWasAndDragsPaintAndErase) {
    Editor e;
    // With no file open the press is dropped, so the left button is not marked held.
    e.form->mouseDown(MouseButton::Left, 100, 100);  // no file open: ignored
    EXPECT_FALSE(e.state().canvas.leftHeld);

    e.newFile();
    EditorLevel& level = e.state().store.level(1);
    // Pick code 20 (row 2, column 2) on the palette.
    e.form->mouseDown(MouseButton::Left, 725, 181);
    e.form->mouseUp(MouseButton::Left);
    EXPECT_EQ(e.state().canvas.selectedCode(), 20);
    EXPECT_EQ(level.cell(1, 1).tile, 16) << "a palette press paints nothing";
    // A press with no move since start-up paints at the stored position.
    e.state().canvas.mouseX = 0;
    e.state().canvas.mouseY = 0;
    e.form->mouseDown(MouseButton::Left, 300, 300);
    EXPECT_EQ(level.cell(1, 1).tile, 20);
    // The press paints at the stored (0, 0), not at its own (300, 300), and cell (8, 8) stays as
    // it was.
    EXPECT_EQ(level.cell(8, 8).tile, 16);
    // A drag paints at each move; with the right button held too the cell is then erased.
    e.form->mouseMove(100, 60);
    EXPECT_EQ(level.cell(3, 4).tile, 20);
    // Both buttons are now held; with the right one down, the next move erases.
    e.form->mouseDown(MouseButton::Right, 100, 60);
    e.form->mouseMove(140, 60);
    EXPECT_EQ(level.cell(3, 5), (LevelCell{15, 0, kLayerNormal, 0})) << "erased: an empty cell";
    // Moves over the palette panel paint nothing.
    e.form->mouseMove(650, 60);
    EXPECT_EQ(level.cell(3, 17).tile, 16);
    e.form->mouseUp(MouseButton::Left);
    e.form->mouseUp(MouseButton::Right);
    e.form->mouseMove(220, 60);
    EXPECT_EQ(level.cell(3, 7).tile, 16) << "released: moves paint nothing";
}

// Every pixel of the surface is black.
bool allBlack(const Surface& s) {
    // Stops at the first pixel that is not black; a surface with no pixels counts as all black.
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.pixel(x, y) != 0u) return false;
    return true;
}

TEST(LevelCommands, ALevelConfirmedAfterACancelledLevelsDialogIsShown) {
    // New, then Cancel in the levels dialog: no level, the canvas not started. The next level
    // confirmed, by Add level or by Edit in the levels dialog opened from the menu, starts it.
    struct Road {
        const char* name;
        void (*confirm)(Editor&);
    };
    const Road roads[] = {
        {"Add level", [](Editor& e) { e.form->addLevelCommand(); }},
        {"Edit levels", [](Editor& e) {
             // addLevel makes the state that Add level leaves before its dialog, so the menu's
             // Edit levels is what confirms it.
             addLevel(e.state());  // as Add level leaves it, before its dialog is confirmed
             e.form->editLevelsCommand();
         }},
    };
    for (const Road& road : roads) {
        Editor e;
        e.services.createNew = [&] { return e.form->createNewOk(); };
        e.form->newCommand();
        ASSERT_FALSE(e.form->timerEnabled());
        e.services.calls.clear();
        e.confirmLevelsDialog();
        road.confirm(e);
        EXPECT_TRUE(e.form->timerEnabled()) << road.name;
        ASSERT_GE(e.services.calls.size(), 2u) << road.name;
        // Only the last two calls are compared, because the two roads log different calls before
        // them.
        EXPECT_EQ(std::vector<std::string>(e.services.calls.end() - 2, e.services.calls.end()),
                  (Calls{"timer:on", "pointer:hidden"}))
            << road.name;
        e.form->timerTick(16);
        EXPECT_NE(e.form->surface().pixel(20, 20), 0u) << road.name << ": the level is drawn";
    }
}

TEST(DeleteLevel, TheOnlyLevelLeavesAnEmptyCanvasNothingToPaintAndAChange) {
    Editor e;
    e.newFile();
    e.form->timerTick(16);
    ASSERT_FALSE(allBlack(e.form->surface()));
    e.form->deleteLevelCommand();
    EXPECT_EQ(e.state().store.levelCount(), 0);
    // Deleting the file's only level is a change, even though no cell was edited.
    EXPECT_TRUE(e.state().hasUnsavedChanges()) << "the level is gone since the file was created";
    e.form->timerTick(16);
    EXPECT_TRUE(allBlack(e.form->surface())) << "the deleted level is not shown";
    // The pointer arrow is shown again because nothing draws a pointer on an empty canvas.
    EXPECT_EQ(e.services.calls, (Calls{"levels:changed", "pointer:arrow"}))
        << "an open levels dialog lists no level, and nothing draws a pointer over the empty canvas";

    // The deleted level's cells are not painted.
    const EditorLevel gone = e.state().store.level(1);
    e.form->mouseMove(100, 100);
    e.form->mouseDown(MouseButton::Left, 100, 100);
    e.form->mouseMove(140, 100);
    e.form->mouseUp(MouseButton::Left);
    e.form->mouseDown(MouseButton::Right, 140, 100);
    e.form->mouseMove(180, 100);
    e.form->mouseUp(MouseButton::Right);
    EXPECT_TRUE(e.state().store.level(1) == gone);

    // Close asks about the change; once saved there is none.
    e.form->closeCommand();
    // The default answer to the question leaves the file open.
    EXPECT_EQ(e.services.calls.back(), "ask");
    EXPECT_TRUE(e.state().fileOpen);
    e.services.saveChoices.push_back(e.scratch.file("empty.lev"));
    e.form->saveCommand();
    EXPECT_FALSE(e.state().hasUnsavedChanges());
    LevelsFile read;
    std::string error;
    ASSERT_TRUE(loadLevelsFile(e.scratch.file("empty.lev"), read, error)) << error;
    // A file with no level is saved with a level count of 0.
    EXPECT_EQ(read.header.levelCount, 0);

    // Deleting with no level left changes nothing more.
    e.form->deleteLevelCommand();
    EXPECT_FALSE(e.state().hasUnsavedChanges());
}

}  // namespace
}  // namespace qm
