// Play ends frame by frame in the very state it always has: the shipped solutions, wandering walks over every shipped level and a crowded fixture, each checked by a digest of the whole play state after every frame against values written down.
//
// The values below were taken from the step as it was before it was made faster. A change of a
// rule changes them on purpose: print the new table with
//
//   QM_PRINT_PLAY_DIGESTS=1 build/test/tests/bin/sim_tests --gtest_filter='PlayDigest*'
//
// and paste it over kGolden. Printing fails every case, so that it is never left on.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/file_io.h"
#include "game/shell/frame_driver.h"
#include "game/shell/input_script.h"
#include "game/shell/screen_id.h"
#include "levelsfile/levels_reader.h"
#include "sim/headless_run.h"
#include "tests/game/world/play_digest.h"
#include "tests/game/world/scene.h"

namespace qm {
namespace {

// One written-down result per run: the name expectGolden looks the run up by, the number of frames
// that were digested, and the digest folded over all of them.
struct Golden {
    const char* run;
    // Checked apart from the digest, so a run that ends a frame early or late is reported as such
    // rather than only as a differing state.
    long long frames;
    std::uint64_t digest;
};

// clang-format off
constexpr Golden kGolden[] = {
    {"crowded mortal", 2464, 0x7c50d929764c1278ull},
    {"crowded immortal", 4000, 0x516743af0ca16824ull},
    {"solution 01 seed 1", 645, 0x250ccfa431ea8e82ull},
    {"solution 01 seed 4294967303", 645, 0x0664578babc937bfull},
    {"walk 01", 2503, 0x535a6f9f43c2332cull},
    {"solution 02 seed 1", 465, 0x12c748510d9d9936ull},
    {"solution 02 seed 4294967303", 465, 0xe9c1350bb7baf083ull},
    {"walk 02", 2504, 0x5b0309e8d1bec98eull},
    {"solution 03 seed 1", 376, 0x25758946ee6ba44full},
    {"solution 03 seed 4294967303", 376, 0x310bcd4f7526b0feull},
    {"walk 03", 2505, 0x67f314d8cac611acull},
    {"solution 04 seed 1", 372, 0x5c9bb8e5418745dfull},
    {"solution 04 seed 4294967303", 372, 0x0ef9ed7a2a44b683ull},
    {"walk 04", 2504, 0x5cc684024959302aull},
    {"solution 05 seed 1", 459, 0xee13fbf6c863490eull},
    {"solution 05 seed 4294967303", 459, 0x129c7ce6363e5b1eull},
    {"walk 05", 2506, 0xd4400c11a2dec147ull},
    {"solution 06 seed 1", 450, 0xd4f64f11011d5606ull},
    {"solution 06 seed 4294967303", 450, 0x0ce4b996562e0e01ull},
    {"walk 06", 2505, 0xa9679958ba3eb5ffull},
    {"solution 07 seed 1", 383, 0xab196c539aef46baull},
    {"solution 07 seed 4294967303", 383, 0xea66c14e7078323dull},
    {"walk 07", 2505, 0x7a26d0e4c1981b76ull},
    {"solution 08 seed 1", 618, 0xa3407613d4828b06ull},
    {"solution 08 seed 4294967303", 618, 0x1fc07cb7b84a07d6ull},
    {"walk 08", 2507, 0xe512bbcea81de69full},
    {"solution 09 seed 1", 393, 0x9c74e14db99ce2d5ull},
    {"solution 09 seed 4294967303", 393, 0xc1d03d6cd96fb0b7ull},
    {"walk 09", 2505, 0xea5bf4be1c6866c4ull},
    {"solution 10 seed 1", 1510, 0xeb4e378836bf7802ull},
    {"solution 10 seed 4294967303", 1510, 0x1b36d038adaa6b4dull},
    {"walk 10", 2511, 0x635fbebb152bfea3ull},
    {"solution 11 seed 1", 411, 0xacbf7fdf3a5995a7ull},
    {"solution 11 seed 4294967303", 411, 0xcb124fcd384b2c53ull},
    {"walk 11", 2504, 0xd05aad4042e694daull},
    {"solution 12 seed 1", 568, 0x2b4acbcf7d1cc442ull},
    {"solution 12 seed 4294967303", 568, 0xa9c6e7fbaf9b80d5ull},
    {"walk 12", 2511, 0x17a3fe1a84116ef2ull},
    {"solution 13 seed 1", 668, 0x39e0405bb7f69c1cull},
    {"solution 13 seed 4294967303", 668, 0x8b88c9bf293ea72full},
    {"walk 13", 2511, 0xa4e868d550fd14fcull},
    {"solution 14 seed 1", 687, 0xb98684a92ad0a680ull},
    {"solution 14 seed 4294967303", 687, 0x912417607eb65df1ull},
    {"walk 14", 2509, 0x70538323d33b4210ull},
    {"solution 15 seed 1", 1125, 0x48c89ac7d77e6e3bull},
    {"solution 15 seed 4294967303", 1125, 0xa6952c36fdd433ffull},
    {"walk 15", 2500, 0x6c4bc10c91182630ull},
    {"solution 16 seed 1", 1016, 0x0e068fdc8e62bd34ull},
    {"solution 16 seed 4294967303", 1016, 0x9cc30d64ff251424ull},
    {"walk 16", 2501, 0xaf5129fc089f7fcbull},
    {"solution 17 seed 1", 852, 0x74dcf9995f68a08aull},
    {"solution 17 seed 4294967303", 852, 0xc88a85724f6b2408ull},
    {"walk 17", 2512, 0x3d6e977cb37ac5d0ull},
    {"solution 18 seed 1", 915, 0x1fc6a493812dba35ull},
    {"solution 18 seed 4294967303", 915, 0x4317c7abda79f6f1ull},
    {"walk 18", 2503, 0x9afe1a19e8a9f505ull},
    {"solution 19 seed 1", 1306, 0x257199678e9f29adull},
    {"solution 19 seed 4294967303", 1306, 0x479811387c9b8e1aull},
    {"walk 19", 2511, 0x18df3edfa1dc0d97ull},
    {"solution 20 seed 1", 1943, 0xa07585b0eb78e91bull},
    {"solution 20 seed 4294967303", 1943, 0x0d74e4dae140cf72ull},
    {"walk 20", 2508, 0xf06c4be7dd32b1a1ull},
    {"solution 21 seed 1", 390, 0x47e03706091271ddull},
    {"solution 21 seed 4294967303", 390, 0x4e0f0fb2970745feull},
    {"walk 21", 2514, 0xd87e3fba9cfc489bull},
    {"solution 22 seed 1", 762, 0xfb2b10ab15345579ull},
    {"solution 22 seed 4294967303", 762, 0xd1dcf503140e20b0ull},
    {"walk 22", 2503, 0xe2cfaa2814653e78ull},
    {"solution 23 seed 1", 604, 0xf522d4aa8d405e05ull},
    {"solution 23 seed 4294967303", 604, 0x52c0ed047efe269dull},
    {"walk 23", 2503, 0x40873ecb315db063ull},
    {"solution 24 seed 1", 912, 0x045eeadbc07f84fdull},
    {"solution 24 seed 4294967303", 912, 0xa7ff18ee636d91ccull},
    {"walk 24", 2507, 0x190ef656f89a18f8ull},
    {"solution 25 seed 1", 1065, 0x369052f74ff5065eull},
    {"solution 25 seed 4294967303", 1065, 0xade7c599020219a5ull},
    {"walk 25", 2508, 0xb4db7d9f66984e33ull},
    {"solution 26 seed 1", 1069, 0x3cee665eee0a5627ull},
    {"solution 26 seed 4294967303", 1069, 0xff366eef2919a3a3ull},
    {"walk 26", 2509, 0x27159c7e25c50027ull},
    {"solution 27 seed 1", 1486, 0x36b331a71a61ac3cull},
    {"solution 27 seed 4294967303", 1486, 0x80a911af397b82ecull},
    {"walk 27", 2503, 0x4f3730520f22b77full},
    {"solution 28 seed 1", 1815, 0xc7b5560998d8bf79ull},
    {"solution 28 seed 4294967303", 1815, 0x37f9278009a7709cull},
    {"walk 28", 2501, 0xf14a2e445c31a40full},
    {"solution 29 seed 1", 1549, 0x1861fd901783b9a0ull},
    {"solution 29 seed 4294967303", 1549, 0x9038f8313085c6c1ull},
    {"walk 29", 2513, 0x8b7e8fe5fa209094ull},
    {"solution 30 seed 1", 3417, 0xd9c5445849fbbc2cull},
    {"solution 30 seed 4294967303", 3417, 0x1393e93df07cf89dull},
    {"walk 30", 2507, 0x8109da53432e8bc3ull},
    {"solution 31 seed 1", 790, 0x53ef04c1d97c3417ull},
    {"solution 31 seed 4294967303", 790, 0xc584db337e29137eull},
    {"walk 31", 2501, 0x9f92477bd675d442ull},
    {"solution 32 seed 1", 867, 0xe29a90ad44bffaf6ull},
    {"solution 32 seed 4294967303", 867, 0x98794a94309378e7ull},
    {"walk 32", 2509, 0x43b49b291e5be159ull},
    {"solution 33 seed 1", 1423, 0x3706c4ac32cfae3dull},
    {"solution 33 seed 4294967303", 1423, 0x2d5ce3c8e8d38313ull},
    {"walk 33", 2509, 0xc2a562cf8a04f817ull},
    {"solution 34 seed 1", 611, 0x7b7dc80e8552b275ull},
    {"solution 34 seed 4294967303", 611, 0x985031135c7d6fd5ull},
    {"walk 34", 2510, 0x5f711402619097a9ull},
    {"solution 35 seed 1", 853, 0x8646e9d64854de28ull},
    {"solution 35 seed 4294967303", 853, 0x6db2e58e387a223cull},
    {"walk 35", 2501, 0x5299288157907cadull},
    {"solution 36 seed 1", 907, 0xfac2ed53cd98cf86ull},
    {"solution 36 seed 4294967303", 907, 0x307de9e18352e7c1ull},
    {"walk 36", 2500, 0x429dca6b8606c4ccull},
    {"solution 37 seed 1", 1325, 0xfa780b393731b483ull},
    {"solution 37 seed 4294967303", 1337, 0x4ad87bed6507ca44ull},
    {"walk 37", 2512, 0x9587bda141454205ull},
    {"solution 38 seed 1", 1142, 0x7d6ea30103b29911ull},
    {"solution 38 seed 4294967303", 1142, 0x89d3f2bd620c914aull},
    {"walk 38", 2502, 0xb10f6aed83b54fddull},
    {"solution 39 seed 1", 758, 0xb5b19da56c249cecull},
    {"solution 39 seed 4294967303", 751, 0x251871f939034602ull},
    {"walk 39", 2510, 0xb8f5a1759680d3a4ull},
    {"solution 40 seed 1", 2298, 0xd51da07af88d459eull},
    {"solution 40 seed 4294967303", 2310, 0xa3516fe515752b30ull},
    {"walk 40", 2512, 0xeb6edbffc27d4897ull},
    {"walk 41", 1276, 0xe8e2547659080a76ull},
};
// clang-format on

bool printing() {
    // Any non-empty value turns printing on; an unset variable or one set to the empty string
    // leaves the check in force.
    const char* value = std::getenv("QM_PRINT_PLAY_DIGESTS");
    return value != nullptr && *value != '\0';
}

// When printing, writes the run as one line in exactly the shape of a kGolden entry (quoted name,
// frame count, digest as 16 hex digits with the ull suffix), so the printed lines paste straight
// over the table; otherwise checks the run against its entry.
void expectGolden(const std::string& run, const test::RunDigest& got) {
    if (printing()) {
        std::printf("    {\"%s\", %lld, 0x%016" PRIx64 "ull},\n", run.c_str(), got.frames, got.folded.value());
        ADD_FAILURE() << "printed the digest of " << run << " instead of checking it";
        return;
    }
    // The lookup is by exact name and stops at the first match, so only the first of two entries
    // with one name is ever read.
    for (const Golden& g : kGolden) {
        if (run != g.run) continue;
        EXPECT_EQ(got.frames, g.frames) << run << ": frames played";
        EXPECT_EQ(got.folded.value(), g.digest) << run << ": the play state differs in some frame";
        return;
    }
    // A run whose name is not in the table fails, so a new level or a renamed run cannot pass
    // unchecked.
    ADD_FAILURE() << run << " has no value written down";
}

// The folder of the built levels file and of the data that every headless run below reads.
const std::string kBuilt = QM_BUILT_DATA_DIR;

// Returns 0 when the built file cannot be loaded, which leaves the level suite with no cases at
// all.
int shippedLevelCount() {
    LevelsDirectory directory;
    std::string error;
    if (!loadLevelsDirectory(kBuilt + "quillmoor.lev", directory, error)) return 0;
    return static_cast<int>(directory.levelNames.size());
}

// Every level from 1 to the count, the last one included: a level with no solution file is still
// walked.
std::vector<int> shippedLevels() {
    std::vector<int> levels;
    for (int level = 1; level <= shippedLevelCount(); ++level) levels.push_back(level);
    return levels;
}

// %02d pads the number, so level 7 gives "level-07.txt"; the name is appended to
// QM_LEVEL_SOLUTIONS_DIR with no separator of its own.
std::string solutionPath(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "level-%02d.txt", level);
    return std::string(QM_LEVEL_SOLUTIONS_DIR) + name;
}

// A walk that wanders over a level: runs of 1 to 24 frames, each holding a direction (or none),
// sometimes with Space or Ctrl, now and then a pause typed, at lags of 16, 17 or 33 ms.
std::string wanderingWalk(std::uint32_t seed, int frames) {
    // s is a 32-bit linear congruential state that wraps modulo 2^32; below(n) drops its low 8
    // bits before taking the remainder, giving a value from 0 to n - 1.
    std::uint32_t s = seed;
    auto below = [&](std::uint32_t n) {
        s = s * 1664525u + 1013904223u;
        return (s >> 8) % n;
    };
    // The script opens with a single frame at 16 ms and no keys, and played starts at 1 to count
    // that frame.
    std::string text = "1 16\n";
    // Runs are added until at least frames frames are covered, so the last run can overshoot: for
    // 2500 the script ends with between 2500 and 2523 frames.
    for (int played = 1; played < frames;) {
        const int count = 1 + static_cast<int>(below(24));
        // 16 is listed twice, so it is drawn half the time, and 17 and 33 a quarter of the time
        // each.
        const int lags[] = {16, 16, 17, 33};
        std::string keys;
        // Index 0 is a space, meaning no direction is held; R and L each appear twice, so
        // horizontal moves are drawn twice as often as U or D.
        const char direction = " UDLRRL"[below(7)];
        if (direction != ' ') keys += direction;
        // The draws come in a fixed order (count, direction, S, C, P, lag), and that order is part
        // of what the golden values hold: reordering them changes every walk.
        if (below(8) == 0) keys += 'S';
        if (below(12) == 0) keys += 'C';
        if (below(40) == 0) keys += 'P';
        // Each line reads as count, lag in ms, then the key letters, or no third field when no key
        // was drawn.
        text += std::to_string(count) + " " + std::to_string(lags[below(4)]);
        if (!keys.empty()) text += " " + keys;
        text += '\n';
        played += count;
    }
    return text;
}

// Plays the script frame by frame from the start of the level until the level's outcome (or the
// script's end), adding each frame's play state to the digest.
test::RunDigest playLevel(int level, std::uint64_t seed, const InputScript& script, SimPictures& pictures) {
    // The level is opened from the built file and data folder with drawing off, so only the play
    // state is stepped.
    SimOptions options;
    options.levelsFile = kBuilt + "quillmoor.lev";
    options.level = level;
    options.dataDir = kBuilt;
    options.draw = false;
    // The start seed: 1 or 2^32 + 7 for solutions, 99 for walks.
    HeadlessRun run(seed);
    std::string error;
    test::RunDigest digest;
    // The same pictures object is handed to every run of one case.
    EXPECT_TRUE(run.open(options, error, &pictures)) << error;
    Game& game = run.game();
    for (const ScriptRun& line : script.runs) {
        for (long long i = 0; i < line.count; ++i) {
            // A script line's input is given on its first frame only; its remaining count - 1
            // frames get an empty FrameInput, all at the line's lag.
            runFrame(game, i == 0 ? line.input : FrameInput{}, line.lag);
            // The state is added after every frame, so a difference in any one frame changes the
            // folded value even when the final state agrees.
            digest.addFrame(game.state.world, game.state.player, game.state.random);
            // The frame on which the screen leaves Playing is still digested, then the run stops;
            // a script longer than the level adds nothing past the outcome.
            if (game.state.shell.screen != ScreenId::Playing) return digest;
        }
    }
    // Reached only when the script runs out while the level is still being played.
    return digest;
}

// A parse failure is recorded with what names the script, but the script is still returned and
// played.
InputScript parsed(const std::string& text, const std::string& what) {
    InputScript script;
    std::string error;
    EXPECT_TRUE(parseInputScript(text, script, error)) << what << ": " << error;
    return script;
}

class PlayDigestOfLevel : public testing::TestWithParam<int> {};

TEST_P(PlayDigestOfLevel, SolutionAtTwoSeedsAndAWanderingWalkEndEveryFrameInTheSameState) {
    const int level = GetParam();
    // The two-digit number the table's names use, as in "solution 07 seed 1" and "walk 07".
    char name[16];
    std::snprintf(name, sizeof name, "%02d", level);
    SimPictures pictures;
    // A level with no solution file, such as level 41 in the table, gets only its walk.
    if (fileReadable(solutionPath(level))) {
        std::vector<std::uint8_t> bytes;
        std::string error;
        // The read is capped at 16 MiB (1 << 24 bytes).
        ASSERT_TRUE(readWholeFile(solutionPath(level), bytes, error, 1u << 24)) << error;
        const InputScript solution = parsed(std::string(bytes.begin(), bytes.end()), solutionPath(level));
        // 4294967303 is 2^32 + 7, which matches 7 in its low 32 bits, so a seed cut to 32 bits
        // would show up as a differing digest.
        for (const std::uint64_t seed : {std::uint64_t{1}, std::uint64_t{4'294'967'303}}) {
            expectGolden("solution " + std::string(name) + " seed " + std::to_string(seed),
                         playLevel(level, seed, solution, pictures));
        }
    }
    // The walk's seed is the level times 7919 (level 3 gives 23757), so each level wanders its own
    // way but the same way on every run; play then starts at seed 99.
    const InputScript walk = parsed(wanderingWalk(static_cast<std::uint32_t>(level) * 7919u, 2500), "walk");
    expectGolden("walk " + std::string(name), playLevel(level, 99, walk, pictures));
}

// Case names are unpadded, such as "Level7", unlike the two-digit names inside the table.
INSTANTIATE_TEST_SUITE_P(ShippedLevels, PlayDigestOfLevel, testing::ValuesIn(shippedLevels()),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });
// Lets the suite end up with no cases, as happens when the built file cannot be read, without
// gtest reporting that as an error.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(PlayDigestOfLevel);

// Everything that moves at once: crawlers and sparks among balls, infotrons, charges and bombs,
// consoles that set the charges off, ports, a timed trap, blowers and bounce pads. The player
// wanders, pushes, snaps and lays bombs; one run can die, the other cannot. After every frame the
// world's cell index is also the one the grid gives.
const std::vector<std::string> kCrowded = {
    "P.oo.i.q..o.iio..cc.r.....",
    ".ccicooc.f.ccqc..io.#.oio.",
    ".c..i...o..c.i..c.c.#.s...",
    "oi.o.cc.o.b..qq.o..o#.i.o.",
    ".#.#.ii#.#.#..#.#.o.#.....",
    "..r..>..<..v..^..K..k.T...",
    ".o.i.o.i.bb.o.c.i.o.c.q.o.",
    "...q....}..U..D..{..L...R.",
    "oiooi..o.i.o.c..s..o..io..",
    "c.c.c.c.c.c.c.c.c.c.c.c.c.",
    "..i..o..r..q..f..i..o..b..",
    ".oio.oio.oio.oio.oio.oio..",
};

// Steps the fixture scene directly rather than through the shell; the mortal run uses seed 17 and
// the immortal one 23, and a run stops after 4000 frames or as soon as the player is dead.
test::RunDigest playCrowded(bool mortal) {
    auto s = test::Scene::make(kCrowded);
    s->settings.playerMortal = mortal;
    std::uint32_t seed = mortal ? 17u : 23u;
    auto below = [&](std::uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % n);
    };
    test::RunDigest digest;
    PlayerControls controls;
    EndingRequests requests;
    for (int frame = 0; frame < 4000 && !s->player.playerDead; ++frame) {
        // About one frame in 12 draws new controls, which are then held; the direction list is
        // weighted as in the walk, and the two flags are true about 1 in 6 and 1 in 10.
        if (below(12) == 0) {
            const int directions[] = {kDirNone, kDirUp, kDirDown, kDirLeft, kDirRight, kDirRight, kDirLeft};
            controls = test::hold(directions[below(7)], below(6) == 0, below(10) == 0);
        }
        // Each frame gets a step of 10 to 21 ms, and checkEndings is given the same dt as the
        // frame.
        const int dt = 10 + below(12);
        s->frame(controls, dt);
        checkEndings(s->world, s->player, s->random, requests, s->settings, dt);
        digest.addFrame(s->world, s->player, s->random);
        // Every tile the frame wrote went through the index: it equals one made afresh.
        CellIndex fresh;
        // A fresh index is built from the grid alone and compared with the one the frame kept up
        // to date as it went.
        fresh.rebuild(s->world.cells);
        if (fresh != s->world.cellIndex) {
            ADD_FAILURE() << "the cell index fell behind the grid in frame " << frame;
            // Only the first frame that differs is reported; the digest returned then covers the
            // frames up to and including it.
            break;
        }
    }
    return digest;
}

// Each run is checked against its own entry, so a failure names which of the two differs.
TEST(PlayDigest, ACrowdedLevelPlayedMortalAndImmortalEndsEveryFrameInTheSameState) {
    expectGolden("crowded mortal", playCrowded(true));
    expectGolden("crowded immortal", playCrowded(false));
}

}  // namespace
}  // namespace qm
