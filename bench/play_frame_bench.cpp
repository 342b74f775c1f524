// Play speed: whole frames of the playing screen (simulation and drawing into the Surface) through the frame driver, on levels built here.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "common/file_io.h"
#include "game/game.h"
#include "game/levels/level_loading.h"
#include "game/screens/playing_screen.h"
#include "game/shell/anim_tables.h"
#include "game/shell/frame_driver.h"
#include "game/shell/messages.h"
#include "game/shell/startup.h"
#include "game/shell/state_machine.h"
#include "game/world/tile_animation.h"
#include "game/play/play_step.h"
#include "levelsfile/levels_model.h"
#include "levelsfile/tile_catalogue.h"
#include "platform/data_package.h"
#include "platform/frame_input.h"
#include "platform/sound_device.h"
#include "platform/window_services.h"

namespace {

using namespace qm::tile;

constexpr int kLagMs = 16;              // one frame at 60 Hz
constexpr int kFramesPerPlay = 300;     // five seconds of play from the level's start
constexpr int kPlays = 10;              // each benchmark run times this many plays of the level
constexpr std::uint64_t kSeed = 20240607;

// A small fixed generator, so that every run builds the same levels.
class Lcg {
public:
    explicit Lcg(std::uint32_t seed) : s_(seed) {}
    int below(int n) {
        s_ = s_ * 1664525u + 1013904223u;
        return static_cast<int>((s_ >> 8) % static_cast<std::uint32_t>(n));
    }

private:
    std::uint32_t s_;
};

qm::LevelRecord blankLevel(int width, int height, std::int32_t fill) {
    qm::LevelRecord level;
    level.tileSetFile = "computer.dxg";
    level.width = width;
    level.height = height;
    level.cells.assign(static_cast<std::size_t>(width) * height, qm::LevelCell{fill, 0, qm::kLayerNormal, 0});
    return level;
}

void setCell(qm::LevelRecord& level, int col, int row, std::int32_t code) { level.cellAt(row - 1, col - 1).tile = code; }

void startAt(qm::LevelRecord& level, int col, int row) {
    setCell(level, col, row, kEmpty);
    level.startX = 40 * col + 20;
    level.startY = 40 * row + 20;
}

// 99 x 99, crowded: the top holds every column full of balls and infotrons above a deep empty
// shaft, so that the list of moving objects stays full while they fall; below a floor, 100
// crawlers and sparks run along corridors. The player waits in a closed cell in the middle of
// the shafts, where the camera shows the falling.
qm::LevelRecord crowdedLevel() {
    constexpr int kSide = 99;
    qm::LevelRecord level = blankLevel(kSide, kSide, kEmpty);
    level.levelName = "Crowded";
    for (int row = 1; row <= 30; ++row)
        for (int col = 1; col <= kSide; ++col) setCell(level, col, row, (row + col) % 3 == 0 ? kInfotron : kBall);
    for (int col = 1; col <= kSide; ++col) setCell(level, col, 72, kWallBricks);
    // Corridors one cell high between walls: rows 73, 75, ... 97 are open.
    for (int row = 74; row <= kSide; row += 2)
        for (int col = 1; col <= kSide; ++col) setCell(level, col, row, kHardware);
    int enemies = 0;
    for (int row = 73; row <= 97 && enemies < qm::kMaxEnemies; row += 2)
        for (int col = 4; col <= kSide && enemies < qm::kMaxEnemies; col += 12) {
            setCell(level, col, row, enemies % 2 == 0 ? kCrawler : kSpark);
            ++enemies;
        }
    const int pc = 50, pr = 50;
    for (int dc = -1; dc <= 1; ++dc) {
        setCell(level, pc + dc, pr - 1, kWallBricks);
        setCell(level, pc + dc, pr + 1, kWallBricks);
    }
    setCell(level, pc - 1, pr, kWallBricks);
    setCell(level, pc + 1, pr, kWallBricks);
    startAt(level, pc, pr);
    setCell(level, kSide, 71, kExit);
    return level;
}

// 58 x 22, a level as they come: mostly circuits, walls, some empty room, infotrons and balls
// here and there, a few enemies and an exit; the player starts near the top left.
qm::LevelRecord typicalLevel() {
    constexpr int kWidth = 58, kHeight = 22;
    qm::LevelRecord level = blankLevel(kWidth, kHeight, kCircuitA);
    level.levelName = "Typical";
    Lcg random(58022);
    for (int row = 1; row <= kHeight; ++row)
        for (int col = 1; col <= kWidth; ++col) {
            const int roll = random.below(100);
            std::int32_t code = kCircuitA;
            if (roll < 14) code = kHardware;
            else if (roll < 18) code = kWallBricks;
            else if (roll < 30) code = kEmpty;
            else if (roll < 38) code = kInfotron;
            else if (roll < 45) code = kBall;
            else if (roll < 47) code = kCircuitB;
            else if (roll < 48) code = kBomb;
            setCell(level, col, row, code);
        }
    // Enemies in small rooms of their own.
    for (int k = 0; k < 6; ++k) {
        const int col = 6 + 9 * k, row = 6 + (k % 3) * 6;
        for (int dc = -1; dc <= 1; ++dc) setCell(level, col + dc, row, kEmpty);
        setCell(level, col, row, k % 2 == 0 ? kSpark : kCrawler);
    }
    for (int col = 2; col <= 4; ++col) setCell(level, col, 1, kEmpty);
    startAt(level, 2, 2);
    setCell(level, 2, 1, kWallBricks);  // a roof, so nothing falls on the waiting player
    setCell(level, kWidth - 1, kHeight - 1, kExit);
    return level;
}

// A windowless game with the game's own pictures, playing `level` from its first frame.
class PlayFixture {
public:
    PlayFixture() : window_(kSeed), game_(std::make_unique<qm::Game>(window_, sound_)) {}

