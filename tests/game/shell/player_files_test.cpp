// The player's files when their folder cannot be made or a file there cannot be read: what the
// player is told, once, and that nothing is lost or saved over.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/file_io.h"
#include "game/shell/best_times_file.h"
#include "game/shell/frame_driver.h"
#include "game/shell/messages.h"
#include "game/shell/roster_file.h"
#include "game/shell/startup.h"
#include "tests/game/data_folder.h"
#include "tests/game/doubles.h"

namespace qm {
namespace {

using test::TestDataFolder;
using test::TestGame;

// The lines of the notice window creation wrote from `first` on, joined by spaces ("" if none).
std::string noticeText(const Game& g, MessageId first) {
    std::string text;
    for (int number : g.state.shell.startupNotices) {
        if (number < messageNumber(first) || number >= messageNumber(first) + kNoticeLines) continue;
        text += (text.empty() ? "" : " ") + g.state.messages.messageTexts[static_cast<std::size_t>(number)];
    }
    return text;
}

bool queued(const Game& g, MessageId first) { return noticeQueued(g.state.messages, first); }

// A player added in the menu, and a level won by it: both files are then due to be saved.
void addPlayerWithATime(Game& g) {
    Roster& roster = g.state.roster;
    roster.rosterCount = 1;
    roster.playerNames[1] = "Kim";
    recordWin(g.state.bestTimes, 1, 1, 12'345);
}

// The folder of the player's files, under a home folder whose ".local" cannot hold a folder.
void checkFolderProblemToldOnce(const std::string& files, const std::string& folderNamed, const std::string& why) {
    TestDataFolder data;
    TestGame t;
    ASSERT_TRUE(formCreate(t.game, data.dir(), files));
    const std::vector<int>& notices = t.game.state.shell.startupNotices;
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.front(), messageNumber(MessageId::FilesFolderProblem)) << "the first thing told";
    const std::string notice = noticeText(t.game, MessageId::FilesFolderProblem);
    EXPECT_NE(notice.find("cannot make the folder " + folderNamed), std::string::npos) << notice;
    EXPECT_NE(notice.find(why), std::string::npos) << notice;
    EXPECT_EQ(noticeText(t.game, MessageId::ConfigDamaged), "") << "no second notice for the same cause";

    // Play goes on; the saves that fail for the same cause are not told again.
    surfaceInitialize(t.game);
    addPlayerWithATime(t.game);
    runFrame(t.game, {}, 10);
    EXPECT_FALSE(queued(t.game, MessageId::RosterNotSaved));
    EXPECT_FALSE(queued(t.game, MessageId::BestTimesNotSaved));

    // The close says it once more, in one box, and reports that nothing was kept.
    EXPECT_FALSE(formClose(t.game));
    ASSERT_EQ(t.window.errorBoxes.size(), 1u) << ::testing::PrintToString(t.window.errorBoxes);
    EXPECT_NE(t.window.errorBoxes[0].find("cannot make the folder " + folderNamed), std::string::npos)
        << t.window.errorBoxes[0];
    EXPECT_NE(t.window.errorBoxes[0].find("nothing was saved"), std::string::npos) << t.window.errorBoxes[0];
}

TEST(PlayerFilesFolder, AFolderThatCannotBeMadeIsTheFirstNoticeWithItsCauseToldOnce) {
    // A file where a folder must go stops root as much as anyone.
    TestDataFolder home;
    home.write(".local", "a file, not a folder");
    checkFolderProblemToldOnce(home.dir() + ".local/share/quillmoor/", home.dir() + ".local/share",
                               "Not a directory");
}

TEST(PlayerFilesFolder, AHomeThatCannotBeWrittenNamesTheFolderAndPermissionDenied) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into any folder; the case above covers the same path";
    TestDataFolder home;
    ASSERT_EQ(::chmod(home.dir().c_str(), 0555), 0);
    checkFolderProblemToldOnce(home.dir() + ".local/share/quillmoor/", home.dir() + ".local", "Permission denied");
    ::chmod(home.dir().c_str(), 0755);
}

TEST(PlayerFilesFolder, AFolderThatIsThereTellsNothingAndTheCloseSavesAll) {
    TestDataFolder data;
    TestDataFolder home;
    TestGame t;
    ASSERT_TRUE(formCreate(t.game, data.dir(), home.dir() + "made/quillmoor/"));
    EXPECT_TRUE(t.game.state.shell.startupNotices.empty());
    EXPECT_EQ(home.read("made/quillmoor/Quillmoor.Cfg"), test::configText()) << "the installed settings";
    addPlayerWithATime(t.game);
    EXPECT_TRUE(formClose(t.game));
    EXPECT_TRUE(t.window.errorBoxes.empty());
    EXPECT_TRUE(home.exists("made/quillmoor/playersnames.grf"));
    EXPECT_TRUE(home.exists("made/quillmoor/besttimes.txt"));
}

// Refuses to open the files named, as a file of mode 000 is refused to anyone but root.
struct RefusedOpens {
    explicit RefusedOpens(std::vector<std::string> names) {
        saved = readSystemCalls();
        refused() = std::move(names);
        readSystemCalls().open = [](const char* path, int flags) {
            const std::string name = std::filesystem::path(path).filename().string();
            for (const std::string& r : refused())
                if (name == r) return errno = EACCES, -1;
            return ::open(path, flags);
        };
    }
    ~RefusedOpens() {
        readSystemCalls() = saved;
        refused().clear();
    }
    static std::vector<std::string>& refused() {
        static std::vector<std::string> names;
        return names;
    }
    ReadSystemCalls saved;
};

TEST(UnreadablePlayerFiles, AnIntactFileThatCannotBeReadStaysWhereItIsAndIsNeverSavedOver) {
    struct Case {
        const char* file;
        MessageId notice;
        const char* told;
    };
    const Case cases[] = {
        {kBestTimesFileName, MessageId::BestTimesDamaged,
         "besttimes.txt cannot be read: Permission denied; best times will not be saved"},
        {kRosterFileName, MessageId::RosterDamaged,
         "playersnames.grf cannot be read: Permission denied; players will not be saved"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TestDataFolder folder;
        const std::string intact = "the player's own file, whole";
        folder.write(c.file, intact);
        TestGame t;
        {
            // The system call is refused here, since tests may run as root, whom mode 000 does not stop.
            RefusedOpens refused({c.file});
            ASSERT_TRUE(formCreate(t.game, folder.dir()));
        }
        EXPECT_EQ(noticeText(t.game, c.notice), c.told);
        EXPECT_FALSE(folder.exists(std::string(c.file) + ".damaged")) << "not taken for damaged";

        // The file can be read again later in the run: it is still not saved over.
        surfaceInitialize(t.game);
        addPlayerWithATime(t.game);
        runFrame(t.game, {}, 10);
        EXPECT_EQ(folder.read(c.file), intact);
        EXPECT_FALSE(queued(t.game, MessageId::RosterNotSaved));
        EXPECT_FALSE(queued(t.game, MessageId::BestTimesNotSaved));
        EXPECT_FALSE(formClose(t.game)) << "this run's changes to it are lost";
        EXPECT_EQ(folder.read(c.file), intact);
        ASSERT_EQ(t.window.errorBoxes.size(), 1u);
        EXPECT_EQ(t.window.errorBoxes[0], std::string(c.file) +
                                              " was not saved: it could not be read when the game started, so it "
                                              "is left as it is");
    }
}

TEST(UnreadablePlayerFiles, AFileOfMode000IsToldWithItsCause) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads a file of mode 000; the test above refuses the open instead";
    TestDataFolder folder;
    folder.write(kBestTimesFileName, "whole");
    ASSERT_EQ(::chmod(folder.path(kBestTimesFileName).c_str(), 0), 0);
    TestGame t;
    ASSERT_TRUE(formCreate(t.game, folder.dir()));
    EXPECT_EQ(noticeText(t.game, MessageId::BestTimesDamaged),
              "besttimes.txt cannot be read: Permission denied; best times will not be saved");
    EXPECT_TRUE(folder.exists(kBestTimesFileName));
}

TEST(UnreadablePlayerFiles, ARunThatChangesNothingOfAnUnreadableFileClosesCleanly) {
    TestDataFolder folder;
    folder.write(kBestTimesFileName, "whole");
    TestGame t;
    {
        RefusedOpens refused({kBestTimesFileName});
        ASSERT_TRUE(formCreate(t.game, folder.dir()));
    }
    EXPECT_TRUE(formClose(t.game));
    EXPECT_TRUE(t.window.errorBoxes.empty());
    EXPECT_EQ(folder.read(kBestTimesFileName), "whole");
}

}  // namespace
}  // namespace qm
