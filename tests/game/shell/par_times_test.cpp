// Par times: the file read line by line with bad lines skipped, read at start-up for the game's
// own levels only, and shown in the main menu and on the outcome.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <sys/stat.h>

#include "game/shell/message_ids.h"
#include "game/shell/par_times_file.h"
#include "tests/game/shell/level_session.h"

namespace qm {
namespace {

// These are the exact colours the best time and the par are drawn in, which pixelsOf counts below.
constexpr Color kGold = rgb(255, 216, 96);
constexpr Color kParBlue = rgb(140, 200, 255);

// The header must come first. A '#' begins a comment anywhere on a line, CRLF and LF both end
// lines, leading spaces and tabs are skipped, and a last line without a newline is still read.
// M:SS becomes ms: 1:05 is 65 s, or 65'000, and 12:00 is 720'000. Levels without a par, and 0 or
// 101, give 0.
TEST(ParTimesFile, ReadsLevelLinesWithCommentsBlanksAndEitherLineEnd) {
    const std::string text =
        "quillmoor-par-times 1\r\n"
        "# par times of the campaign\r\n"
        "\r\n"
        "1 0:20\r\n"
        "  2\t0:45   # Quota\r\n"
        "12 1:05\n"
        "   # an indented comment\n"
        "100 12:00";
    ParTimes times;
    // The list starts non-empty, so the empty result shows that parsing clears it rather than
    // appending.
    std::vector<std::string> skipped{"left over"};
    std::string error;
    ASSERT_TRUE(parseParTimes(text, times, skipped, error)) << error;
    EXPECT_EQ(skipped, std::vector<std::string>{});
    EXPECT_EQ(times.of(1), 20'000);
    EXPECT_EQ(times.of(2), 45'000);
    EXPECT_EQ(times.of(12), 65'000);
    EXPECT_EQ(times.of(100), 720'000);
    EXPECT_EQ(times.of(3), 0);
    EXPECT_EQ(times.of(0), 0);
    EXPECT_EQ(times.of(101), 0);
}

TEST(ParTimesFile, ABadLineIsSkippedWithItsReasonAndTheOthersAreUsed) {
    const std::string levelNumber = "line 3: the level number must be 1 to 100";
    const std::string notLevelTime = "line 3: not \"LEVEL M:SS\"";
    const std::string badTime = "line 3: the par must be M:SS, seconds 00 to 59, more than 0:00";
    const std::pair<const char*, std::string> cases[] = {
        {"0 0:30", levelNumber},  {"101 0:30", levelNumber}, {"-1 0:30", levelNumber},
        {"x 0:30", levelNumber},  {"7", notLevelTime},       {"7 0:30 extra", notLevelTime},
        {"7 0:30#c", badTime},    {"7 0:60", badTime},       {"7 0:5", badTime},
        {"7 0:00", badTime},      {"7 1000:00", badTime},    {"7 45", badTime},
        {"7 +1:00", badTime},     {"7 1:00:00", badTime},    {"5 0:40", "line 3: level 5 has its par on line 2"},
    };
    for (const auto& [line, reason] : cases) {
        SCOPED_TRACE(line);
        ParTimes times;
        std::vector<std::string> skipped;
        std::string error;
        ASSERT_TRUE(parseParTimes(std::string("quillmoor-par-times 1\n5 1:00\n") + line + "\n9 2:30\n", times, skipped,
                                  error));
        EXPECT_EQ(skipped, std::vector<std::string>{reason});
        EXPECT_EQ(times.of(5), 60'000) << "the first par of a level stands";
        EXPECT_EQ(times.of(9), 150'000);
        EXPECT_EQ(times.of(7), 0);
    }
}

// Without the exact header as the first line, the parse fails with a reason and leaves the preset
// 5'000 for level 1 untouched. A comment above the header also fails. For formatting, 75'000 ms is
// 75 s, shown as 1:15, and 59'999'000 ms shows as 999:59.
TEST(ParTimesFile, ATextWithoutTheFirstLineIsNoParTimesFileAndChangesNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "the file is empty"},
        {"quillmoor-par-times 2\n1 0:20\n", "the first line is not \"quillmoor-par-times 1\""},
        {"1 0:20\n", "the first line is not \"quillmoor-par-times 1\""},
        {"# par times\nquillmoor-par-times 1\n1 0:20\n", "the first line is not \"quillmoor-par-times 1\""},
    };
    for (const auto& [text, message] : cases) {
        ParTimes times;
        times.ms[1] = 5'000;
        std::vector<std::string> skipped;
        std::string error;
        EXPECT_FALSE(parseParTimes(text, times, skipped, error)) << text;
        EXPECT_EQ(error, message);
        EXPECT_EQ(times.of(1), 5'000);
    }
    const std::pair<std::int32_t, const char*> shown[] = {{20'000, "0:20"}, {75'000, "1:15"}, {600'000, "10:00"},
                                                           {59'999'000, "999:59"}};
    for (const auto& [ms, text] : shown) EXPECT_EQ(formatParTime(ms), text);
}

// The notice the title menu will show, its lines joined.
std::string startupNotice(test::LevelSession& s) {
    // Returns "" unless the ParTimesSkipped number is among the start-up notices. Otherwise it
    // joins, with single spaces, the non-empty texts of the kNoticeLines message slots that start
    // at that number.
    const ShellState& shell = s.state().shell;
    const int first = messageNumber(MessageId::ParTimesSkipped);
    const std::vector<int>& notices = shell.startupNotices;
    if (std::find(notices.begin(), notices.end(), first) == notices.end()) return "";
    std::string notice;
    for (int n = first; n < first + kNoticeLines; ++n) {
        const std::string& line = s.state().messages.messageTexts[static_cast<std::size_t>(n)];
        if (!line.empty()) notice += (notice.empty() ? "" : " ") + line;
    }
    return notice;
}

// Level 2 never has a par. One bad line is named with its reason. In the three-bad-lines case,
// "2", "0 0:10" and the repeated level 3 are skipped, so only the first is named, plus "2 more".
// In the too-large case, 22 header bytes + 70000 + 1 + 7 make 70030. With a PlayRequest, no pars
// apply and no notice is given.
TEST(ParTimesLoading, TheGameReadsItsOwnLevelsParsUsesTheGoodLinesTellsTheRestAndNeverTouchesTheFile) {
    struct Case {
        const char* name;
        std::string file;  // "" for none
        bool play;         // the levels file is played from the command line
        std::int32_t level1, level3;
        std::string notice;
    };
    const Case cases[] = {
        {"good", "quillmoor-par-times 1\n1 0:30\n3 1:15\n", false, 30'000, 75'000, ""},
        {"no file", "", false, 0, 0, ""},
        {"a bad line", "quillmoor-par-times 1\n1 0:30\n2 0:4\n3 1:15\n", false, 30'000, 75'000,
         "partimes.txt: line 3: the par must be M:SS, seconds 00 to 59, more than 0:00, skipped; the other par times "
         "are used"},
        {"three bad lines", "quillmoor-par-times 1\n1 0:30\n2\n3 1:15\n0 0:10\n3 0:50\n", false, 30'000, 75'000,
         "partimes.txt: line 3: not \"LEVEL M:SS\", skipped, and 2 more lines; the other par times are used"},
        {"not par times", "1 0:30\n3 1:15\n", false, 0, 0,
         "partimes.txt is not a par times file (the first line is not \"quillmoor-par-times 1\"): no par times are "
         "shown"},
        {"too large", "quillmoor-par-times 1\n" + std::string(70'000, '#') + "\n1 0:30\n", false, 0, 0,
         "partimes.txt cannot be read (file is too large (more than 65536 bytes): it holds 70030 bytes): no par "
         "times are shown"},
        {"played from the command line", "quillmoor-par-times 1\n1 0:30\n3 1:15\n", true, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestDataFolder folder;
        folder.write("quillmoor.lev", test::stepLevels(3));
        test::writePlayers(folder, {"Ann"});
        if (!c.file.empty()) folder.write("partimes.txt", c.file);
        const PlayRequest play{folder.dir() + "quillmoor.lev", 1};
        test::LevelSession s(folder, c.play ? &play : nullptr);
        ASSERT_TRUE(s.created);
        EXPECT_EQ(s.state().levels.parTimes.of(1), c.level1);
        EXPECT_EQ(s.state().levels.parTimes.of(2), 0);
        EXPECT_EQ(s.state().levels.parTimes.of(3), c.level3);
        EXPECT_EQ(startupNotice(s), c.notice);
        s.game().services.window.closeWindow();
        formClose(s.game());
        if (!c.file.empty()) {
            // Closing must leave the par file byte for byte as written, and no .damaged copy may
            // appear.
            EXPECT_EQ(folder.read("partimes.txt"), c.file) << "read, never written or moved";
        }
        EXPECT_FALSE(folder.exists("partimes.txt.damaged"));
    }
}

// A folder, a FIFO, or a link pointing at itself stands where partimes.txt would be. Each gives no
// pars and the cannot-be-read notice with its own cause. The loop's cause is the system's error
// text for the open.
TEST(ParTimesLoading, AFolderAFifoOrASymbolicLinkLoopInPlaceOfTheFileIsToldAsUnreadable) {
    struct Case {
        const char* what;
        void (*make)(const std::filesystem::path& file);
        const char* why;
    };
    const Case cases[] = {
        {"a folder", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); },
         "is a folder, not a file"},
        {"a FIFO", [](const std::filesystem::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); },
         "is not a regular file"},
        {"a symbolic link loop", [](const std::filesystem::path& f) { std::filesystem::create_symlink(f, f); },
         "cannot open: Too many levels of symbolic links"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestDataFolder folder;
        folder.write("quillmoor.lev", test::stepLevels(3));
        c.make(folder.path("partimes.txt"));
        test::LevelSession s(folder);
        ASSERT_TRUE(s.created);
        EXPECT_EQ(s.state().levels.parTimes.of(1), 0);
        EXPECT_EQ(startupNotice(s), std::string("partimes.txt cannot be read (") + c.why + "): no par times are shown");
    }
}

// Pixels of exactly this colour inside the rectangle, and the leftmost column holding one.
struct Found {
    int count = 0;
    int left = 640;
};
// Scans the half-open rectangle [x0,x1) x [y0,y1). If nothing matches, left stays 640 and count
// stays 0.
Found pixelsOf(const Surface& surface, Color color, int x0, int y0, int x1, int y1) {
    Found found;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (surface.pixel(x, y) == color) {
                ++found.count;
                found.left = std::min(found.left, x);
            }
    return found;
}

TEST(ParTimesShown, TheMenuShowsTheSelectedLevelsParLeftOfTheBestAndTheOutcomeBesideTheTime) {
    test::TestDataFolder folder;
    folder.write("quillmoor.lev", test::stepLevels(3));
    test::writePlayers(folder, {"Ann"});
    folder.write("partimes.txt", "quillmoor-par-times 1\n1 0:30\n3 1:15\n");
    test::LevelSession s(folder);
    ASSERT_TRUE(s.created);

    // Won in 140 ms: the outcome shows the par after the time, for a level that has one.
    s.winLevel(1, 1, 0);
    // Level 1 has a par, so blue shows in rows 338..361 of the outcome. Level 2 has none, and no
    // blue appears anywhere in rows 312..361.
    EXPECT_GT(pixelsOf(s.game().services.surface, kParBlue, 0, 338, 640, 362).count, 10);
    s.winLevel(1, 2, 0);
    EXPECT_EQ(pixelsOf(s.game().services.surface, kParBlue, 0, 312, 640, 362).count, 0);

    // The menu's foot: level 1 has a par and Ann's best, level 2 only the best, level 3 only a par.
    struct Shown {
        int level;
        bool par, best;
    };
    // For each level, Ann is made current, the front end is reset and the main menu installed.
    // Forty frames let the panels slide in, then the surface is blackened so only the last frame's
    // drawing is counted. The foot is x 420..619, y 360..379, and more than 10 pixels counts as
    // shown.
    for (const Shown& c : {Shown{1, true, true}, Shown{2, false, true}, Shown{3, true, false}}) {
        SCOPED_TRACE(c.level);
        s.state().roster.currentPlayer = 1;
        s.state().levels.selectedLevel = c.level;
        frontEndReset(s.game());
        switchState(s.game(), ScreenId::MainMenu);
        for (int n = 0; n < 40; ++n) s.frame();
        s.game().services.surface.fill(rgb(0, 0, 0));
        s.frame();
        const Found par = pixelsOf(s.game().services.surface, kParBlue, 420, 360, 620, 380);
        const Found best = pixelsOf(s.game().services.surface, kGold, 420, 360, 620, 380);
        EXPECT_EQ(par.count > 10, c.par) << par.count;
        EXPECT_EQ(best.count > 10, c.best) << best.count;
        if (c.par && c.best) {
            // When both are shown, the par must start more than 40 px left of the best.
            EXPECT_LT(par.left + 40, best.left);
        }
        // Alone, the par ends at the right edge of the panel's foot.
        if (c.par && !c.best) {
            EXPECT_GT(par.left, 540);
        }
    }
}

}  // namespace
}  // namespace qm
