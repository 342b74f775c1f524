// The roster is saved the moment it changes, not only at close; a failed save is told once.
#include <gtest/gtest.h>

#include <cerrno>

#include "common/file_io.h"
#include "game/shell/frame_driver.h"
#include "game/shell/message_ids.h"
#include "game/shell/roster_file.h"
#include "game/shell/startup.h"
#include "game/shell/state_machine.h"
#include "tests/game/data_folder.h"
#include "tests/game/doubles.h"

namespace qm {
namespace {

Roster readRoster(const test::TestDataFolder& folder) {
    const std::string text = folder.read("playersnames.grf");
    Roster roster;
    EXPECT_TRUE(parseRoster(std::vector<std::uint8_t>(text.begin(), text.end()), roster).ok);
    return roster;
}

TEST(RosterSaving, APlayerAddedInTheMenuIsOnDiskAfterThatFrameAndAFailedSaveIsToldOnce) {
    test::TestDataFolder folder;
    test::TestGame t;
    ASSERT_TRUE(formCreate(t.game, folder.dir()));
    auto frame = [&t](FrameInput input = {}) { runFrame(t.game, input, 10); };
    frame();  // the splash: nothing changed, nothing written
    EXPECT_FALSE(folder.exists("playersnames.grf"));

    switchState(t.game, ScreenId::MainMenu);
    for (int i = 0; i < 34; ++i) frame();
    for (char ch : std::string("aAnn\r")) {
        FrameInput typed;
        typed.typed(ch);
        frame(typed);
    }
    ASSERT_TRUE(folder.exists("playersnames.grf"));
    Roster saved = readRoster(folder);
    EXPECT_EQ(saved.rosterCount, 1);
    EXPECT_EQ(saved.playerNames[1], "Ann");

    // A win recorded by any screen is saved the same way.
    t.game.state.roster.playerProgress[1] = 3;
    frame();
    EXPECT_EQ(readRoster(folder).playerProgress[1], 3);

    // Writes fail: the player is told once, not every frame.
    SaveSystemCalls real = saveSystemCalls();
    saveSystemCalls().write = [](int, const void*, size_t) -> ssize_t { return errno = ENOSPC, -1; };
    t.game.state.roster.playerProgress[1] = 4;
    frame();
    const int lines = t.game.state.messages.queueLength;
    frame();
    saveSystemCalls() = real;
    ASSERT_GE(lines, 1);
    EXPECT_EQ(t.game.state.messages.queueLength, lines) << "nothing more the next frame";
    const int notice = t.game.state.messages.msgQueue[0].number;
    EXPECT_EQ(notice, static_cast<int>(MessageId::RosterNotSaved));
    EXPECT_NE(t.game.state.messages.messageTexts[notice].find("playersnames.grf"), std::string::npos);
    EXPECT_EQ(readRoster(folder).playerProgress[1], 3) << "the file on disk is the last good one";
    // The next change is saved again.
    t.game.state.roster.playerProgress[1] = 5;
    frame();
    EXPECT_EQ(readRoster(folder).playerProgress[1], 5);
}

}  // namespace
}  // namespace qm
