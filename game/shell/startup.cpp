// Window creation and close: the data check, defaults, settings, data packages, levels directory, and saving at exit.
#include "startup.h"

#include <algorithm>
#include <memory>

#include "anim_tables.h"
#include "data_check.h"
#include "data_package.h"
#include "file_io.h"
#include "levels_reader.h"
#include "messages.h"
#include "settings_files.h"
#include "sound_cues.h"
#include "state_machine.h"

namespace qm {

namespace {

constexpr const char* kFontFile = "LiberationSans-Regular.ttf";

bool loadPictures(Game& game, const char* fileName, PictureList& list) {
    DataPackage package;
    std::string error;
    if (!loadDataPackage(findFileNoCase(game.shell.dataDir, fileName), package, error)) {
        game.window.showErrorBox(error);
        return false;
    }
    list = std::move(package.pictures);
    return true;
}

bool loadLevelNames(Game& game) {
    LevelsState& levels = game.levels;
    levels.levelsFileName = "quillmoor.lev";
    std::string path = findFileNoCase(game.shell.dataDir, levels.levelsFileName);
    LevelsDirectory directory;
    std::string error;
    if (!loadLevelsDirectory(path, directory, error)) {
        game.window.showErrorBox(error);
        return false;
    }
    if (directory.header.levelCount < 1) {
        game.window.showErrorBox(path + ": the levels file holds no levels");
        return false;
    }
    if (directory.levelNames.size() > static_cast<std::size_t>(kMaxGameLevels)) {
        directory.levelNames.resize(kMaxGameLevels);
    }
    levels.levelsIndex = directory.header;
    levels.levelNames = std::move(directory.levelNames);
    return true;
}

void loadFont(Game& game) {
    std::string error;
    // Without the font the game runs on and simply draws no text.
    if (game.fonts.load(game.shell.dataDir + kFontFile, error)) game.surface.setFontEngine(&game.fonts);
}

// A notice about a start-up file, shown as an on-screen message under its own number.
void showNotice(Game& game, int number, const std::string& text) {
    if (text.empty()) return;
    game.messages.messageTexts[number] = text;
    showMessage(game, number);
    game.shell.startupNotices.push_back(number);
}

}  // namespace

bool formCreate(Game& game, const std::string& dataDir) {
    ShellState& shell = game.shell;
    shell.dataDir = dataDir;
    if (!shell.dataDir.empty() && shell.dataDir.back() != '/') shell.dataDir += '/';

    std::string message;
    if (!checkDataFiles(shell.dataDir, message)) {
        game.window.showErrorBox(message);
        return false;
    }

    game.random.seed(game.window.clockMs());

    game.roster = Roster{};
    std::string rosterNotice = loadRosterFile(game);

    game.settings.isEddie = true;
    game.settings.tipsEnabled = true;
    game.settings.soundsEnabled = false;
    std::string configNotice = loadConfigFile(game);

    game.mainMenu.selectedLevel = game.roster.playerProgress[1];

    fillAnimationTables(shell, game.roster.gameSpeed);

    fillMessageTexts(game.messages);
    clearMessages(game.messages);

    if (!loadPictures(game, "meniu.dxg", game.meniulist)) return false;
    if (!loadPictures(game, "quillmoor.dxg", game.perslist)) return false;
    loadFont(game);

    auto sprite = std::make_unique<ImageSprite>();
    sprite->z = 2;
    sprite->width = 40;
    sprite->height = 40;
    sprite->x = 180.0;
    sprite->y = 180.0;
    game.playerSprite = &game.sprites.add(std::move(sprite));

    if (!loadLevelNames(game)) return false;

    InputFlags& in = game.input;
    in.playerMortal = true;
    in.cheatMode = false;
    in.cheatBannerMs = 0;
    in.charSelectRequested = false;
    in.helpRequested = false;
    TitleMenuState& title = game.title;
    title.titleChoice = 1;
    title.smSlideX = -400.0;
    title.m2SlideX = 640.0;
    title.bombaSlideY = -600.0;
    title.smIn = false;
    title.m2In = false;
    title.bombaIn = false;

    frontEndReset(game);

    if (game.settings.soundsEnabled) {
        std::string error;
        if (!startSounds(game, error)) {
            game.settings.soundsEnabled = false;
            showMessage(game, 20);
            game.shell.startupNotices.push_back(20);
        }
    }
    showNotice(game, kMsgRosterDamaged, rosterNotice);
    showNotice(game, kMsgConfigDamaged, configNotice);

    game.splash.splashSoundPlayed = false;
    shell.created = true;
    switchState(game, 0);
    return true;
}

void formClose(Game& game) {
    if (!game.shell.created) return;
    std::string error;
    if (!saveRosterFile(game, error)) game.window.showErrorBox(error);
    if (!saveConfigFile(game, error)) game.window.showErrorBox(error);
}

}  // namespace qm
