// State 3, the main menu (stand-in): pick a player slot and a level, then play or go back.
#include "game/screens/main_menu.h"

#include <algorithm>
#include <string>

#include "game/screens/screen_drawing.h"
#include "game/shell/state_machine.h"

namespace qm {

void mainMenuProc(Game& game, int /*lag*/) {
    InputFlags& in = game.input;
    Roster& roster = game.roster;
    MainMenuState& menu = game.mainMenu;
    bool click = takeButton1(game);
    if (in.keySemicolon) --roster.currentPlayer;
    if (in.keyPeriod) ++roster.currentPlayer;
    in.keySemicolon = in.keyPeriod = false;
    roster.currentPlayer = std::clamp(roster.currentPlayer, 1, kRosterSlots);
    game.settings.isEddie = roster.playerIsEddie[roster.currentPlayer] != 0;
    if (in.upPressed) --menu.selectedLevel;
    if (in.downPressed) ++menu.selectedLevel;
    in.upPressed = in.downPressed = false;
    int levelCount = game.levels.levelCount();
    menu.selectedLevel = std::clamp(menu.selectedLevel, 1, std::max(levelCount, 1));

    if (in.escPressed) {
        in.escPressed = false;
        switchState(game, 1);
    } else if (click) {
        // Enter arrives here as button 1 too; acting on button 1 alone means the press that
        // left the title menu is not taken a second time while the key is still held.
        in.enterPressed = false;
        if (menu.selectedLevel == levelCount) {
            switchState(game, 12);
        } else if (roster.playerProgress[roster.currentPlayer] == 1) {
            switchState(game, 11);
        } else {
            switchState(game, 5);
        }
    }

    drawBackdrop(game, game.meniulist, "background");
    drawScreenText(game, 0, "Main menu - ; and . choose the player, Up/Down the level");
    drawScreenText(game, 1, "Enter or click: play, Esc: back");
    drawScreenText(game, 3, "Player " + std::to_string(roster.currentPlayer) + ": " +
                                roster.playerNames[roster.currentPlayer]);
    std::string levelName =
        menu.selectedLevel <= levelCount ? game.levels.levelNames[menu.selectedLevel - 1] : std::string();
    drawScreenText(game, 4, "Level " + std::to_string(menu.selectedLevel) + ": " + levelName);
}

}  // namespace qm
