// The simulator: the same run gives the same report, and a level recorded in the game replays to the same end.
#include "sim/headless_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>
#include <utility>

#include "common/file_io.h"
#include "game/shell/frame_driver.h"
#include "game/shell/level_recorder.h"
#include "game/shell/main_form.h"
#include "game/shell/state_machine.h"
#include "levelsfile/levels_writer.h"
#include "sim/sim_report.h"
#include "tests/data/built_packages.h"
#include "tests/game/doubles.h"
#include "tests/game/world/scene.h"

namespace qm {
namespace {

// The built campaign file and data from the test binary folder, at level 1; callers then change
// single fields.
SimOptions levelOne() {
    SimOptions options;
    options.levelsFile = test::binDir() + "quillmoor.lev";
    options.level = 1;
    options.dataDir = test::binDir();
    return options;
}

// A parse failure is reported through EXPECT and does not stop the test.
InputScript script(const std::string& text) {
    InputScript s;
    std::string error;
    EXPECT_TRUE(parseInputScript(text, s, error)) << error;
    return s;
}

TEST(HeadlessRun, TheSameRunGivesTheSameReportWithTheGridAndItsRing) {
    // Runs of 1, 30, 20 and 10 frames of 16 ms make 61 frames in all.
    const InputScript walk = script("1 16\n30 16 R\n20 16 D\n10 16\n");
    std::string reports[2];
    for (std::string& report : reports) {
        // Both iterations use the same seed, 1234, so any difference between the reports can only
        // come from the run itself.
        HeadlessRun run(1234);
        std::string error;
        ASSERT_TRUE(run.open(levelOne(), error)) << error;
        run.run(walk);
        report = simReport(run);
    }
    EXPECT_EQ(reports[0], reports[1]);
    std::istringstream lines(reports[0]);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "frames 61");
    std::getline(lines, line);
    // 960 = 60 × 16: the first of the 61 frames only starts the level and adds no time.
    EXPECT_EQ(line, "elapsedMs 960.000") << "the first frame starts the level";
    // The grid comes with its ring: corners 1, 2, 5, 6 and edges 3 and 4.
    const std::size_t grid = reports[0].find("\ngrid ");
    ASSERT_NE(grid, std::string::npos);
    std::istringstream rows(reports[0].substr(grid + 1));
    std::string header;
    std::getline(rows, header);
    std::getline(rows, line);
    // The grid's first row begins with corner 1 and then edge 3, and ends with corner 2.
    EXPECT_EQ(line.substr(0, 6), "1 3 3 ");
    EXPECT_EQ(line.substr(line.size() - 2), " 2");
}

// Pixels of the surface that are not black.
int litPixels(const Surface& surface) {
    // Counts the pixels whose value is not 0.
    int n = 0;
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x) n += surface.pixel(x, y) != 0;
    return n;
}

