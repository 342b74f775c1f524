// Screen 10, the level outcome: the result over the frozen playfield, then the main menu.
#include "game/screens/outcome_screen.h"

#include "game/game.h"
#include "game/screens/playing_screen.h"
#include "game/shell/state_machine.h"

namespace qm {

namespace {

const char* outcomePicture(LevelOutcome outcome) {
    switch (outcome) {
    case LevelOutcome::Made: return "youmadeit";
    case LevelOutcome::Killed: return "killed";
    case LevelOutcome::Aborted: return "aborted";
    default: return nullptr;
    }
}

}  // namespace

void outcomeProc(Game& game, int lag) {
    World& world = game.state.world;
    renderPlayfield(game, lag);
    const LevelOutcome outcome = world.levelOutcome;
    if (const char* name = outcomePicture(outcome)) {
        if (const PictureItem* picture = game.services.perslist.find(name)) game.services.surface.draw(*picture, 0, 206, 173);
    }
    world.endings.outcomeMs += lag;
    if (world.endings.outcomeMs <= 2000) return;
    // The level is over: the reset below clears its endings.
    world.levelInPlay = false;
    frontEndReset(game);
    world.endings.outcomeMs = 0;
    switchState(game, ScreenId::MainMenu);
    if (outcome == LevelOutcome::Made) {
        Roster& roster = game.state.roster;
        std::int32_t& selectedLevel = game.state.levels.selectedLevel;
        if (roster.currentPlayer >= 0 && roster.currentPlayer <= kRosterSlots) {
            std::int32_t& progress = roster.playerProgress[roster.currentPlayer];
            if (progress == selectedLevel && progress < game.state.levels.levelCount()) ++progress;
        }
        ++selectedLevel;
    }
}

}  // namespace qm
