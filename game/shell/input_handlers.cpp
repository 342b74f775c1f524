// The window's key and mouse handlers: flags for the screens, the toggles, the speed keys and the cheat word.
#include "game/shell/input_handlers.h"

#include <algorithm>

#include "game/shell/anim_tables.h"
#include "game/shell/frame_driver.h"
#include "game/shell/messages.h"
#include "game/shell/sound_cues.h"

namespace qm {

namespace {

constexpr std::size_t kCheatLength = 10;

bool is(char ch, char lower) { return ch == lower || ch == lower - 'a' + 'A'; }

void skipLevel(Game& game) {
    Roster& roster = game.roster;
    if (roster.currentPlayer < 1 || roster.currentPlayer > kRosterSlots) return;
    std::int32_t& progress = roster.playerProgress[roster.currentPlayer];
    if (progress < game.levels.levelCount()) {
        ++progress;
        if (progress - 1 == game.mainMenu.selectedLevel) ++game.mainMenu.selectedLevel;
    }
}

// The letter commands; a character matches at most one of them.
void letterCommand(Game& game, char ch) {
    InputFlags& in = game.input;
    if (is(ch, 'r')) {
        in.showFps = !in.showFps;
    } else if (is(ch, 'c')) {
        in.charSelectRequested = true;
    } else if (is(ch, 'p')) {
        in.paused = !in.paused;
    } else if (is(ch, 't')) {
        game.settings.tipsEnabled = !game.settings.tipsEnabled;
        showMessage(game, game.settings.tipsEnabled ? 25 : 26);
    } else if (is(ch, 'd') && in.cheatMode) {
        in.playerMortal = !in.playerMortal;
        showMessage(game, in.playerMortal ? 24 : 23);
    } else if (is(ch, 'b') && in.cheatMode) {
        ++game.level.bombsCarried;
    } else if (is(ch, 'a')) {
        in.keyA = true;
    } else if (ch == ';' || ch == ':') {
        in.keySemicolon = true;
    } else if (ch == '.' || ch == '>') {
        in.keyPeriod = true;
    } else if (is(ch, 'k')) {
        skipLevel(game);
    } else if (ch == '-' || ch == '_') {
        changeGameSpeed(game, -kGameSpeedStep);
    } else if (ch == '+' || ch == '=') {
        changeGameSpeed(game, kGameSpeedStep);
    } else if (is(ch, 's')) {
        toggleSounds(game);
    }
}

}  // namespace

void changeGameSpeed(Game& game, int delta) {
    std::int32_t& speed = game.roster.gameSpeed;
    speed = std::clamp(speed + delta, kGameSpeedMin, kGameSpeedMax);
    recomputeSpeedAnimations(game.shell, speed);
}

void toggleSounds(Game& game) {
    Settings& settings = game.settings;
    settings.soundsEnabled = !settings.soundsEnabled;
    if (!settings.soundsEnabled) {
        showMessage(game, 15);
        return;
    }
    std::string error;
    if (startSounds(game, error)) {
        showMessage(game, 14);
    } else {
        settings.soundsEnabled = false;
        showMessage(game, 20);
    }
}

void toggleFullScreen(Game& game) {
    surfaceFinalize(game);
    game.window.setFullScreen(!game.window.isFullScreen());
    surfaceInitialize(game);
}

void keyDown(Game& game, Key key, Modifiers mods) {
    InputFlags& in = game.input;
    if (key == Key::Escape) in.escPressed = true;
    if (key == Key::Enter && !mods.alt && !in.nameEntryActive) {
        game.inputDevice.set(InputBit::Button1);
        in.enterPressed = true;
    }
    if (key == Key::Space) in.spaceHeld = true;
    if (mods.ctrl) in.ctrlHeld = true;
    if (key == Key::PageUp) in.pageUpHeld = true;
    if (key == Key::PageDown) in.pageDownHeld = true;
    if (key == Key::Up) in.upPressed = true;
    if (key == Key::Down) in.downPressed = true;
    if (key == Key::F1 && !in.nameEntryActive && !in.helpRequested) {
        game.info.infoPage = 7;
        in.helpRequested = true;
    }
    if (key == Key::Enter && mods.alt) toggleFullScreen(game);
}

void keyUp(Game& game, Key key, Modifiers mods) {
    InputFlags& in = game.input;
    if (key == Key::Space) in.spaceHeld = false;
    if (!mods.ctrl) in.ctrlHeld = false;
    if (key == Key::Enter && !mods.alt && !in.nameEntryActive) {
        game.inputDevice.clear(InputBit::Button1);
        in.enterPressed = false;
    }
    if (key == Key::PageUp) in.pageUpHeld = false;
    if (key == Key::PageDown) in.pageDownHeld = false;
}

void keyPress(Game& game, char ch) {
    InputFlags& in = game.input;
    in.lastChar = ch;
    if (is(ch, kCheatWord[0]) && !in.nameEntryActive && !in.cheatMode) in.cheatCapture = true;
    if (in.cheatCapture) {
        in.typedKeys.push_back(ch);
        if (in.typedKeys.size() > kCheatLength) in.typedKeys.erase(0, in.typedKeys.size() - kCheatLength);
        if (in.typedKeys == kCheatWord) {
            in.cheatMode = true;
            in.cheatCapture = false;
        }
        return;
    }
    if (!in.nameEntryActive) letterCommand(game, ch);
}

void mouseDown(Game& game, int /*x*/, int /*y*/) {
    game.inputDevice.set(InputBit::Button1);
    game.input.mouseRepeatMs = 0;
    game.input.mouseDown = true;
}

void mouseMove(Game& game, int x, int y) {
    game.input.mouseX = x;
    game.input.mouseY = y;
    game.input.mouseMoved = true;
}

void mouseUp(Game& game, int /*x*/, int /*y*/) {
    game.input.mouseDown = false;
}

}  // namespace qm
