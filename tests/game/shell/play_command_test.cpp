// quillmoor --play LEVELS_FILE N: the level checked before any window, played at once by the default player, the program ended by its outcome, no player file touched.
#include "game/shell/play_command.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/game/shell/level_session.h"

namespace qm {
namespace {

TEST(PlayCommand, TheLevelIsCheckedBeforeTheWindowOpensWithMessagesNamingTheFile) {
    test::TestDataFolder data;
    test::TestDataFolder elsewhere;
    elsewhere.write("mine.lev", test::stepLevels(3));
    LevelsFile bad;
    bad.levels.push_back(test::levelFromMap({"P"}));
    bad.levels.push_back(test::levelFromMap({"P"}));
    bad.levels[1].tileSetFile = "nothere.dxg";
    bad.header.levelCount = 2;
    std::vector<std::uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(writeLevelsFile(bad, bytes, error)) << error;
    elsewhere.write("bad.lev", bytes);
    // short.lev keeps only the first 40 bytes of the file written above.
    elsewhere.write("short.lev", std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 40));
    const std::string dir = elsewhere.dir();

    struct Case {
        std::string file;
        long long level;
        std::string message;  // "" when the level can be played
    };
    const Case cases[] = {
        {dir + "mine.lev", 1, ""},
        {dir + "mine.lev", 3, ""},
        {dir + "mine.lev", 0, dir + "mine.lev: there is no level 0; the file holds levels 1 to 3"},
        {dir + "mine.lev", 4, dir + "mine.lev: there is no level 4; the file holds levels 1 to 3"},
        {dir + "bad.lev", 1, ""},
        {dir + "bad.lev", 2, data.dir() + "nothere.dxg: cannot open: No such file or directory"},
        {dir + "missing.lev", 1, dir + "missing.lev: cannot open: No such file or directory"},
        {dir + "short.lev", 1, dir + "short.lev: the directory (4000 bytes at offset 9) runs past the end of the file (40 bytes)"},
    };
    for (const Case& c : cases) {
        PlayRequest request{c.file, c.level};
        EXPECT_EQ(checkPlayRequest(data.dir(), request, error), c.message.empty()) << c.file << " " << c.level;
        if (!c.message.empty()) {
            EXPECT_EQ(error, c.message);
        }
    }

    // A relative path starts from the working folder, and the game keeps it whole.
    const std::filesystem::path relative = std::filesystem::relative(elsewhere.path("mine.lev"));
    ASSERT_TRUE(relative.is_relative());
    PlayRequest request{relative.string(), 2};
    ASSERT_TRUE(checkPlayRequest(data.dir(), request, error)) << error;
    EXPECT_EQ(request.levelsFile, elsewhere.path("mine.lev").lexically_normal().string());
}

TEST(PlayCommand, TheLevelStartsAtOnceForTheDefaultPlayerAndItsOutcomeEndsTheGameWritingNoPlayerFile) {
    // Both a win and a give-up are run. The game starts at StartLevel with no roster players.
    // bestTime reports 0 for player 1, level 2, even though besttimes.txt holds 99999 for Ann. One
    // frame moves to Playing. Afterwards the roster and best-times files must be unchanged.
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win ? "won" : "given up");
        test::TestDataFolder data;
        test::writePlayers(data, {"Ann"});
        data.write("besttimes.txt", "player Ann\nlevel 2 99999\n");
        data.write("Quillmoor.Cfg", test::configText("Murphy"));
        test::TestDataFolder elsewhere;
        elsewhere.write("mine.lev", test::stepLevels(3));
        PlayRequest request{elsewhere.dir() + "mine.lev", 2};
        std::string error;
        ASSERT_TRUE(checkPlayRequest(data.dir(), request, error)) << error;
        const std::string roster = data.read("playersnames.grf");

        test::LevelSession s(data, &request);
        ASSERT_TRUE(s.created);
        EXPECT_EQ(s.screen(), ScreenId::StartLevel) << "no splash, no menus";
        EXPECT_EQ(s.state().roster.rosterCount, 0) << "the default player";
        EXPECT_EQ(bestTime(s.state().bestTimes, 1, 2), 0);
        EXPECT_FALSE(s.state().settings.isEddie) << "the settings are read as always";
        s.frame();
        ASSERT_EQ(s.screen(), ScreenId::Playing);
        EXPECT_EQ(s.state().world.header.levelName, "Step 2");
        if (win) {
            s.stepLeftUntilOutcome(0);
        } else {
            FrameInput esc;
            esc.keyDown(Key::Escape, {});
            s.frame(esc);
            // Esc gives up; up to 200 more frames let the 1000 ms delay run out before the
            // outcome.
            for (int n = 0; n < 200 && s.screen() == ScreenId::Playing; ++n) s.frame();
        }
        ASSERT_EQ(s.screen(), ScreenId::Outcome);
        EXPECT_EQ(s.state().world.levelOutcome, win ? LevelOutcome::Made : LevelOutcome::Aborted);
        EXPECT_FALSE(s.state().playing.newBest);
        // The outcome shows its two seconds, then the game leaves instead of going to the menu.
        int frames = 0;
        // The 400-frame bound ends the loop even if no close request ever comes.
        while (s.window().closeRequests == 0 && frames < 400) {
            s.frame();
            ++frames;
        }
        // 201 frames of 10 ms on the outcome screen (the win's last step already ran one), then
        // the frame that leaves.
        EXPECT_EQ(frames + (win ? 1 : 0), 202);
        EXPECT_EQ(s.screen(), ScreenId::LeaveGame);
        EXPECT_EQ(s.state().roster.playerProgress[1], 1) << "nothing unlocked";
        formClose(s.game());
        EXPECT_EQ(data.read("playersnames.grf"), roster);
        EXPECT_EQ(data.read("besttimes.txt"), "player Ann\nlevel 2 99999\n");
        EXPECT_TRUE(s.window().errorBoxes.empty());
    }
}

}  // namespace
}  // namespace qm