TEST(HeadlessRun, ARunWithoutDrawingOrWithSharedPicturesEndsInTheSameGameAsADrawnOne) {
    // The first level's solution, through the outcome and on into the main menu.
    std::vector<std::uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(readWholeFile(std::string(QM_LEVEL_SOLUTIONS_DIR) + "level-01.txt", bytes, error)) << error;
    InputScript solution = script(std::string(bytes.begin(), bytes.end()));
    // 200 extra empty frames of 16 ms carry the run past the outcome screen into the main menu.
    solution.runs.push_back(ScriptRun{FrameInput{}, 200, 16});

    // The blind runs below use this same seed, so their whole state can be compared with this
    // drawn run.
    HeadlessRun drawn(1765703712345);
    ASSERT_TRUE(drawn.open(levelOne(), error)) << error;
    drawn.run(solution);
    EXPECT_EQ(drawn.state().world.levelOutcome, LevelOutcome::Made);
    EXPECT_EQ(drawn.state().shell.screen, ScreenId::MainMenu);
    EXPECT_GT(litPixels(drawn.game().services.surface), 100000);

    // Without drawing: the first run reads the pictures into the shared ones, the second takes them from there.
    SimPictures shared;
    // One SimPictures serves both iterations. The first open fills it and the second must reuse
    // it, so it holds one tile set after each open.
    for (const bool reads : {true, false}) {
        SCOPED_TRACE(reads ? "reading the pictures" : "with the pictures read before");
        SimOptions options = levelOne();
        options.draw = false;
        HeadlessRun blind(1765703712345);
        ASSERT_TRUE(blind.open(options, error, &shared)) << error;
        EXPECT_EQ(shared.tileSets.size(), 1u);
        blind.run(solution);
        EXPECT_EQ(simReport(blind), simReport(drawn));
        EXPECT_TRUE(blind.state() == drawn.state()) << "the whole game state, random generator and messages included";
        // Not drawing leaves every pixel of the surface black.
        EXPECT_EQ(litPixels(blind.game().services.surface), 0);
        // It decodes no picture: its lists hold each picture's size and offsets, no pixels.
        const Services& seen = blind.game().services;
        const Services& read = drawn.game().services;
        // Both picture lists of the two runs are compared entry by entry.
        for (const auto& [mine, theirs] : {std::pair{&seen.patratele, &read.patratele}, {&seen.perslist, &read.perslist}}) {
            ASSERT_EQ(mine->count(), theirs->count());
            // A list must not be empty, or the comparison below would check nothing.
            ASSERT_GT(mine->count(), 0);
            for (int i = 0; i < mine->count(); ++i) {
                const PictureItem& a = mine->items[std::size_t(i)];
                const PictureItem& b = theirs->items[std::size_t(i)];
                // The blind run keeps no pixels, yet every name, size and offset field matches the
                // drawn run's.
                EXPECT_TRUE(a.pixels.empty()) << a.name;
                EXPECT_EQ(std::tie(a.name, a.width, a.height, a.patternWidth, a.patternHeight, a.skipWidth, a.skipHeight),
                          std::tie(b.name, b.width, b.height, b.patternWidth, b.patternHeight, b.skipWidth, b.skipHeight));
            }
        }
    }
}

TEST(HeadlessRun, ALevelStartShownForAScreenshotIsDrawnAndOneForTheReportIsOneFrame) {
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "shown" : "for the report");
        HeadlessRun run(1);
        std::string error;
        ASSERT_TRUE(run.open(levelOne(), error)) << error;
        run.runLevelStart(shown);
        // For the report a single frame runs with no time elapsed. When shown, a second 16 ms
        // frame draws the screen.
        EXPECT_EQ(run.framesRun(), shown ? 2 : 1);
        EXPECT_EQ(run.state().shell.screen, ScreenId::Playing);
        EXPECT_EQ(run.state().world.elapsedMs, shown ? 16.0 : 0.0);
        if (shown) {
            // More than 200000 pixels must be lit.
            EXPECT_GT(litPixels(run.game().services.surface), 200000) << "the level and its status bar";
        }
    }
}

TEST(HeadlessRun, RefusesALevelTheFileDoesNotHoldOrTheGameDoesNotPlay) {
    SimOptions options = levelOne();
    options.level = 99;
    HeadlessRun run(1);
    std::string error;
    EXPECT_FALSE(run.open(options, error));
    // The campaign file holds no more than the game plays, so the error has no "of which" clause.
    EXPECT_NE(error.find(" levels; there is no level 99"), std::string::npos) << error;
    EXPECT_EQ(error.find("of which"), std::string::npos) << "the game plays every level of the file: " << error;

    // A file of 200 levels: the game plays its first 100.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("qm_sim200_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // A 1 x 1 level with one default cell keeps the 200-level file small.
    LevelRecord small = makeNewLevel();
    small.width = 1;
    small.height = 1;
    small.cells.assign(1, LevelCell{});
    LevelsFile file;
    file.header.levelCount = 200;
    file.levels.assign(200, small);
    ASSERT_TRUE(saveLevelsFile((folder / "many.lev").string(), file, error)) << error;
    options.levelsFile = (folder / "many.lev").string();
    for (int level : {100, 101}) {
        options.level = level;
        HeadlessRun many(1);
        error.clear();
        // Level 100 is the last one the game plays, so it opens. Level 101 is in the file but is
        // refused with the longer message.
        EXPECT_EQ(many.open(options, error), level == 100) << error;
        if (level == 101) {
            EXPECT_NE(error.find("many.lev holds 200 levels, of which the game plays the first 100; there is no level 101"),
                      std::string::npos)
                << error;
        }
    }
    std::filesystem::remove_all(folder);
}

