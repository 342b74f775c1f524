// Screen 9, playing a level, and screen 5, which starts one.
#include "game/screens/playing_screen.h"

#include <algorithm>
#include <optional>
#include <string>

#include "common/file_io.h"
#include "game/game.h"
#include "game/levels/level_files.h"
#include "game/levels/level_loading.h"
#include "game/screens/caption_band.h"
#include "game/screens/main_menu.h"
#include "game/shell/messages.h"
#include "game/shell/state_machine.h"
#include "game/shell/world_events_out.h"
#include "game/world/level_bounds.h"
#include "game/world/playfield_drawing.h"
#include "game/world/tile_animation.h"
#include "game/play/play_step.h"

namespace qm {

namespace {

AnimTables animTables(const Game& game) {
    return AnimTables{game.state.shell.tileFrames, game.state.shell.tileAnimSpeed};
}

PlaySettings playSettings(const Game& game) {
    return PlaySettings{game.state.roster.gameSpeed, game.state.input.playerMortal};
}

PlayerControls playerControls(const Game& game) {
    const InputBits& bits = game.state.inputBits;
    PlayerControls c;
    c.up = bits.isSet(InputBit::Up);
    c.down = bits.isSet(InputBit::Down);
    c.left = bits.isSet(InputBit::Left);
    c.right = bits.isSet(InputBit::Right);
    c.spaceHeld = game.state.input.spaceHeld;
    c.ctrlHeld = game.state.input.ctrlHeld;
    c.isEddie = game.state.settings.isEddie;
    return c;
}

// The level's number and name on the status bar's name plate, the name in the largest size that
// fits it (on two lines when it is long), cut by the plate's edges when even that does not fit.
void drawLevelTitle(Game& game) {
    Surface& surface = game.services.surface;
    const PixelRect plate = kLevelTitlePlate;
    const int centre = plate.x + plate.w / 2;
    const PixelRect clip = surface.clip();
    surface.setClip(plate);
    drawCaptionPlate(surface, plate);
    const FittedText name =
        fitText(surface, game.state.world.header.levelName, plate.w - 8, {18, 16, 14, 12}, {12, 11, 10});
    const bool oneLine = name.lines.size() == 1;
    outlinedTextCentredOn(surface, centre, plate.y + (oneLine ? 10 : 5),
                          "Level " + std::to_string(game.state.levels.selectedLevel), FontSpec{"Arial", 12},
                          rgb(255, 216, 96));
    int y = plate.y + (oneLine ? 30 : 24);
    for (const std::string& line : name.lines) {
        outlinedTextCentredOn(surface, centre, y, line, name.font, rgb(255, 255, 255));
        y += name.font.points * 4 / 3 + 1;  // points at 96 dots per inch, and a pixel between
    }
    surface.setClip(clip);
}

// A win ends the level: its time becomes the player's best when it beats it. Only players of
// the roster keep times, and only in a game that keeps its player files.
void recordBestTime(Game& game) {
    GameState& st = game.state;
    st.playing.newBest = false;
    const Roster& roster = st.roster;
    if (!st.shell.savesPlayerFiles || roster.currentPlayer < 1 || roster.currentPlayer > roster.rosterCount) return;
    // A time is whole milliseconds, and 0 stands for none: a win in the very first frame counts as 1.
    const double ms = std::clamp(st.world.endings.winElapsedMs, 1.0, 2147483647.0);
    st.playing.newBest = recordWin(st.bestTimes, roster.currentPlayer, st.levels.selectedLevel,
                                   static_cast<std::int32_t>(ms));
}

// Tells the player, once per play of the level, as soon as the level can no longer be won. A
// level already ending (won, given up, out of lives) is not judged.
void tellWhenLevelLost(Game& game) {
    GameState& st = game.state;
    const LevelEndings& endings = st.world.endings;
    if (st.playing.levelLostTold || endings.levelWon || endings.aborting || st.player.playerDead || st.world.livesLeft < 1)
        return;
    const std::optional<std::string> reason = levelLostReason(st.world, st.player);
    if (!reason) return;
    st.playing.levelLostTold = true;
    levelLostNotice(game, *reason);
}

}  // namespace

void restartLevel(Game& game) {
    // Out of play, the reset clears the level's endings as a return to the menu would.
    game.state.world.levelInPlay = false;
    frontEndReset(game);
    switchState(game, ScreenId::StartLevel);
}

bool startLevel(Game& game, int k, std::string& error) {
    GameState& st = game.state;
    const std::uint64_t seed = game.services.window.clockMs();
    st.random.seed(seed);
    // The game reads the levels file of its data folder; a level played from the command line
    // (or the simulator) names another one by its path.
    const std::string path = levelsFilePath(st.shell.dataDir, st.levels.levelsFileName);
    LevelToPlay read;
    if (!readLevelToPlay(st.shell.dataDir, path, k, st.world.loadedTileSet, read, error)) return false;
    if (read.tiles) {
        game.services.patratele = std::move(*read.tiles);
        st.world.loadedTileSet = read.level.tileSetFile;
    }
    loadLevelIntoWorld(st.world, st.player, read.level, tilePictureInfo(game.services.patratele), animTables(game),
                       st.random);
    st.world.startSeed = seed;
    return true;
}

void startLevelProc(Game& game, int /*lag*/) {
    std::string error;
    if (!startLevel(game, game.state.levels.selectedLevel, error)) {
        // A level played from the command line has no menu to come back to.
        if (game.state.shell.endsAfterLevel) {
            game.services.window.showErrorBox(error);
            switchState(game, ScreenId::LeaveGame);
            return;
        }
        // The menu comes back as when it is entered, its panels sliding in and its choice undone,
        // so that it waits for the player instead of starting the same level again.
        mainMenuReset(game);
        switchState(game, ScreenId::MainMenu);
        showNotice(game, MessageId::LevelLoadFailed, escapeForMessage(error));
        return;
    }
    InputFlags& in = game.state.input;
    in.paused = false;
    // F1 or 'c' pressed in the menus asked for nothing: only those pressed during play count.
    in.helpRequested = false;
    in.charSelectRequested = false;
    PlayingState& playing = game.state.playing;
    playing = PlayingState{};
    playing.levelTitleShown = true;
    switchState(game, ScreenId::Playing);
}

void playingReset(Game& game) {
    PlayerState& player = game.state.player;
    World& world = game.state.world;
    LevelEndings& endings = world.endings;
    // F1, 'c' and Alt+Enter reset the front end in the middle of play: a player out of lives
    // stays dead and a level already won or given up keeps its outcome and its running delay.
    const bool endingKept =
        world.levelInPlay && (endings.aborting || endings.levelWon || player.playerDead || world.livesLeft < 1);
    if (!(endingKept && world.livesLeft < 1)) player.playerHit = false;
    player.moveState = kStanding;
    player.fidgeting = false;
    if (endingKept) return;
    player.playerDead = false;
    endings.aborting = false;
    endings.levelWon = false;
    endings.abortMs = 0;
    endings.deadMs = 0;
    endings.wonMs = 0;
}

void renderPlayfield(Game& game, int lag) {
    Services& s = game.services;
    World& world = game.state.world;
    animateTiles(world, animTables(game), lag);
    if (s.playerSprite) placePlayerSprite(*s.playerSprite, s.sprites, game.state.player, s.perslist);
    // The tile animation above is part of play; the pictures are skipped by a run without drawing.
    if (s.surface.drawing())
        drawPlayfield(s.surface, world, game.state.player, s.patratele, s.perslist, s.sprites, game.state.input.paused);
}

void playingProc(Game& game, int lag) {
    GameState& st = game.state;
    InputFlags& in = st.input;
    // A level already won keeps its win; any other may start afresh, paused, dying or given up.
    if (in.restartRequested && !st.world.endings.levelWon) {
        restartLevel(game);
        return;
    }
    const PlaySettings settings = playSettings(game);
    PlayingState& playing = st.playing;
    if (!in.paused) {
        const WorldEvents events = advanceWorld(st.world, st.player, st.random, playerControls(game), settings, lag);
        game.services.sprites.clean();
        applyWorldEvents(game, events);
        tellWhenLevelLost(game);
        if (playing.levelTitleShown) {
            playing.levelTitleMs += lag;
            if (playing.levelTitleMs >= kLevelTitleMs || st.player.moveState != kStanding) playing.levelTitleShown = false;
        }
    }
    renderPlayfield(game, lag);
    if (playing.levelTitleShown) drawLevelTitle(game);

    EndingRequests requests{in.escPressed, in.paused};
    const WorldEvents endings = checkEndings(st.world, st.player, st.random, requests, settings, lag);
    in.escPressed = requests.escPressed;
    in.paused = requests.paused;
    applyWorldEvents(game, endings);
    if (endings.ended) {
        if (*endings.ended == LevelOutcome::Made) recordBestTime(game);
        switchState(game, ScreenId::Outcome);
    }
    if (in.charSelectRequested) {
        in.paused = false;
        switchState(game, ScreenId::CharSelect);
    }
    if (in.helpRequested) {
        in.paused = false;
        switchState(game, ScreenId::InfoPages);
    }
}

}  // namespace qm
