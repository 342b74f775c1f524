// A game without a window: set up at one level of a levels file and stepped through the frame driver.
#include "sim/headless_run.h"

#include <filesystem>
#include <system_error>

#include "common/file_io.h"
#include "game/shell/anim_tables.h"
#include "game/shell/frame_driver.h"
#include "game/shell/messages.h"
#include "game/shell/startup.h"
#include "game/shell/state_machine.h"
#include "levelsfile/levels_reader.h"
#include "levelsfile/tile_set_name.h"
#include "platform/data_package.h"

namespace qm {

namespace {

constexpr const char* kFontFile = "LiberationSans-Regular.ttf";

bool loadPictures(const std::string& dataDir, const char* name, bool sizesOnly, PictureList& list, std::string& error) {
    const std::string path = findFileNoCase(dataDir, name);
    if (sizesOnly) return loadPictureSizes(path, list, error);
    DataPackage package;
    if (!loadDataPackage(path, package, error)) return false;
    list = std::move(package.pictures);
    return true;
}

// The level's tile set from `shared`, read into it first when it is not there yet, as the world's
// loaded tile set, so that the start of the level finds it loaded. Nothing when the level or its
// tile set cannot be read: the start of the level tells why.
void useSharedTileSet(const SimOptions& options, const std::string& dataDir, SimPictures& shared, Game& game) {
    LevelRecord level;
    std::string error;
    if (!loadLevel(options.levelsFile, options.level, level, error) || !isTileSetFileName(level.tileSetFile)) return;
    auto found = shared.tileSets.find(level.tileSetFile);
    if (found == shared.tileSets.end()) {
        PictureList tiles;
        if (!loadPictures(dataDir, level.tileSetFile.c_str(), shared.sizesOnly, tiles, error)) return;
        found = shared.tileSets.emplace(level.tileSetFile, std::move(tiles)).first;
    }
    game.services.patratele = found->second;
    game.state.world.loadedTileSet = level.tileSetFile;
}

}  // namespace

HeadlessRun::HeadlessRun(std::uint64_t seed) : window_(seed), game_(std::make_unique<Game>(window_, sound_)) {}

bool HeadlessRun::open(const SimOptions& options, std::string& error, SimPictures* shared) {
    GameState& state = game_->state;
    Services& services = game_->services;
    std::string dataDir = options.dataDir.empty() ? simDataFolder() : options.dataDir;
    if (dataDir.back() != '/') dataDir.push_back('/');
    state.shell.dataDir = dataDir;

    LevelsDirectory directory;
    if (!loadLevelsDirectory(options.levelsFile, directory, error)) return false;
    const int levelCount = std::min<int>(directory.header.levelCount, kMaxGameLevels);
    if (options.level > levelCount) {
        error = options.levelsFile + " holds " + std::to_string(directory.header.levelCount) + " levels";
        // The game plays only the first kMaxGameLevels of a file, whatever it holds.
        if (directory.header.levelCount > kMaxGameLevels)
            error += ", of which the game plays the first " + std::to_string(kMaxGameLevels);
        error += "; there is no level " + std::to_string(options.level);
        return false;
    }
    // A run without drawing reads its pictures' sizes before the level starts, so that the start
    // of the level finds its tile set loaded and decodes nothing.
    SimPictures own;
    SimPictures* pictures = shared;
    if (pictures && !pictures->empty() && pictures->sizesOnly == options.draw) pictures = nullptr;
    if (!pictures && !options.draw) pictures = &own;
    if (pictures && pictures->empty()) pictures->sizesOnly = !options.draw;
    if (!pictures) {
        if (!loadPictures(dataDir, "quillmoor.dxg", false, services.perslist, error)) return false;
    } else {
        if (pictures->perslist.empty() &&
            !loadPictures(dataDir, "quillmoor.dxg", pictures->sizesOnly, pictures->perslist, error))
            return false;
        services.perslist = pictures->perslist;
        useSharedTileSet(options, dataDir, *pictures, *game_);
    }
    std::string fontError;
    if (services.fonts.load(dataDir + kFontFile, fontError)) services.surface.setFontEngine(&services.fonts);
    // Without drawing every frame runs the same code and leaves the same state; only pixels differ.
    services.surface.setDrawing(options.draw);

    createPlayerSprite(services);
    state.roster.gameSpeed = options.speed.value_or(kGameSpeedDefault);
    fillAnimationTables(state.shell, state.roster.gameSpeed);
    fillMessageTexts(state.messages);
    clearMessages(state.messages);
    // The level itself is read by the start of play: name the file by a path it finds from any folder.
    std::error_code pathError;
    const std::filesystem::path levelsPath = std::filesystem::absolute(options.levelsFile, pathError);
    state.levels.levelsFileName = pathError ? options.levelsFile : levelsPath.string();
    state.levels.levelsIndex = directory.header;
    state.levels.levelNames = std::move(directory.levelNames);
    state.levels.levelNames.resize(static_cast<std::size_t>(levelCount));
    state.levels.selectedLevel = options.level;
    state.random.seed(window_.clockMs());
    state.shell.created = true;
    // Nothing a run does is kept: no roster and no best times are written, whatever the frames reach.
    state.shell.savesPlayerFiles = false;
    frontEndReset(*game_);
    switchState(*game_, ScreenId::StartLevel);
    return true;
}

void HeadlessRun::frame(const FrameInput& input, int lag) {
    const bool starting = framesRun_ == 0;
    runFrame(*game_, input, lag);
    ++framesRun_;
    // The first frame starts the level; when it cannot, the game says why on screen.
    if (starting && game_->state.shell.screen != ScreenId::Playing) {
        const Messages& m = game_->state.messages;
        for (int i = 0; i < m.queueLength; ++i) {
            if (!startError_.empty()) startError_ += " ";
            startError_ += m.messageTexts[static_cast<std::size_t>(m.msgQueue[i].number)];
        }
        if (startError_.empty())
            startError_ = "level " + std::to_string(game_->state.levels.selectedLevel) + " could not be started";
    }
}

void HeadlessRun::play(const InputScript& script, bool stopAtOutcome) {
    for (const ScriptRun& run : script.runs) {
        for (long long i = 0; i < run.count && !window_.closeRequested(); ++i) {
            frame(i == 0 ? run.input : FrameInput{}, run.lag);
            if (stopAtOutcome && atOutcome()) return;
        }
    }
}

void HeadlessRun::run(const InputScript& script) { play(script, false); }

void HeadlessRun::runToOutcome(const InputScript& script) { play(script, true); }

bool HeadlessRun::atOutcome() const { return game_->state.shell.screen == ScreenId::Outcome; }

void HeadlessRun::replay(const InputScript& script, std::optional<long long> idleFrames, int idleLag) {
    runToOutcome(script);
    if (!idleFrames || atOutcome()) return;
    const FrameInput none;
    const FrameInput first = script.letGoOfHeld();
    for (long long i = 0; i < *idleFrames && !window_.closeRequested() && !atOutcome(); ++i)
        frame(i == 0 ? first : none, idleLag);
}

void HeadlessRun::runLevelStart(bool shown) { runIdle(shown ? 2 : 1, 16); }

void HeadlessRun::runIdle(long long count, int lag, const FrameInput& first) {
    const FrameInput none;
    for (long long i = 0; i < count && !window_.closeRequested(); ++i) frame(i == 0 ? first : none, lag);
}

}  // namespace qm
