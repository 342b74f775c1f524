// Screen 3, the main menu (stand-in): pick a player slot and a level, then play or go back.
#include "game/screens/main_menu.h"

#include <algorithm>
#include <string>

#include "game/game.h"
#include "game/screens/screen_drawing.h"
#include "game/shell/state_machine.h"

namespace qm {

void mainMenuEnter(Game& game) { game.state.input.keyA = false; }

void mainMenuReset(Game& game) {
    MainMenuState& menu = game.state.mainMenu;
    menu = MainMenuState{};
    game.state.input.clickThisFrame = false;
    game.state.input.nameEntryActive = false;
}

void mainMenuProc(Game& game, int /*lag*/) {
    const InputFlags& in = game.state.input;
    Roster& roster = game.state.roster;
    std::int32_t& selectedLevel = game.state.levels.selectedLevel;
    bool click = takeButton1(game);
    if (in.keySemicolon) --roster.currentPlayer;
    if (in.keyPeriod) ++roster.currentPlayer;
    roster.currentPlayer = std::clamp(roster.currentPlayer, 1, kRosterSlots);
    game.state.settings.isEddie = roster.playerIsEddie[roster.currentPlayer] != 0;
    if (in.upPressed) --selectedLevel;
    if (in.downPressed) ++selectedLevel;
    int levelCount = game.state.levels.levelCount();
    selectedLevel = std::clamp(selectedLevel, 1, std::max(levelCount, 1));

    if (in.escPressed) {
        switchState(game, ScreenId::FrontEndReturn);
    } else if (click) {
        // Enter arrives here as button 1 too; acting on button 1 alone means the press that
        // left the title menu is not taken a second time while the key is still held.
        if (selectedLevel == levelCount) {
            switchState(game, ScreenId::Ending);
        } else if (roster.playerProgress[roster.currentPlayer] == 1) {
            switchState(game, ScreenId::CharSelect);
        } else {
            switchState(game, ScreenId::StartLevel);
        }
    }

    drawBackdrop(game, game.services.meniulist, "background");
    drawScreenText(game, 0, "Main menu - ; and . choose the player, Up/Down the level");
    drawScreenText(game, 1, "Enter or click: play, Esc: back");
    drawScreenText(game, 3, "Player " + std::to_string(roster.currentPlayer) + ": " +
                                roster.playerNames[roster.currentPlayer]);
    std::string levelName = selectedLevel <= levelCount ? game.state.levels.levelNames[selectedLevel - 1] : std::string();
    drawScreenText(game, 4, "Level " + std::to_string(selectedLevel) + ": " + levelName);
}

}  // namespace qm
