// Window creation and close: the data check, defaults, settings, data packages, levels directory, and saving at exit.
#include "game/shell/startup.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/file_io.h"
#include "common/program_folders.h"
#include "game/levels/level_files.h"
#include "game/shell/anim_tables.h"
#include "game/shell/best_times_file.h"
#include "game/shell/config_file.h"
#include "game/shell/data_check.h"
#include "game/shell/messages.h"
#include "game/shell/par_times_file.h"
#include "game/shell/roster_file.h"
#include "game/shell/settings_files.h"
#include "game/shell/sound_cues.h"
#include "game/shell/state_machine.h"
#include "levelsfile/levels_reader.h"
#include "platform/data_package.h"

namespace qm {

namespace {

constexpr const char* kFontFile = "LiberationSans-Regular.ttf";

bool loadPictures(Game& game, const char* fileName, PictureList& list) {
    DataPackage package;
    std::string error;
    if (!loadDataPackage(findFileNoCase(game.state.shell.dataDir, fileName), package, error)) {
        game.services.window.showErrorBox(error);
        return false;
    }
    list = std::move(package.pictures);
    return true;
}

// The directory of the game's levels file, or of the file a level played from the command line names.
bool loadLevelNames(Game& game, const PlayRequest* play) {
    LevelsState& levels = game.state.levels;
    levels.levelsFileName = play ? play->levelsFile : "quillmoor.lev";
    std::string path = levelsFilePath(game.state.shell.dataDir, levels.levelsFileName);
    LevelsDirectory directory;
    std::string error;
    if (!loadLevelsDirectory(path, directory, error)) {
        game.services.window.showErrorBox(error);
        return false;
    }
    if (directory.header.levelCount < 1) {
        game.services.window.showErrorBox(path + ": the levels file holds no levels");
        return false;
    }
    if (directory.levelNames.size() > static_cast<std::size_t>(kMaxGameLevels)) {
        directory.levelNames.resize(kMaxGameLevels);
    }
    levels.levelsIndex = directory.header;
    levels.levelNames = std::move(directory.levelNames);
    return true;
}

// The par times beside the game's levels file. No file shows no par; a file that cannot be used
// in whole or in part is told (the notice returned), and whatever it gives is used. The file
// belongs to the game's data: it is only read, never moved or written.
std::string loadParTimes(Game& game) {
    ParTimes& times = game.state.levels.parTimes;
    times = ParTimes{};
    const std::string path = findFileNoCase(game.state.shell.dataDir, kParTimesFileName);
    const std::string name = kParTimesFileName;
    std::vector<std::string> skipped;
    bool found = false;
    std::string error;
    if (!readParTimesFile(path, times, skipped, found, error)) {
        times = ParTimes{};
        return name + " " + error + ": no par times are shown";
    }
    if (skipped.empty()) return "";
    std::string notice = name + ": " + skipped.front() + ", skipped";
    if (skipped.size() > 1)
        notice += ", and " + std::to_string(skipped.size() - 1) + " more line" + (skipped.size() > 2 ? "s" : "");
    return notice + "; the other par times are used";
}

// Every name, level and notice is written with the font: without it the game cannot be played,
// so a font that is missing or cannot be read ends the start as a missing package does.
bool loadFont(Game& game) {
    std::string error;
    if (!game.services.fonts.load(findFileNoCase(game.state.shell.dataDir, kFontFile), error)) {
        game.services.window.showErrorBox("Cannot load the font the game writes with: " + error);
        return false;
    }
    game.services.surface.setFontEngine(&game.services.fonts);
    return true;
}

}  // namespace

void createPlayerSprite(Services& services) {
    auto sprite = std::make_unique<ImageSprite>();
    sprite->z = 2;
    sprite->width = 40;
    sprite->height = 40;
    sprite->x = 180.0;
    sprite->y = 180.0;
    services.playerSprite = &services.sprites.add(std::move(sprite));
}

bool formCreate(Game& game, const std::string& dataDir, const std::string& filesDir, const PlayRequest* play) {
    ShellState& shell = game.state.shell;
    shell.dataDir = dataDir;
    if (!shell.dataDir.empty() && shell.dataDir.back() != '/') shell.dataDir += '/';
    shell.filesDir = filesDir;
    if (!shell.filesDir.empty() && shell.filesDir.back() != '/') shell.filesDir += '/';

    std::string message;
    if (!checkDataFiles(shell.dataDir, message)) {
        game.services.window.showErrorBox(message);
        return false;
    }

    game.state.random.seed(game.services.window.clockMs());

    // A level played from the command line is played by the default player, whose play is kept nowhere.
    shell.savesPlayerFiles = play == nullptr;
    shell.endsAfterLevel = play != nullptr;
    game.state.roster = Roster{};
    game.state.bestTimes = BestTimes{};
    // The folder of the player's files is made, with the installed settings, on the first start.
    shell.filesFolderProblem.clear();
    if (!shell.filesDir.empty()) {
        std::string error;
        if (!prepareFilesFolder(shell.filesDir, shell.dataDir, {kConfigFileName}, error)) shell.filesFolderProblem = error;
    }
    std::string rosterNotice, bestTimesNotice;
    if (shell.savesPlayerFiles) {
        rosterNotice = loadRosterFile(game);
        bestTimesNotice = loadBestTimesFile(game);
    }

    game.state.settings.isEddie = true;
    game.state.settings.tipsEnabled = true;
    game.state.settings.soundsEnabled = false;
    std::string configNotice = loadConfigFile(game);

    game.state.levels.selectedLevel = game.state.roster.playerProgress[1];

    fillAnimationTables(shell, game.state.roster.gameSpeed);

    fillMessageTexts(game.state.messages);
    clearMessages(game.state.messages);

    if (!loadPictures(game, "meniu.dxg", game.services.meniulist)) return false;
    if (!loadPictures(game, "quillmoor.dxg", game.services.perslist)) return false;
    if (!loadFont(game)) return false;

    createPlayerSprite(game.services);

    if (!loadLevelNames(game, play)) return false;
    // Par times belong to the game's own levels: a file played from the command line has none.
    const std::string parTimesNotice = play ? "" : loadParTimes(game);

    InputFlags& in = game.state.input;
    in.playerMortal = true;
    in.cheatMode = false;
    in.cheatBannerMs = 0;
    in.charSelectRequested = false;
    in.helpRequested = false;
    TitleMenuState& title = game.state.title;
    title.titleChoice = 1;
    title.smSlideX = -400.0;
    title.m2SlideX = 640.0;
    title.bombaSlideY = -600.0;
    title.smIn = false;
    title.m2In = false;
    title.bombaIn = false;

    frontEndReset(game);

    if (game.state.settings.soundsEnabled) {
        std::string error;
        if (!startSounds(game, error)) {
            game.state.settings.soundsEnabled = false;
            shell.soundsSilencedAtStart = true;
            shell.startupNotices.push_back(messageNumber(MessageId::SoundFailed));
        }
    }
    // Told on the title menu, where the player has time to read them.
    const std::string filesFolderNotice =
        shell.filesFolderProblem.empty() ? "" : shell.filesFolderProblem + ": players, best times and settings will not be saved";
    const std::pair<MessageId, const std::string*> notices[] = {{MessageId::FilesFolderProblem, &filesFolderNotice},
                                                                {MessageId::RosterDamaged, &rosterNotice},
                                                                {MessageId::ConfigDamaged, &configNotice},
                                                                {MessageId::BestTimesDamaged, &bestTimesNotice},
                                                                {MessageId::ParTimesSkipped, &parTimesNotice}};
    for (const auto& [first, notice] : notices)
        for (int number : writeNotice(game, first, *notice)) shell.startupNotices.push_back(number);

    game.state.splash.splashSoundPlayed = false;
    shell.rosterOnDisk = formatRoster(game.state.roster);
    shell.created = true;
    if (play) {
        // No title menu comes: what there is to tell is told over the level.
        shell.startupNoticesDue = true;
        game.state.levels.selectedLevel = static_cast<std::int32_t>(play->level);
        frontEndReset(game);
        switchState(game, ScreenId::StartLevel);
        return true;
    }
    switchState(game, ScreenId::Splash);
    return true;
}

bool formClose(Game& game) {
    ShellState& shell = game.state.shell;
    if (!shell.created) return true;
    WindowServices& window = game.services.window;
    // Without the folder of the player's files every save fails alike: one box says why.
    const bool folderMissing = !shell.filesFolderProblem.empty();
    bool allSaved = true;
    auto tell = [&](bool saved, const std::string& error, const std::string& warning) {
        if (!saved) {
            allSaved = false;
            if (!folderMissing) window.showErrorBox(error);
        } else if (!warning.empty()) {
            window.showErrorBox(warning);
        }
    };
    auto leftAlone = [&](const char* fileName) {
        allSaved = false;
        window.showErrorBox(std::string(fileName) +
                            " was not saved: it could not be read when the game started, so it is left as it is");
    };
    std::string error, warning;
    if (shell.savesPlayerFiles) {
        if (!shell.rosterLocked) {
            tell(saveRosterFile(game, error, warning), error, warning);
        } else if (formatRoster(game.state.roster) != shell.rosterOnDisk) {
            leftAlone(kRosterFileName);
        }
        // Only when they changed: a player who has won no level yet gets no file.
        const std::string bestTimes = formatBestTimes(timesToSave(game.state.bestTimes, game.state.roster));
        if (bestTimes != shell.bestTimesOnDisk) {
            if (shell.bestTimesLocked) leftAlone(kBestTimesFileName);
            else tell(saveBestTimesFile(game, error, warning), error, warning);
        }
    }
    tell(saveConfigFile(game, error, warning), error, warning);
    if (folderMissing && !allSaved) window.showErrorBox(shell.filesFolderProblem + ": nothing was saved");
    return allSaved;
}

}  // namespace qm
