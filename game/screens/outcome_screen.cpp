// State 10, the level outcome (stand-in): shows the result for two seconds, then the main menu.
#include "game/screens/outcome_screen.h"

#include "game/screens/screen_drawing.h"
#include "game/shell/state_machine.h"

namespace qm {

void outcomeProc(Game& game, int lag) {
    int outcome = game.level.levelOutcome;
    game.surface.fill(rgb(0, 0, 0));
    drawScreenText(game, 0, outcome == 1 ? "You made it!" : outcome == 3 ? "Aborted" : "Killed");
    game.endings.outcomeMs += lag;
    if (game.endings.outcomeMs <= 2000) return;
    frontEndReset(game);
    game.endings.outcomeMs = 0;
    switchState(game, 3);
    if (outcome == 1) {
        Roster& roster = game.roster;
        std::int32_t& progress = roster.playerProgress[roster.currentPlayer];
        if (progress == game.mainMenu.selectedLevel && progress < game.levels.levelCount()) ++progress;
        ++game.mainMenu.selectedLevel;
    }
}

}  // namespace qm
