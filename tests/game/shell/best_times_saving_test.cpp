// Best times kept beside the roster: a win saved at once, a slower one kept out, the menu and the outcome showing them, players renamed and deleted, a damaged file kept aside.
#include <gtest/gtest.h>

#include <cerrno>

#include "common/file_io.h"
#include "game/shell/best_times_file.h"
#include "game/shell/message_ids.h"
#include "tests/game/shell/level_session.h"

namespace qm {
namespace {

constexpr Color kGold = rgb(255, 216, 96);

// Pixels of exactly this colour inside the rectangle.
int pixelsOf(const Surface& surface, Color color, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += surface.pixel(x, y) == color;
    return n;
}

// The main menu's panels in place, showing level `level` for player `player`. (The test's
// backdrop is small: the last frame is drawn on black.)
void showMenu(test::LevelSession& s, int player, int level) {
    s.state().roster.currentPlayer = player;
    s.state().levels.selectedLevel = level;
    frontEndReset(s.game());
    switchState(s.game(), ScreenId::MainMenu);
    for (int n = 0; n < 40; ++n) s.frame();
    s.game().services.surface.fill(rgb(0, 0, 0));
    s.frame();
}

TEST(BestTimesSaving, AWinIsSavedAtOnceASlowerOneKeepsTheBestAndTheOutcomeAndTheMenuShowThem) {
    test::TestDataFolder folder;
    folder.write("quillmoor.lev", test::stepLevels(3));
    test::writePlayers(folder, {"Ann", "Bob"});
    test::LevelSession s(folder);
    ASSERT_TRUE(s.created);

    // The step left takes 140 ms of play.
    s.winLevel(2, 1, 0);
    EXPECT_TRUE(s.state().playing.newBest);
    EXPECT_EQ(folder.read("besttimes.txt"),
              formatBestTimes({}) + "player Bob\n"
                                    "level 1 140\n")
        << "saved in the frame the outcome came";
    EXPECT_GT(pixelsOf(s.game().services.surface, kGold, 0, 312, 640, 362), 20) << "\"New best time\" in gold";

    // Slower: the best stays, and the outcome says what it is.
    s.winLevel(2, 1, 30);
    EXPECT_FALSE(s.state().playing.newBest);
    EXPECT_EQ(bestTime(s.state().bestTimes, 2, 1), 140);
    EXPECT_EQ(pixelsOf(s.game().services.surface, kGold, 0, 312, 640, 362), 0);
    // Another level is a first win again: 100 ms of waiting and the step of 140 ms.
    s.winLevel(2, 3, 10);
    EXPECT_TRUE(s.state().playing.newBest);
    EXPECT_EQ(folder.read("besttimes.txt"),
              formatBestTimes({}) + "player Bob\n"
                                    "level 1 140\n"
                                    "level 3 240\n");

    // The menu's level panel shows the player's best for the level selected, and nothing where
    // there is none: another level, another player.
    showMenu(s, 2, 1);
    const int shown = pixelsOf(s.game().services.surface, kGold, 470, 360, 620, 380);
    EXPECT_GT(shown, 20);
    showMenu(s, 2, 2);
    EXPECT_EQ(pixelsOf(s.game().services.surface, kGold, 470, 360, 620, 380), 0);
    showMenu(s, 1, 1);
    EXPECT_EQ(pixelsOf(s.game().services.surface, kGold, 470, 360, 620, 380), 0);
}

TEST(BestTimesSaving, ARenamedPlayerKeepsTheTimesADeletedOneTakesThemAlongAndTheFileComesBackAtTheNextStart) {
    test::TestDataFolder folder;
    folder.write("quillmoor.lev", test::stepLevels(3));
    test::writePlayers(folder, {"Ann", "Bob", "Cleo"});
    // Dan is not in the roster (any more): his times are kept all the same.
    folder.write("besttimes.txt",
                 "player Ann\nlevel 1 5000\n"
                 "player Bob\nlevel 1 6000\nlevel 2 7000\n"
                 "player Dan\nlevel 3 9000\n"
                 "player Cleo\nlevel 2 8000\n");
    test::LevelSession s(folder);
    ASSERT_TRUE(s.created);
    const BestTimes& best = s.state().bestTimes;
    EXPECT_EQ(bestTime(best, 1, 1), 5000);
    EXPECT_EQ(bestTime(best, 2, 2), 7000);
    EXPECT_EQ(bestTime(best, 3, 2), 8000);
    s.frame();
    EXPECT_EQ(folder.read("besttimes.txt").substr(0, 10), "player Ann") << "nothing changed, nothing written";

    s.state().roster.playerNames[2] = "Robert";  // as the menu's edit does
    s.frame();
    EXPECT_EQ(folder.read("besttimes.txt"), formatBestTimes({}) +
                                                "player Ann\nlevel 1 5000\n"
                                                "player Robert\nlevel 1 6000\nlevel 2 7000\n"
                                                "player Cleo\nlevel 2 8000\n"
                                                "player Dan\nlevel 3 9000\n");

    // Ann deleted with the menu's delete button.
    showMenu(s, 1, 1);
    FrameInput click;
    click.pointerMove(250, 368);
    click.pointerDown(250, 368);
    click.pointerUp(250, 368);
    s.frame(click);
    ASSERT_EQ(s.state().roster.rosterCount, 2);
    EXPECT_EQ(s.state().roster.playerNames[1], "Robert");
    EXPECT_EQ(bestTime(best, 1, 2), 7000);
    EXPECT_EQ(bestTime(best, 2, 2), 8000);
    EXPECT_EQ(bestTime(best, 3, 2), 0);
    const std::string saved = folder.read("besttimes.txt");
    EXPECT_EQ(saved, formatBestTimes({}) +
                         "player Robert\nlevel 1 6000\nlevel 2 7000\n"
                         "player Cleo\nlevel 2 8000\n"
                         "player Dan\nlevel 3 9000\n");
    s.game().services.window.closeWindow();
    formClose(s.game());
    EXPECT_EQ(folder.read("besttimes.txt"), saved) << "the close writes the same";

    // A new player in the place Ann's deletion freed starts without times; the next start
    // finds everyone's again.
    test::LevelSession again(folder);
    ASSERT_TRUE(again.created);
    EXPECT_TRUE(again.state().bestTimes.players == best.players);
    EXPECT_EQ(again.state().bestTimes.unplaced, best.unplaced);
    EXPECT_TRUE(again.state().bestTimes.players[3].empty());
}

TEST(BestTimesSaving, ADamagedFileIsKeptAsideWithANoticeAndAFailedSaveIsToldOnce) {
    test::TestDataFolder folder;
    folder.write("quillmoor.lev", test::stepLevels(1));
    test::writePlayers(folder, {"Ann"});
    const std::string damaged = "player Ann\nlevel 0 5000\n";
    folder.write("besttimes.txt", damaged);
    test::LevelSession s(folder);
    ASSERT_TRUE(s.created);
    EXPECT_FALSE(folder.exists("besttimes.txt"));
    EXPECT_EQ(folder.read("besttimes.txt.damaged"), damaged);
    EXPECT_TRUE(s.state().bestTimes == BestTimes{});
    // Told on the title menu, as the roster's and the settings' notices are.
    const ShellState& shell = s.state().shell;
    const int first = static_cast<int>(MessageId::BestTimesDamaged);
    ASSERT_FALSE(shell.startupNotices.empty());
    EXPECT_EQ(shell.startupNotices[0], first);
    std::string notice;
    for (int n = first; n < first + kNoticeLines; ++n) notice += s.state().messages.messageTexts[n] + " ";
    EXPECT_EQ(notice.find("besttimes.txt is damaged (line 2: the level number must be 1 to 100): kept as "
                          "besttimes.txt.damaged, best times start afresh"),
              0u)
        << notice;

    // Writes fail: the win stays in the game, the player is told once, the next change tries again.
    SaveSystemCalls real = saveSystemCalls();
    saveSystemCalls().write = [](int, const void*, size_t) -> ssize_t { return errno = ENOSPC, -1; };
    s.winLevel(1, 1, 0);
    const Messages& m = s.state().messages;
    bool told = false;
    for (int i = 0; i < m.queueLength; ++i) told = told || m.msgQueue[i].number == static_cast<int>(MessageId::BestTimesNotSaved);
    EXPECT_TRUE(told);
    const int lines = m.queueLength;
    s.frame();
    EXPECT_EQ(m.queueLength, lines) << "nothing more the next frame";
    saveSystemCalls() = real;
    EXPECT_FALSE(folder.exists("besttimes.txt"));
    EXPECT_EQ(bestTime(s.state().bestTimes, 1, 1), 140);
    formClose(s.game());
    EXPECT_EQ(folder.read("besttimes.txt"), formatBestTimes({}) + "player Ann\nlevel 1 140\n") << "the close saves it";
    EXPECT_EQ(folder.read("besttimes.txt.damaged"), damaged);
}

}  // namespace
}  // namespace qm
