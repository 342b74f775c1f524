// Screen 3, the main menu with the player roster: pick or type a player, pick a level, then play.
#pragma once

#include <string>

namespace qm {

struct Game;

// The panels slide in on every visit (the front-end reset puts them back off screen); the name
// being typed and the press looks of the buttons carry over from one visit to the next.
struct MainMenuState {
    double rosterSlideX = -271.0;  // x offset of the roster panel; at rest -10
    double levelSlideX = 640.0;    // x offset of the level panel; at rest 306
    double buttonsSlideY = 480.0;  // y of "back" and "ok"; at rest 415
    bool rosterPanelIn = false;
    bool levelPanelIn = false;
    bool buttonsIn = false;
    bool rosterPanelOut = true;    // still to slide out
    bool levelPanelOut = true;
    bool buttonsOut = true;
    int menuChoice = 0;            // 0 none, 1 back, 2 play
    bool menuLeaving = false;
    bool playerArrowsClicked = false;
    int playerArrowsPart = 0;      // under the pointer: 1 up, 2 middle, 3 down, 0 none
    bool levelArrowsClicked = false;
    int levelArrowsPart = 0;
    bool nameButtonsClicked = false;
    int pressedNameButton = 0;     // drawn pressed: 1 edit, 2 delete, 0 none
    double nameButtonTimer = 0;
    bool addButtonPressed = false;
    double addButtonTimer = 0;
    bool editingExisting = false;  // the typed name replaces the current player's
    int deleteAsked = 0;           // the slot the Delete key asked about; 0: no question stands
    std::string nameText;
    int caretPos = 0;
    bool nameFits = false;         // nameText was narrower than 120 pixels when last drawn
    int caretBlink = 0;            // 0..599 ms; the caret shows for the first 300

    bool operator==(const MainMenuState&) const = default;
};

void mainMenuEnter(Game& game);
void mainMenuProc(Game& game, int lag);
void mainMenuReset(Game& game);

}  // namespace qm
