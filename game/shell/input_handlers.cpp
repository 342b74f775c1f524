// The window's key and mouse handlers: flags for the screens, the toggles, the speed keys and the cheat word.
#include "game/shell/input_handlers.h"

#include <algorithm>
#include <optional>

#include "game/game.h"
#include "game/shell/anim_tables.h"
#include "game/shell/frame_driver.h"
#include "game/shell/messages.h"
#include "game/shell/sound_cues.h"

namespace qm {

namespace {

// This is how many typed characters are kept while the cheat word is being captured. typedKeys
// never holds more than this.
constexpr std::size_t kCheatLength = 10;

// This matches a lowercase letter or its uppercase form. `lower` must be a lowercase letter,
// because the uppercase form is computed as lower - 'a' + 'A', so 'k' also matches 'K'.
bool is(char ch, char lower) { return ch == lower || ch == lower - 'a' + 'A'; }

// K is also the up key: so that walking never skips a level, the skip acts only on the title
// menu and the main menu, where no level is in play.
void skipLevel(Game& game) {
    const std::optional<ScreenId> screen = game.state.shell.screen;
    // With no screen installed, the optional differs from both values, so the skip does nothing
    // then as well.
    if (screen != ScreenId::TitleMenu && screen != ScreenId::MainMenu) return;
    Roster& roster = game.state.roster;
    // This keeps the index inside slots 1..100 of the roster arrays.
    if (roster.currentPlayer < 1 || roster.currentPlayer > kRosterSlots) return;
    std::int32_t& progress = roster.playerProgress[roster.currentPlayer];
    // Progress stops at the number of levels offered: with 20 levels, a progress of 20 is not
    // raised.
    if (progress < game.state.levels.levelCount()) {
        ++progress;
        // The selection follows only when it sat on the level reached before the skip. Progress 5
        // becomes 6, and a selected level of 5 then also becomes 6; a selected level of 3 stays 3.
        if (progress - 1 == game.state.levels.selectedLevel) ++game.state.levels.selectedLevel;
    }
}

// The letter commands; a character matches at most one of them.
void letterCommand(Game& game, char ch) {
    InputFlags& in = game.state.input;
    // The branches are tested in order. Without cheat mode, 'd' and 'b' go on to the later tests,
    // but none of them matches, so those letters do nothing.
    if (is(ch, 'r')) {
        in.showFps = !in.showFps;
    } else if (is(ch, 'c')) {
        in.charSelectRequested = true;
    } else if (is(ch, 'p')) {
        in.paused = !in.paused;
    } else if (is(ch, 't')) {
        game.state.settings.tipsEnabled = !game.state.settings.tipsEnabled;
        // The message is chosen from the value after the flip.
        showMessage(game, game.state.settings.tipsEnabled ? MessageId::TipsOn : MessageId::TipsOff);
    } else if (is(ch, 'd') && in.cheatMode) {
        in.playerMortal = !in.playerMortal;
        // playerMortal false means invincible, so the message names the opposite of the flag.
        showMessage(game, in.playerMortal ? MessageId::InvincibleOff : MessageId::InvincibleOn);
    } else if (is(ch, 'b') && in.cheatMode) {
        ++game.state.world.bombsCarried;
    } else if (is(ch, 'a')) {
        in.keyA = true;
    } else if (is(ch, 'e')) {
        in.keyE = true;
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
    std::int32_t& speed = game.state.roster.gameSpeed;
    // The speed is clamped to 200..400: at 400, another +50 stays at 400. The animation speeds are
    // recomputed either way.
    speed = std::clamp(speed + delta, kGameSpeedMin, kGameSpeedMax);
    recomputeSpeedAnimations(game.state.shell, speed);
}

void toggleSounds(Game& game) {
    Settings& settings = game.state.settings;
    // From now on the file keeps what the player's own toggle ends with.
    game.state.shell.soundsSilencedAtStart = false;
    settings.soundsEnabled = !settings.soundsEnabled;
    if (!settings.soundsEnabled) {
        showMessage(game, MessageId::SoundsDisabled);
        return;
    }
    // Turning sounds on has to start them. If that fails, the setting goes back to off, so it does
    // not claim sounds that could not start.
    std::string error;
    if (startSounds(game, error)) {
        showMessage(game, MessageId::SoundsEnabled);
    } else {
        settings.soundsEnabled = false;
        showMessage(game, MessageId::SoundFailed);
    }
}

void toggleFullScreen(Game& game) {
    // The surface is finalised before the mode change and initialised after it. That runs the
    // front-end reset again and turns the timer back on.
    surfaceFinalize(game);
    game.services.window.setFullScreen(!game.services.window.isFullScreen());
    surfaceInitialize(game);
}

void keyDown(Game& game, Key key, Modifiers mods) {
    InputFlags& in = game.state.input;
    if (key == Key::Escape) in.escPressed = true;
    // Enter counts as input button 1 only without Alt, since Alt+Enter switches full screen, and
    // only while no name is being typed.
    if (key == Key::Enter && !mods.alt && !in.nameEntryActive) {
        game.state.inputBits.set(InputBit::Button1);
        in.enterPressed = true;
    }
    if (key == Key::Space) in.spaceHeld = true;
    // Any key going down with Ctrl sets this flag, and keyUp clears it on any key coming up
    // without Ctrl.
    if (mods.ctrl) in.ctrlHeld = true;
    if (key == Key::PageUp) in.pageUpHeld = true;
    if (key == Key::PageDown) in.pageDownHeld = true;
    if (key == Key::Up) in.upPressed = true;
    if (key == Key::Down) in.downPressed = true;
    if (key == Key::Left) in.leftPressed = true;
    if (key == Key::Right) in.rightPressed = true;
    if (key == Key::Delete && !in.nameEntryActive) in.deletePressed = true;
    // While a help request is still pending, further F1 presses change nothing.
    if (key == Key::F1 && !in.nameEntryActive && !in.helpRequested) {
        game.state.input.infoPage = 7;
        in.helpRequested = true;
    }
    if (key == Key::Enter && mods.alt) toggleFullScreen(game);
    // Backspace restarts the level in play (a name being typed never comes with one); held, it
    // restarts once.
    if (key == Key::Backspace && !in.nameEntryActive && !in.restartKeyHeld) in.restartRequested = true;
    // This is set after the test above. The first Backspace down restarts, and the repeats of a
    // held key are ignored until keyUp clears the flag.
    if (key == Key::Backspace) in.restartKeyHeld = true;
}

void keyUp(Game& game, Key key, Modifiers mods) {
    InputFlags& in = game.state.input;
    if (key == Key::Space) in.spaceHeld = false;
    if (!mods.ctrl) in.ctrlHeld = false;
    if (key == Key::Enter && !mods.alt && !in.nameEntryActive) {
        game.state.inputBits.clear(InputBit::Button1);
        in.enterPressed = false;
    }
    if (key == Key::PageUp) in.pageUpHeld = false;
    if (key == Key::PageDown) in.pageDownHeld = false;
    if (key == Key::Backspace) in.restartKeyHeld = false;
}

void keyPress(Game& game, char ch) {
    InputFlags& in = game.state.input;
    // clearInputEdges resets this each frame, so it holds only a character typed since the last
    // frame.
    in.lastChar = ch;
    // Capture starts at the cheat word's first letter, in either case, outside name entry and only
    // while cheat mode is off. From then on every character is captured.
    if (is(ch, kCheatWord[0]) && !in.nameEntryActive && !in.cheatMode) in.cheatCapture = true;
    if (in.cheatCapture) {
        in.typedKeys.push_back(ch);
        // Only the latest 10 characters are kept: after 12 captured characters, the first 2 are
        // dropped, so the test below always looks at the most recent ones.
        if (in.typedKeys.size() > kCheatLength) in.typedKeys.erase(0, in.typedKeys.size() - kCheatLength);
        // This comparison is case-sensitive, unlike the first-letter test that started the
        // capture.
        if (in.typedKeys == kCheatWord) {
            in.cheatMode = true;
            in.cheatCapture = false;
        }
        // While capturing, no character reaches letterCommand, including the one that completes
        // the word.
        return;
    }
    if (!in.nameEntryActive) letterCommand(game, ch);
}

void mouseDown(Game& game, int /*x*/, int /*y*/) {
    game.state.inputBits.set(InputBit::Button1);
    // Resetting the repeat time makes the mouse repeat count from this press.
    game.state.input.mouseRepeatMs = 0;
    game.state.input.mouseDown = true;
}

void mouseMove(Game& game, int x, int y) {
    game.state.input.mouseX = x;
    game.state.input.mouseY = y;
    game.state.input.mouseMoved = true;
}

void mouseUp(Game& game, int /*x*/, int /*y*/) {
    game.state.input.mouseDown = false;
}

void applyEvent(Game& game, const InputEvent& event) {
    using Kind = InputEvent::Kind;
    // Each event kind goes to its own handler. Focus events only change the caption and the pause
    // drawing, not the input flags.
    switch (event.kind) {
    case Kind::BitDown: game.state.inputBits.set(event.bit); break;
    case Kind::BitUp: game.state.inputBits.clear(event.bit); break;
    case Kind::KeyDown: keyDown(game, event.key, event.mods); break;
    case Kind::KeyUp: keyUp(game, event.key, event.mods); break;
    case Kind::Char: keyPress(game, event.ch); break;
    case Kind::PointerMove: mouseMove(game, event.x, event.y); break;
    case Kind::PointerDown: mouseDown(game, event.x, event.y); break;
    case Kind::PointerUp: mouseUp(game, event.x, event.y); break;
    case Kind::FocusGained: timerActivate(game); break;
    case Kind::FocusLost: timerDeactivate(game); break;
    case Kind::Close: game.services.window.closeWindow(); break;
    }
}

// Only the one-frame flags and lastChar are cleared here. enterPressed, the held keys, mouseDown
// and the input bits carry over to the next frame.
void clearInputEdges(InputFlags& in) {
    in.escPressed = false;
    in.upPressed = false;
    in.downPressed = false;
    in.leftPressed = false;
    in.rightPressed = false;
    in.deletePressed = false;
    in.keyA = false;
    in.keyE = false;
    in.keySemicolon = false;
    in.keyPeriod = false;
    in.mouseMoved = false;
    in.restartRequested = false;
    in.lastChar = 0;
}

}  // namespace qm
