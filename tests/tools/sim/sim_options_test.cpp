// The simulator's command line: every option read, and clear refusals.
#include "sim/sim_options.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(SimOptions, EveryOptionIsReadAndBadOnesAreRefused) {
    // o is reused across the calls that are accepted; a later parse without --seeds still gives 5
    // after an earlier one read 3, so each parse sets that default itself.
    SimOptions o;
    std::string error;
    ASSERT_TRUE(parseSimOptions({"a.lev", "3", "--seed", "77", "--speed", "350", "--script", "s.txt", "--frames", "20",
                                 "--dt", "16", "--screenshot", "o.png", "--data", "d/"},
                                o, error))
        << error;
    EXPECT_EQ(o.levelsFile, "a.lev");
    EXPECT_EQ(o.level, 3);
    EXPECT_EQ(o.seed, 77u);
    EXPECT_EQ(o.speed, 350);
    EXPECT_EQ(o.scriptFile, "s.txt");
    EXPECT_EQ(o.frames, 20);
    EXPECT_EQ(o.dt, 16);
    EXPECT_EQ(o.screenshotFile, "o.png");
    EXPECT_EQ(o.dataDir, "d/");
    // Drawing stays on unless --no-draw is given; a screenshot file leaves it as it is.
    EXPECT_TRUE(o.draw);
    ASSERT_TRUE(parseSimOptions({"--no-draw", "a.lev", "3"}, o, error)) << error;
    EXPECT_FALSE(o.draw);
    EXPECT_EQ(o.level, 3);

    // With --prove, the levels file is followed by the solutions folder in place of a level
    // number, and drawing is turned off without --no-draw being given.
    ASSERT_TRUE(parseSimOptions({"--prove", "a.lev", "sol/", "--seeds", "3", "--data", "d/"}, o, error)) << error;
    EXPECT_TRUE(o.prove);
    EXPECT_EQ(o.levelsFile, "a.lev");
    EXPECT_EQ(o.solutionsDir, "sol/");
    EXPECT_EQ(o.seeds, 3);
    EXPECT_FALSE(o.draw) << "a proof draws nothing";
    ASSERT_TRUE(parseSimOptions({"--prove", "a.lev", "sol/"}, o, error)) << error;
    EXPECT_EQ(o.seeds, 5);

    // Each refused command line is paired with the exact message expected; the whole text of the
    // error is compared, not a part of it.
    const std::pair<std::vector<std::string>, const char*> refused[] = {
        {{"--prove", "a.lev"}, "--prove needs the levels file and the folder of the solutions"},
        {{"--prove", "a.lev", "sol/", "x"}, "unexpected argument \"x\""},
        {{"--prove", "a.lev", "sol/", "--seeds", "0"}, "--seeds needs a number of seeds from 1 to 1000, not \"0\""},
        {{"--prove", "a.lev", "sol/", "--seed", "4"}, "--prove goes with --seeds and --data only"},
        {{"--prove", "a.lev", "sol/", "--script", "s.txt"}, "--prove goes with --seeds and --data only"},
        {{"a.lev", "1", "--seeds", "3"}, "--seeds goes with --prove"},
        {{"a.lev"}, "give the levels file and the level number"},
        {{"a.lev", "1", "2"}, "unexpected argument \"2\""},
        {{"a.lev", "0"}, "the level number must be a whole number of at least 1, not \"0\""},
        {{"a.lev", "1", "--speed", "275"}, "--speed needs 200, 250, 300, 350 or 400, not \"275\""},
        {{"a.lev", "1", "--speed", "450"}, "--speed needs 200, 250, 300, 350 or 400, not \"450\""},
        {{"a.lev", "1", "--seed", "-1"}, "--seed needs a whole number of at least 0, not \"-1\""},
        {{"a.lev", "1", "--frames", "10"}, "--frames and --dt go together"},
        {{"a.lev", "1", "--dt", "0", "--frames", "1"}, "--dt needs milliseconds from 1 to 60000, not \"0\""},
        {{"a.lev", "1", "--script"}, "--script needs a value"},
        {{"a.lev", "1", "--fast", "1"}, "unknown option \"--fast\""},
        {{"a.lev", "1", "--no-draw", "--screenshot", "o.png"}, "--no-draw leaves nothing for --screenshot to save"},
    };
    for (const auto& [args, message] : refused) {
        SimOptions kept;
        // A level set before each refused parse must survive it, which shows a refusal leaves that
        // field untouched, even for "a.lev 0", where a level number is read.
        kept.level = 42;
        EXPECT_FALSE(parseSimOptions(args, kept, error));
        // error is reused from one case to the next, so the equality also shows that each refusal
        // replaces the previous message in full.
        EXPECT_EQ(error, message);
        EXPECT_EQ(kept.level, 42);
    }
}

}  // namespace
}  // namespace qm