TEST(HeadlessRun, ALevelThatCannotStartIsReportedAndARelativeLevelsFileIsFound) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("qm_sim_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    LevelRecord bad = makeNewLevel();
    bad.tileSetFile = "nosuch.dxg";
    LevelsFile file;
    file.header.levelCount = 2;
    file.levels = {makeNewLevel(), bad};
    std::string error;
    ASSERT_TRUE(saveLevelsFile((folder / "two.lev").string(), file, error)) << error;
    // Named relative to the working folder, not the data folder.
    const std::filesystem::path before = std::filesystem::current_path();
    // The working folder is switched so that "two.lev" is found only there, and it is switched
    // back at the end.
    std::filesystem::current_path(folder);
    for (int level : {1, 2}) {
        SimOptions options = levelOne();
        options.levelsFile = "two.lev";
        options.level = level;
        HeadlessRun run(7);
        // open succeeds for both levels. Level 2's missing tile set shows only after two idle
        // frames have run, through startError.
        ASSERT_TRUE(run.open(options, error)) << error;
        run.runIdle(2, 16);
        if (level == 1) {
            EXPECT_EQ(run.startError(), "");
            // The level from makeNewLevel is expected to start 40 wide.
            EXPECT_EQ(run.state().world.header.width, 40);
        } else {
            EXPECT_NE(run.startError().find("nosuch.dxg"), std::string::npos) << run.startError();
        }
    }
    std::filesystem::current_path(before);
    std::filesystem::remove_all(folder);
}

TEST(HeadlessRun, TheSimulatorsRunEndsAtTheLevelsOutcomeAndItsReportAgreesWithItself) {
    // The first level's solution with three seconds of frames after it, then --frames 500: the
    // run stops with the frame that reaches the outcome screen, before the menu clears the win.
    std::vector<std::uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(readWholeFile(std::string(QM_LEVEL_SOLUTIONS_DIR) + "level-01.txt", bytes, error)) << error;
    InputScript solution = script(std::string(bytes.begin(), bytes.end()));
    solution.runs.push_back(ScriptRun{FrameInput{}, 200, 16});
    SimOptions options = levelOne();
    options.draw = false;
    HeadlessRun run(97);
    ASSERT_TRUE(run.open(options, error)) << error;
    // replay runs the script and then up to 500 more frames of 16 ms, ending with the frame that
    // reaches the outcome.
    run.replay(solution, 500, 16);
    EXPECT_TRUE(run.atOutcome());
    const std::string report = simReport(run);
    EXPECT_NE(report.find("\nlevelWon yes\n"), std::string::npos) << report.substr(0, 400);
    EXPECT_NE(report.find("\nlevelOutcome 1\n"), std::string::npos) << report.substr(0, 400);

    // A run that has not reached its outcome runs every frame it is given.
    HeadlessRun idle(97);
    ASSERT_TRUE(idle.open(options, error)) << error;
    idle.replay(script("1 16\n"), 30, 16);
    // 31 is the script's one frame plus all 30 given frames, since the outcome never comes.
    EXPECT_EQ(idle.framesRun(), 31);
    EXPECT_FALSE(idle.atOutcome());
}

TEST(HeadlessRun, FramesRunAfterAScriptHoldNothingTheScriptLeftHeld) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("qm_idle_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    LevelsFile file;
    file.header.levelCount = 1;
    // A single column seven rows tall, with the player at the top and empty cells below.
    file.levels = {test::levelFromMap({"P", ".", ".", ".", ".", ".", "."})};
    std::string error;
    ASSERT_TRUE(saveLevelsFile((folder / "shaft.lev").string(), file, error)) << error;
    SimOptions options = levelOne();
    options.levelsFile = (folder / "shaft.lev").string();
    HeadlessRun run(1);
    ASSERT_TRUE(run.open(options, error)) << error;
    // One step down, Down still held when the script ends; 40 more frames must not walk on.
    const InputScript oneStep = script("1 16\n9 16 D\n");
    run.run(oneStep);
    // letGoOfHeld supplies input that releases what the script left held, so Down is let go and
    // the player stays at row 2, one step below the start.
    run.runIdle(40, 16, oneStep.letGoOfHeld());
    EXPECT_EQ(run.state().player.row(), 2);
    EXPECT_EQ(run.state().player.col(), 1);
    std::filesystem::remove_all(folder);
}

