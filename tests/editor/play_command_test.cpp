// "Play this level": the level shown, unsaved edits and all, written alone to a levels file in a temporary folder, and the game started on it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "common/file_io.h"
#include "levelsfile/levels_reader.h"
#include "levelsfile/levels_writer.h"
#include "tests/editor/editor_fixture.h"

namespace qm {
namespace {

using Calls = std::vector<std::string>;
using test::Editor;

// A program folder with the editor's pictures and, when `withGame`, a runnable "quillmoor".
std::string programFolder(const test::ScratchFolder& scratch, bool withGame) {
    const std::string folder = scratch.file("bin");
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(test::binFolder() + "editor.dxg", folder + "/editor.dxg");
    std::filesystem::copy_file(test::binFolder() + "computer.dxg", folder + "/computer.dxg");
    if (withGame) {
        std::ofstream(folder + "/quillmoor") << "#!/bin/sh\n";
        ::chmod((folder + "/quillmoor").c_str(), 0755);
    }
    return folder + "/";
}

std::vector<std::uint8_t> bytesOf(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(readWholeFile(path, bytes, error)) << error;
    return bytes;
}

TEST(PlayLevel, WritesTheShownLevelWithItsEditsAloneAndStartsTheGameOnIt) {
    Editor e;
    const std::string folder = programFolder(e.scratch, true);
    std::string error;
    ASSERT_TRUE(e.form->formCreate(folder, error)) << error;
    e.newFile();
    e.confirmLevelsDialog([](LevelFields& f) { f.name = "second"; });
    e.form->addLevelCommand();
    e.services.saveChoices.push_back(e.scratch.file("two.lev"));
    e.form->saveCommand();
    const std::vector<std::uint8_t> onDisk = bytesOf(e.scratch.file("two.lev"));

    // An edit not saved: an erased cell of level 2, which is shown.
    e.form->mouseMove(0, 0);
    e.form->mouseDown(MouseButton::Right, 0, 0);
    e.form->mouseMove(0, 0);
    e.services.calls.clear();
    e.form->playLevelCommand();  // the stroke still held ends first
    ASSERT_EQ(e.services.calls.size(), 1u);
    const std::string& call = e.services.calls[0];
    const std::string start = "start:" + folder + "quillmoor --play ";
    ASSERT_EQ(call.rfind(start, 0), 0u) << call;
    ASSERT_EQ(call.substr(call.size() - 2), " 1") << call;
    const std::string played = call.substr(start.size(), call.size() - 2 - start.size());
    EXPECT_EQ(played.rfind(std::filesystem::temp_directory_path().string(), 0), 0u) << played;

    // The file holds level 2 alone, as a save writes it: the header of the open file, then its record.
    LevelsFile expected;
    expected.header.headerWord = kNewFileHeaderWord;
    expected.header.levelsAuthor = "me";
    expected.header.levelCount = 1;
    expected.levels.push_back(e.state().store.level(2).toRecord());
    ASSERT_EQ(expected.levels[0].levelName, "second");
    ASSERT_EQ(expected.levels[0].cellAt(0, 0).tile, 15) << "the edit not saved is in it";
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(writeLevelsFile(expected, bytes, error)) << error;
    EXPECT_EQ(bytesOf(played), bytes);

    // The editor stays as it was: the file open, its edit unsaved, the file on disk untouched.
    EXPECT_TRUE(e.state().fileOpen);
    EXPECT_TRUE(e.state().hasUnsavedChanges());
    EXPECT_EQ(bytesOf(e.scratch.file("two.lev")), onDisk);

    // A second play gets a file of its own, so a game still running keeps its level; the folder
    // goes with the editor.
    e.form->playLevelCommand();
    ASSERT_EQ(e.services.calls.size(), 2u);
    EXPECT_NE(e.services.calls[1], call);
    e.form.reset();
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(played).parent_path()));
}

TEST(PlayLevel, SaysWhyWhenThereIsNothingToPlayNoGameOrTheGameFails) {
    Editor e;
    e.form->playLevelCommand();
    EXPECT_EQ(e.services.calls, (Calls{"message:error:You must first open or create a new levels file:ok"}));
    e.services.createNew = [&] { return e.form->createNewOk(); };
    e.form->newCommand();  // the levels dialog cancelled: no level
    e.services.calls.clear();
    e.form->playLevelCommand();
    EXPECT_EQ(e.services.calls,
              (Calls{"message:error:This levels file has no level to play; add one with \"Add level\".:ok"}));

    Editor noGame;
    const std::string folder = programFolder(noGame.scratch, false);
    std::string error;
    ASSERT_TRUE(noGame.form->formCreate(folder, error)) << error;
    noGame.newFile();
    noGame.form->playLevelCommand();
    EXPECT_EQ(noGame.services.calls, (Calls{"message:error:The game program \"quillmoor\" is not in " + folder +
                                            ", so the level cannot be played.:ok"}));

    Editor failing;
    const std::string withGame = programFolder(failing.scratch, true);
    ASSERT_TRUE(failing.form->formCreate(withGame, error)) << error;
    failing.newFile();
    failing.services.programStarts = false;
    failing.form->playLevelCommand();
    ASSERT_EQ(failing.services.calls.size(), 2u);
    EXPECT_EQ(failing.services.calls[1], "message:error:The game could not be started: it crashed at once:ok");
}

// A level the game would refuse is not handed to it: the box gives the game's own reason. A game
// that ends with an error is never silent: its message, or its exit status, comes in a box.
TEST(PlayLevel, ALevelTheGameRefusesOrAGameEndingWithAnErrorIsSaidInABox) {
    Editor e;
    const std::string folder = programFolder(e.scratch, true);
    std::string error;
    ASSERT_TRUE(e.form->formCreate(folder, error)) << error;
    e.newFile();
    EditorLevel& level = e.state().store.level(1);
    level.startX = 41 * 40 + 20;  // column 41 of a level 40 wide
    e.form->playLevelCommand();
    EXPECT_EQ(e.services.calls, (Calls{"message:error:The game cannot play level 1 \"Untitled\": the player's start "
                                       "(1660, 100) lies outside the level.:ok"}));

    level.startX = 100;
    struct Ending {
        std::string status, message;
        Calls boxes;
    };
    const Ending endings[] = {
        {"1\n", "Quillmoor: level-1.lev: level 1: no tile set\n\n",
         {"message:error:The game ended with an error:\nQuillmoor: level-1.lev: level 1: no tile set:ok"}},
        {"139\n", "", {"message:error:The game ended with exit status 139 and no message.:ok"}},
        {"0\n", "a warning on the way\n", {}},
    };
    for (const Ending& ending : endings) {
        e.services.calls.clear();
        e.form->playLevelCommand();
        ASSERT_EQ(e.services.calls.size(), 1u);
        ASSERT_FALSE(e.services.programStatusPath.empty());
        e.form->checkPlayedGames();
        EXPECT_EQ(e.services.calls.size(), 1u) << "still playing: nothing to say";
        std::ofstream(e.services.programErrorPath) << ending.message;
        std::ofstream(e.services.programStatusPath) << ending.status;
        e.form->checkPlayedGames();
        e.form->checkPlayedGames();
        const Calls boxes(e.services.calls.begin() + 1, e.services.calls.end());
        EXPECT_EQ(boxes, ending.boxes) << ending.status << ": said once";
    }
}

}  // namespace
}  // namespace qm
