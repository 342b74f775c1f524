// Screen 3, the main menu with the player roster: pick a player and a level, then play.
#pragma once

namespace qm {

struct Game;

struct MainMenuState {
    double rosterSlideX = -271.0;
    double levelSlideX = 640.0;
    double buttonsSlideY = 480.0;
    bool rosterPanelIn = false;
    bool levelPanelIn = false;
    bool buttonsIn = false;
    bool rosterPanelOut = true;
    bool levelPanelOut = true;
    bool buttonsOut = true;
    int menuChoice = 0;
    bool menuLeaving = false;
    bool playerArrowsClicked = false;
    int playerArrowsPart = 0;
    bool levelArrowsClicked = false;
    int levelArrowsPart = 0;

    bool operator==(const MainMenuState&) const = default;
};

void mainMenuEnter(Game& game);
void mainMenuProc(Game& game, int lag);
void mainMenuReset(Game& game);

}  // namespace qm