TEST(HeadlessRun, TheReportSaysWhetherTheLevelCanNoLongerBeWon) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("qm_lost_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    LevelsFile file;
    file.header.levelCount = 2;
    // Hardware walls the exit off from the player in the first level; the second is open.
    file.levels = {test::levelFromMap({"E.HP", "..H."}), test::levelFromMap({"E..P", "...."})};
    std::string error;
    ASSERT_TRUE(saveLevelsFile((folder / "two.lev").string(), file, error)) << error;
    for (int level : {1, 2}) {
        SCOPED_TRACE("level " + std::to_string(level));
        SimOptions options = levelOne();
        options.levelsFile = (folder / "two.lev").string();
        options.level = level;
        options.draw = false;
        HeadlessRun run(1);
        ASSERT_TRUE(run.open(options, error)) << error;
        // Three frames, then the report gives its verdict.
        run.run(script("3 16\n"));
        const std::string report = simReport(run);
        // In level 1 the H in both rows of the third column cuts E off from P, so it is lost.
        // Level 2 is open.
        EXPECT_NE(report.find(level == 1 ? "\nlevelLost yes\n" : "\nlevelLost no\n"), std::string::npos)
            << report.substr(0, 400);
    }
    std::filesystem::remove_all(folder);
}

// A data folder of the built files the game checks for at start.
class GameFolder {
public:
    // Copies each listed built file into a folder named by the process id, overwriting leftovers;
    // the destructor removes the whole folder.
    GameFolder() : dir_(std::filesystem::temp_directory_path() / ("qm_replay_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir_);
        for (const char* name : {"quillmoor.dxg", "meniu.dxg", "computer.dxg", "forest.dxg", "underground.dxg",
                                 "kitchen.dxg", "quillmoor.lev", "Quillmoor.Cfg", "LiberationSans-Regular.ttf"})
            std::filesystem::copy_file(test::binDir() + name, dir_ / name, std::filesystem::copy_options::overwrite_existing);
    }
    ~GameFolder() { std::filesystem::remove_all(dir_); }
    // Ends in a slash because callers append file names directly.
    std::string dir() const { return dir_.string() + "/"; }

private:
    std::filesystem::path dir_;
};

TEST(HeadlessRun, ALevelRecordedInTheGameReplaysToTheSameOutcomeAndGrid) {
    GameFolder folder;
    test::RecordingWindow window;
    // The window's clock at the level start becomes the recording's seed, checked below as 55555.
    window.clock = 55'555;
    test::RecordingSound sound;
    MainForm form(window, sound);
    ASSERT_TRUE(form.formCreate(folder.dir()));
    form.surfaceInitialize();
    Game& game = form.game();
    game.state.levels.selectedLevel = 1;
    switchState(game, ScreenId::StartLevel);

    LevelRecorder recorder(folder.dir());
    // Walk, eat, push into what is there, then give up; arrows as a player types them.
    const InputScript play = script("1 16\n40 17 R\n25 15 D\n30 16 L\n12 20 U\n8 16 RU\n1 16 E\n80 16\n");
    // Each run's input goes only into its first frame, and the rest of its frames get empty input.
    // The loop stops at the outcome screen, so no frame past it is recorded.
    for (const ScriptRun& run : play.runs)
        for (long long i = 0; i < run.count && game.state.shell.screen != ScreenId::Outcome; ++i)
            recorder.runFrame(game, i == 0 ? run.input : FrameInput{}, run.lag);
    ASSERT_EQ(game.state.shell.screen, ScreenId::Outcome);
    // An empty lastFile means no recording was written, and takeError gives the reason.
    ASSERT_FALSE(recorder.lastFile().empty()) << recorder.takeError();
    std::ifstream in(recorder.lastFile());
    const std::string text((std::istreambuf_iterator<char>(in)), {});

    InputScript recorded;
    std::string error;
    ASSERT_TRUE(parseInputScript(text, recorded, error)) << error;
    ASSERT_EQ(recorded.seed, 55'555u);
    SimOptions options = levelOne();
    options.dataDir = folder.dir();
    // The replay uses the recorded speed and seed, so it steps like the live game.
    options.speed = recorded.speed;
    HeadlessRun replay(*recorded.seed);
    ASSERT_TRUE(replay.open(options, error)) << error;
    replay.run(recorded);
    // E gave up, so the outcome is Aborted, and the world and player must match the live game
    // field for field.
    EXPECT_EQ(replay.state().world.levelOutcome, LevelOutcome::Aborted);
    EXPECT_TRUE(replay.state().world == game.state.world) << "the same grid, lists and counters";
    EXPECT_TRUE(replay.state().player == game.state.player);
    // Makes sure the two runs do not match merely because nothing happened.
    EXPECT_GT(game.state.world.infotronsCollected + game.state.world.elapsedMs, 1000) << "the run did something";
}

TEST(HeadlessRun, ALevelRestartedInTheGameReplaysFromTheRestartToTheSameWorld) {
    GameFolder folder;
    test::RecordingWindow window;
    window.clock = 66'666;
    test::RecordingSound sound;
    MainForm form(window, sound);
    ASSERT_TRUE(form.formCreate(folder.dir()));
    form.surfaceInitialize();
    Game& game = form.game();
    game.state.levels.selectedLevel = 1;
    switchState(game, ScreenId::StartLevel);

    LevelRecorder recorder(folder.dir());
    auto play = [&](const InputScript& frames) {
        for (const ScriptRun& run : frames.runs)
            for (long long i = 0; i < run.count && game.state.shell.screen != ScreenId::Outcome; ++i)
                recorder.runFrame(game, i == 0 ? run.input : FrameInput{}, run.lag);
    };
    // Down is still held when the level restarts, and through the first frames of the next try.
    play(script("1 16\n40 17 R\n25 15 D\n"));
    // Backspace pressed and released within one frame restarts the level.
    FrameInput restart;
    restart.keyDown(Key::Backspace, {});
    restart.keyUp(Key::Backspace, {});
    // The new clock value gives the second start its own seed, 77777.
    window.clock = 77'777;  // the second start, later
    recorder.runFrame(game, restart, 16);
    const std::string first = recorder.lastFile();
    play(script("1 16\n10 16\n30 16 L\n20 16 R\n1 16 E\n70 16\n"));
    ASSERT_EQ(game.state.shell.screen, ScreenId::Outcome);
    // The restart must begin a new recording, so the last file differs from the first try's.
    ASSERT_NE(recorder.lastFile(), first) << recorder.takeError();

    std::ifstream in(recorder.lastFile());
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    InputScript recorded;
    std::string error;
    ASSERT_TRUE(parseInputScript(text, recorded, error)) << error;
    // The recording starts at the restart and takes its seed from the second clock value.
    ASSERT_EQ(recorded.seed, 77'777u);
    SimOptions options = levelOne();
    options.dataDir = folder.dir();
    HeadlessRun replay(*recorded.seed);
    ASSERT_TRUE(replay.open(options, error)) << error;
    replay.run(recorded);
    EXPECT_EQ(replay.state().world.levelOutcome, LevelOutcome::Aborted);
    EXPECT_TRUE(replay.state().world == game.state.world) << "the same grid, lists and counters";
}

TEST(HeadlessRun, ARunBeyondTheOutcomeWritesNoPlayerFile) {
    GameFolder folder;
    SimOptions options = levelOne();
    options.dataDir = folder.dir();
    HeadlessRun run(1);
    std::string error;
    ASSERT_TRUE(run.open(options, error)) << error;
    // Given up at once, the outcome over, and on into the main menu.
    run.run(script("1 16\n1 16 E\n300 16\n"));
    ASSERT_EQ(run.state().shell.screen, ScreenId::MainMenu);
    // Neither the players file nor the best times file may appear in the data folder.
    EXPECT_FALSE(std::filesystem::exists(folder.dir() + "playersnames.grf"));
    EXPECT_FALSE(std::filesystem::exists(folder.dir() + "besttimes.txt"));
}

}  // namespace
}  // namespace qm
