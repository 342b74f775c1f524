// Screen 9, playing (stand-in until the level runs), and screen 5, which starts a level.
#include "game/screens/playing_screen.h"

#include <string>

#include "game/game.h"
#include "game/screens/screen_drawing.h"
#include "game/shell/state_machine.h"
#include "game/shell/world_events_out.h"
#include "game/world/world_step.h"

namespace qm {

void startLevelProc(Game& game, int /*lag*/) {
    // Loading the selected level into the world belongs here once the level runs.
    game.state.input.paused = false;
    switchState(game, ScreenId::Playing);
}

void playingReset(Game& game) {
    PlayerState& player = game.state.player;
    player.playerHit = false;
    player.moveState = 0;
    player.fidgeting = false;
    player.playerDead = false;
    LevelEndings& endings = game.state.world.endings;
    endings.aborting = false;
    endings.levelWon = false;
    endings.abortMs = 0;
    endings.deadMs = 0;
    endings.wonMs = 0;
}

void playingProc(Game& game, int lag) {
    InputFlags& in = game.state.input;
    WorldRequests requests;
    requests.paused = in.paused;
    requests.abort = in.escPressed;
    // Button 1 is taken once per press, so the press that started the level does not end it.
    requests.finish = !requests.abort && takeButton1(game);
    const WorldEvents events = stepWorld(game.state.world, requests, lag);
    applyWorldEvents(game, events);
    if (events.ended) switchState(game, ScreenId::Outcome);
    if (in.charSelectRequested) {
        in.paused = false;
        switchState(game, ScreenId::CharSelect);
    }
    if (in.helpRequested) {
        in.paused = false;
        switchState(game, ScreenId::InfoPages);
    }

    game.services.surface.fill(rgb(0, 0, 0));
    int level = game.state.levels.selectedLevel;
    std::string name = level >= 1 && level <= game.state.levels.levelCount() ? game.state.levels.levelNames[level - 1] : "";
    drawScreenText(game, 0, "Playing level " + std::to_string(level) + ": " + name + (in.paused ? " [paused]" : ""));
    drawScreenText(game, 1, "Enter: made it, Esc: give up, C: character, F1: help");
    drawScreenText(game, 2,
                   "Time: " + std::to_string(static_cast<long long>(game.state.world.elapsedMs) / 1000) + " s");
}

}  // namespace qm
