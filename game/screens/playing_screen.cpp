// State 9, playing (stand-in until the world runs): ends the level on request or shows another screen.
#include "game/screens/playing_screen.h"

#include <string>

#include "game/screens/screen_drawing.h"
#include "game/shell/state_machine.h"

namespace qm {

void playingProc(Game& game, int lag) {
    InputFlags& in = game.input;
    if (!in.paused) game.level.elapsedMs += lag;
    if (in.escPressed) {
        in.escPressed = false;
        game.level.levelOutcome = 3;
        switchState(game, 10);
    } else if (takeButton1(game)) {
        // Button 1 is taken once per press, so the press that started the level does not end it.
        in.enterPressed = false;
        game.level.levelOutcome = 1;
        switchState(game, 10);
    }
    if (in.charSelectRequested) {
        in.paused = false;
        switchState(game, 11);
    }
    if (in.helpRequested) {
        in.paused = false;
        switchState(game, 6);
    }

    game.surface.fill(rgb(0, 0, 0));
    int level = game.mainMenu.selectedLevel;
    std::string name = level >= 1 && level <= game.levels.levelCount() ? game.levels.levelNames[level - 1] : "";
    drawScreenText(game, 0, "Playing level " + std::to_string(level) + ": " + name + (in.paused ? " [paused]" : ""));
    drawScreenText(game, 1, "Enter: made it, Esc: give up, C: character, F1: help");
    drawScreenText(game, 2, "Time: " + std::to_string(static_cast<long long>(game.level.elapsedMs) / 1000) + " s");
}

}  // namespace qm
