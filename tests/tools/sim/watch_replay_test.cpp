// quillmoor --play ... --replay SCRIPT: the game, set up as the program sets it up and paced by its
// window's frames, ends a script's level in the very state quillmoor-sim ends it in.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <stdlib.h>

#include "game/shell/play_command.h"
#include "game/shell/script_replay.h"
#include "game/shell/startup.h"
#include "sim/headless_run.h"

namespace qm {
namespace {

const std::string kBuilt = QM_BUILT_DATA_DIR;

// A folder for the player's files, removed afterwards.
struct FilesFolder {
    FilesFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "qm_watch_XXXXXX").string();
        if (::mkdtemp(tmpl.data())) path = tmpl + "/";
    }
    ~FilesFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

InputScript scriptFrom(const std::string& text) {
    InputScript script;
    std::string error;
    EXPECT_TRUE(parseInputScript(text, script, error)) << error;
    return script;
}

struct Watched {
    World world;
    PlayerState player;
    LevelOutcome outcome = LevelOutcome::None;
    bool closed = false;
};

// The game as `quillmoor --play LEVELS LEVEL --replay` runs it, its window giving frames of the
// lags in `windowLags` in turn: the script's frames, then, for a level that is ending, frames
// without input until the game closes. The state is the one the simulator reports: as the frame
// that reached the outcome screen left it, or the script's last frame when none did.
Watched watch(int level, const InputScript& script, const std::vector<int>& windowLags) {
    Watched result;
    FilesFolder files;
    NullWindow window(123456);  // the time: the level starts with the script's seed all the same
    FixedClockWindow watchWindow(window, ScriptReplay(script).seed());
    NullSoundDevice sound;
    auto game = std::make_unique<Game>(watchWindow, sound);
    PlayRequest play{kBuilt + "quillmoor.lev", level};
    std::string error;
    EXPECT_TRUE(checkPlayRequest(kBuilt, play, error)) << error;
    EXPECT_TRUE(formCreate(*game, kBuilt, files.path, &play));
    game->services.surface.setDrawing(false);
    ScriptReplay replay(script);
    replay.start(*game);
    bool scriptDone = false;
    for (std::size_t i = 0; !window.closeRequested() && i < 100'000; ++i) {
        const int lag = windowLags[i % windowLags.size()];
        if (!replay.done()) {
            replay.advance(*game, lag, [&window] { return window.closeRequested(); });
        } else if (replay.ending(*game)) {
            replay.idle(*game, lag);
        } else {
            break;
        }
        if (replay.done() && !scriptDone) {
            scriptDone = true;
            result.world = game->state.world;
            result.player = game->state.player;
        }
    }
    if (!scriptDone) {
        result.world = game->state.world;
        result.player = game->state.player;
    }
    result.outcome = replay.outcome();
    result.closed = window.closeRequested();
    return result;
}

// The same script in the simulator, as `quillmoor-sim quillmoor.lev LEVEL --script SCRIPT --no-draw`.
std::unique_ptr<HeadlessRun> simulate(int level, const InputScript& script) {
    SimOptions options;
    options.levelsFile = kBuilt + "quillmoor.lev";
    options.level = level;
    options.dataDir = kBuilt;
    options.draw = false;
    options.speed = script.speed;
    auto run = std::make_unique<HeadlessRun>(script.seed.value_or(1));
    std::string error;
    EXPECT_TRUE(run->open(options, error)) << error;
    run->replay(script, std::nullopt, 16);
    return run;
}

std::string solution(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "level-%02d.txt", level);
    InputScript script;
    std::string error;
    EXPECT_TRUE(readInputScriptFile(std::string(QM_LEVEL_SOLUTIONS_DIR) + name, script, error)) << error;
    return formatInputScript(script);
}

TEST(WatchReplay, TheGameEndsAScriptsLevelInTheStateTheSimulatorEndsItIn) {
    struct Case {
        const char* what;
        int level;
        std::string script;
        LevelOutcome outcome;
    };
    const Case cases[] = {
        {"a solution, at another seed", 3, "# seed 99\n" + solution(3), LevelOutcome::Made},
        {"a solution", 7, solution(7), LevelOutcome::Made},
        {"given up with Esc", 2, "# speed 350\n20 16 R\n1 16 E\n300 16\n", LevelOutcome::Aborted},
        {"given up, ending after the script", 2, "20 16 L\n1 16 E\n5 16\n", LevelOutcome::Aborted},
        {"left in play", 5, "# seed 4\n30 17 D\n40 15 L\n", LevelOutcome::None},
    };
    // The window's frames: steady, slower than the script's, uneven.
    const std::vector<std::vector<int>> paces = {{16}, {40}, {7, 33, 1, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const InputScript script = scriptFrom(c.script);
        const std::unique_ptr<HeadlessRun> sim = simulate(c.level, script);
        for (const std::vector<int>& pace : paces) {
            SCOPED_TRACE(pace.size() == 1 ? std::to_string(pace[0]) + " ms" : "uneven");
            const Watched watched = watch(c.level, script, pace);
            EXPECT_EQ(watched.outcome, c.outcome);
            EXPECT_EQ(watched.closed, c.outcome != LevelOutcome::None) << "the game closes itself after an outcome";
            EXPECT_TRUE(watched.world == sim->state().world) << "the world differs";
            EXPECT_TRUE(watched.player == sim->state().player) << "the player differs";
        }
    }
}

}  // namespace
}  // namespace qm
