// The game's command line: recording and a fixed number of frames, and clear refusals.
#include "game/shell/command_line.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(CommandLine, RecordAndFramesAreReadAndAnythingElseIsRefused) {
    GameOptions options;
    std::string error;
    ASSERT_TRUE(parseGameOptions({"--frames", "3", "--record", "runs/today"}, options, error)) << error;
    EXPECT_EQ(options.frames, 3);
    EXPECT_EQ(options.recordFolder, "runs/today");
    ASSERT_TRUE(parseGameOptions({}, options, error));
    EXPECT_FALSE(options.frames.has_value());
    EXPECT_TRUE(options.recordFolder.empty());

    const std::pair<std::vector<std::string>, const char*> refused[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "0"}, "--frames needs a whole number of frames of at least 1, not \"0\""},
        {{"--frames", "12x"}, "--frames needs a whole number of frames of at least 1, not \"12x\""},
        {{"--record"}, "--record needs a value"},
        {{"--fullscreen"}, "unknown argument \"--fullscreen\""},
        {{std::string("a\0b\n", 4)}, "unknown argument \"a\\x00b\\x0A\""},
    };
    for (const auto& [args, message] : refused) {
        GameOptions kept;
        kept.frames = 9;
        EXPECT_FALSE(parseGameOptions(args, kept, error));
        EXPECT_EQ(error, message);
        EXPECT_EQ(kept.frames, 9) << "refused options leave the old ones";
    }
}

}  // namespace
}  // namespace qm
