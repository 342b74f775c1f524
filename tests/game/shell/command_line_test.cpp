// The game's command line: a level played at once, recording and a fixed number of frames, and clear refusals.
#include "game/shell/command_line.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(CommandLine, RecordAndFramesAreReadAndAnythingElseIsRefused) {
    GameOptions options;
    std::string error;
    ASSERT_TRUE(parseGameOptions({"--frames", "3", "--record", "runs/today"}, options, error)) << error;
    EXPECT_EQ(options.frames, 3);
    EXPECT_TRUE(options.record);
    EXPECT_EQ(options.recordFolder, "runs/today");
    ASSERT_TRUE(parseGameOptions({}, options, error));
    EXPECT_FALSE(options.frames.has_value());
    EXPECT_FALSE(options.record);
    EXPECT_TRUE(options.recordFolder.empty());

    // --record naming no folder, at the end or before another option, records among the
    // player's files.
    const std::pair<std::vector<std::string>, std::optional<long>> noFolder[] = {
        {{"--record"}, std::nullopt},
        {{"--record", "--frames", "5"}, 5},
        {{"--frames", "5", "--record"}, 5},
    };
    // --record takes no folder when it is last or when the next argument is another option. The
    // folder then stays empty.
    for (const auto& [args, frames] : noFolder) {
        ASSERT_TRUE(parseGameOptions(args, options, error)) << error;
        EXPECT_TRUE(options.record);
        EXPECT_EQ(options.recordFolder, "");
        EXPECT_EQ(options.frames, frames);
    }

    // An unknown argument is shown with NUL and newline written as \x00 and \x0A. A frames count
    // beyond the limit named in the message is out of range. A second word after the --record
    // folder is an unknown argument.
    const std::pair<std::vector<std::string>, const char*> refused[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "0"}, "--frames needs a whole number of frames of at least 1, not \"0\""},
        {{"--frames", "12x"}, "--frames needs a whole number of frames of at least 1, not \"12x\""},
        {{"--frames", "99999999999999999999"}, "--frames 99999999999999999999 is out of range (at most 9223372036854775807)"},
        {{"--record", ""}, "--record was given an empty folder name"},
        {{"--record", "runs", "more"}, "unknown argument \"more\""},
        {{"--fullscreen"}, "unknown argument \"--fullscreen\""},
        {{std::string("a\0b\n", 4)}, "unknown argument \"a\\x00b\\x0A\""},
    };
    // Each refusal must leave the options passed in unchanged: frames stays 9.
    for (const auto& [args, message] : refused) {
        GameOptions kept;
        kept.frames = 9;
        EXPECT_FALSE(parseGameOptions(args, kept, error));
        EXPECT_EQ(error, message);
        EXPECT_EQ(kept.frames, 9) << "refused options leave the old ones";
    }
}

// The two words after --play are taken as they come, even when they look like an option. In the
// third case, "--frames" becomes the file name and 0 the level.
TEST(CommandLine, PlayTakesALevelsFileAndAWholeLevelNumberBesideTheOtherOptions) {
    struct Case {
        std::vector<std::string> args;
        const char* file;
        long long level;
    };
    // The number is only read here: whether the file holds that level is told when it is read.
    const Case accepted[] = {
        {{"--play", "levels/mine.lev", "3"}, "levels/mine.lev", 3},
        {{"--record", "--play", "/tmp/a b.lev", "12", "--frames", "40"}, "/tmp/a b.lev", 12},
        {{"--play", "--frames", "0"}, "--frames", 0},
        {{"--play", "x.lev", "-2"}, "x.lev", -2},
    };
    for (const Case& c : accepted) {
        GameOptions options;
        std::string error;
        ASSERT_TRUE(parseGameOptions(c.args, options, error)) << error;
        ASSERT_TRUE(options.play.has_value());
        EXPECT_EQ(options.play->levelsFile, c.file);
        EXPECT_EQ(options.play->level, c.level);
    }
    GameOptions watched;
    std::string error;
    // --replay may come before --play. It needs --play somewhere in the list.
    ASSERT_TRUE(parseGameOptions({"--replay", "runs/win.txt", "--play", "x.lev", "2"}, watched, error)) << error;
    EXPECT_EQ(watched.replayFile, "runs/win.txt");
    EXPECT_EQ(watched.play->level, 2);
    GameOptions both;
    // The word after --record is the option --play, so no folder is taken and recordFolder stays
    // empty.
    ASSERT_TRUE(parseGameOptions({"--record", "--play", "/tmp/a b.lev", "12", "--frames", "40"}, both, error));
    EXPECT_TRUE(both.record);
    EXPECT_EQ(both.recordFolder, "");
    EXPECT_EQ(both.frames, 40);
    // Parsing an empty list clears the earlier --play.
    ASSERT_TRUE(parseGameOptions({}, both, error));
    EXPECT_FALSE(both.play.has_value());

    // A number too large for any level is reported as out of range. Trailing letters after the
    // digits are reported as not a whole number. --replay needs --play and its script, and it
    // cannot be used together with --record.
    const std::pair<std::vector<std::string>, const char*> refused[] = {
        {{"--play"}, "--play needs a levels file and a level number"},
        {{"--play", "x.lev"}, "--play needs a levels file and a level number"},
        {{"--play", "", "1"}, "--play was given an empty levels file name"},
        {{"--play", "x.lev", "two"}, "--play needs a whole level number after the levels file, not \"two\""},
        {{"--play", "x.lev", "2.5"}, "--play needs a whole level number after the levels file, not \"2.5\""},
        {{"--play", "x.lev", ""}, "--play needs a whole level number after the levels file, not \"\""},
        {{"--play", "x.lev", "99999999999999999999"},
         "--play level number 99999999999999999999 is out of range: no levels file holds it"},
        {{"--play", "x.lev", "-99999999999999999999"},
         "--play level number -99999999999999999999 is out of range: no levels file holds it"},
        {{"--play", "x.lev", "99999999999999999999x"},
         "--play needs a whole level number after the levels file, not \"99999999999999999999x\""},
        {{"--replay", "win.txt"}, "--replay needs --play LEVELS_FILE N: the level the script plays"},
        {{"--play", "x.lev", "1", "--replay"}, "--replay needs an input script"},
        {{"--play", "x.lev", "1", "--replay", "win.txt", "--record"},
         "--replay and --record do not go together: the script is a recording already"},
    };
    for (const auto& [args, message] : refused) {
        GameOptions kept;
        EXPECT_FALSE(parseGameOptions(args, kept, error));
        EXPECT_EQ(error, message);
        // A refused parse never leaves a half-set play.
        EXPECT_FALSE(kept.play.has_value());
    }
}

TEST(CommandLine, HelpNamesTheOptionsAndBothFolders) {
    // The first folder is shown as where files are read from, the second as where they are kept.
    const std::string help = gameHelp("/opt/qm/share/quillmoor/", "/home/ann/.local/share/quillmoor/");
    // rfind(..., 0) == 0 checks that the help starts with the usage line.
    EXPECT_EQ(help.rfind("usage: quillmoor [--play LEVELS_FILE N [--replay SCRIPT]] [--record [FOLDER]] [--frames N]\n", 0), 0u) << help;
    for (const char* text : {"--play LEVELS_FILE N", "--replay SCRIPT", "--record [FOLDER]", "--frames N", "--help", "--version",
                             "besttimes.txt",
                             "read from:\n  /opt/qm/share/quillmoor/\n",
                             "kept in:\n  /home/ann/.local/share/quillmoor/\n"})
        EXPECT_NE(help.find(text), std::string::npos) << text;
}

}  // namespace
}  // namespace qm