    bool open(const qm::LevelRecord& level, std::string& error) {
        const char* dir = std::getenv("QM_DATA_DIR");
        if (!dir || !*dir) {
            error = "QM_DATA_DIR is not set (point it at the folder of the built programs and their .dxg files)";
            return false;
        }
        std::string dataDir = dir;
        if (dataDir.back() != '/') dataDir += '/';
        qm::GameState& st = game_->state;
        qm::Services& services = game_->services;
        st.shell.dataDir = dataDir;
        if (!loadPictures(dataDir + "quillmoor.dxg", services.perslist, error)) return false;
        if (!loadPictures(dataDir + level.tileSetFile, services.patratele, error)) return false;
        st.world.loadedTileSet = level.tileSetFile;
        std::string fontError;
        if (services.fonts.load(dataDir + "LiberationSans-Regular.ttf", fontError))
            services.surface.setFontEngine(&services.fonts);
        qm::createPlayerSprite(services);
        qm::fillAnimationTables(st.shell, st.roster.gameSpeed);
        qm::fillMessageTexts(st.messages);
        qm::clearMessages(st.messages);
        st.input.playerMortal = true;
        st.shell.created = true;
        qm::frontEndReset(*game_);
        if (!qm::levelFitsWorld(level, error)) return false;

        // What starting a level does once the level is read: seed, load, play.
        st.random.seed(window_.clockMs());
        loadLevelIntoWorld(st.world, st.player, level, qm::tilePictureInfo(services.patratele),
                           qm::AnimTables{st.shell.tileFrames, st.shell.tileAnimSpeed}, st.random);
        st.world.startSeed = window_.clockMs();
        st.input.paused = false;
        qm::switchState(*game_, qm::ScreenId::Playing);
        start_ = st;
        return true;
    }

    // Back to the level's first frame (the state is a plain value).
    void restart() { game_->state = start_; }
    qm::Game& game() { return *game_; }
    bool stillPlaying() const { return !window_.closeRequested() && game_->state.shell.stateProc == &qm::playingProc; }

private:
    static bool loadPictures(const std::string& path, qm::PictureList& list, std::string& error) {
        qm::DataPackage package;
        if (!qm::loadDataPackage(path, package, error)) return false;
        list = std::move(package.pictures);
        return true;
    }

    qm::NullWindow window_;
    qm::NullSoundDevice sound_;
    std::unique_ptr<qm::Game> game_;
    qm::GameState start_;
};

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    const auto k = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1));
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
    return v[k];
}

// Times every frame on its own; the level starts again (untimed) after kFramesPerPlay frames.
// The counters give the frame times' median, 90th percentile and worst in microseconds, and
// how much was moving on average.
void playFrames(benchmark::State& state, const qm::LevelRecord& level) {
    auto fixture = std::make_unique<PlayFixture>();
    std::string error;
    if (!fixture->open(level, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    qm::Game& game = fixture->game();
    const qm::FrameInput none;
    std::vector<double> frameUs;
    frameUs.reserve(static_cast<std::size_t>(kFramesPerPlay) * kPlays);
    double moving = 0, enemies = 0;
    int frameOfPlay = 0;
    for (auto _ : state) {
        if (frameOfPlay == kFramesPerPlay) {
            fixture->restart();
            frameOfPlay = 0;
        }
        const auto t0 = std::chrono::steady_clock::now();
        qm::runFrame(game, none, kLagMs);
        const auto t1 = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(seconds);
        frameUs.push_back(seconds * 1e6);
        moving += game.state.world.falling.count;
        enemies += game.state.world.enemies.count();
        ++frameOfPlay;
        if (!fixture->stillPlaying()) {
            state.SkipWithError("the level ended during the timed frames");
            return;
        }
    }
    const double n = static_cast<double>(frameUs.size());
    state.counters["median_us"] = percentile(frameUs, 0.5);
    state.counters["p90_us"] = percentile(frameUs, 0.9);
    state.counters["max_us"] = percentile(frameUs, 1.0);
    state.counters["moving"] = moving / n;
    state.counters["enemies"] = enemies / n;
}

void BM_PlayFrame_Crowded99x99(benchmark::State& state) { playFrames(state, crowdedLevel()); }
void BM_PlayFrame_Typical58x22(benchmark::State& state) { playFrames(state, typicalLevel()); }

BENCHMARK(BM_PlayFrame_Crowded99x99)->UseManualTime()->Iterations(kFramesPerPlay * kPlays)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayFrame_Typical58x22)->UseManualTime()->Iterations(kFramesPerPlay * kPlays)->Unit(benchmark::kMicrosecond);

}  // namespace
