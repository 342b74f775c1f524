// Screen 10, the level outcome (stand-in): shows the result for two seconds, then the main menu.
#include "game/screens/outcome_screen.h"

#include "game/game.h"
#include "game/screens/screen_drawing.h"
#include "game/shell/state_machine.h"

namespace qm {

void outcomeProc(Game& game, int lag) {
    World& world = game.state.world;
    const LevelOutcome outcome = world.levelOutcome;
    game.services.surface.fill(rgb(0, 0, 0));
    drawScreenText(game, 0,
                   outcome == LevelOutcome::Made      ? "You made it!"
                   : outcome == LevelOutcome::Aborted ? "Aborted"
                                                      : "Killed");
    world.endings.outcomeMs += lag;
    if (world.endings.outcomeMs <= 2000) return;
    frontEndReset(game);
    world.endings.outcomeMs = 0;
    switchState(game, ScreenId::MainMenu);
    if (outcome == LevelOutcome::Made) {
        Roster& roster = game.state.roster;
        std::int32_t& selectedLevel = game.state.levels.selectedLevel;
        std::int32_t& progress = roster.playerProgress[roster.currentPlayer];
        if (progress == selectedLevel && progress < game.state.levels.levelCount()) ++progress;
        ++selectedLevel;
    }
}

}  // namespace qm
