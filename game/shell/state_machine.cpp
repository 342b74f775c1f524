// The screen state machine: which procedure runs each frame, switching between screens, and the front-end reset.
#include "game/shell/state_machine.h"

#include "game/screens/char_select.h"
#include "game/screens/credits_screen.h"
#include "game/screens/ending_screen.h"
#include "game/screens/info_pages.h"
#include "game/screens/main_menu.h"
#include "game/shell/messages.h"
#include "game/screens/outcome_screen.h"
#include "game/screens/playing_screen.h"
#include "game/screens/splash_screen.h"
#include "game/screens/title_menu.h"

namespace qm {

StateProc stateProcedure(int n) {
    switch (n) {
    case 0: return &splashProc;
    case 1: return &frontEndReturnProc;
    case 2: return &titleMenuProc;
    case 3: return &mainMenuProc;
    case 5: return &startLevelProc;
    case 6: return &infoPagesProc;
    case 7: return &creditsProc;
    case 8: return &leaveGameProc;
    case 9: return &playingProc;
    case 10: return &outcomeProc;
    case 11: return &charSelectProc;
    case 12: return &endingProc;
    default: return nullptr;
    }
}

void switchState(Game& game, int n) {
    game.shell.timerEnabled = false;
    if (StateProc proc = stateProcedure(n)) {
        game.shell.stateProc = proc;
        game.shell.state = n;
        if (n == 0) game.splash.splashMs = 0;
        if (n == 3) game.input.keyA = false;
    }
    game.shell.timerEnabled = true;
}

void frontEndReset(Game& game) {
    // Title menu.
    TitleMenuState& title = game.title;
    title.titleItemsY = 480.0;
    title.titleItemsIn = false;

    // Main menu.
    MainMenuState& menu = game.mainMenu;
    menu.rosterSlideX = -271.0;
    menu.levelSlideX = 640.0;
    menu.buttonsSlideY = 480.0;
    menu.rosterPanelIn = false;
    menu.levelPanelIn = false;
    menu.buttonsIn = false;
    game.input.clickThisFrame = false;
    menu.menuLeaving = false;
    menu.rosterPanelOut = true;
    menu.levelPanelOut = true;
    menu.buttonsOut = true;
    menu.menuChoice = 0;
    menu.playerArrowsClicked = false;
    menu.playerArrowsPart = 0;
    menu.levelArrowsClicked = false;
    menu.levelArrowsPart = 0;
    game.input.nameEntryActive = false;

    game.player.playerHit = false;
    game.input.spaceHeld = false;

    // Credits.
    game.info.creditsY = 480.0;

    // Character selection.
    CharSelectState& chars = game.charSelect;
    chars.eddieSlideX = -92;
    chars.eddieIn = false;
    chars.murphySlideX = 640;
    chars.murphyIn = false;
    chars.charTitleY = 480;
    chars.charTitleIn = false;
    chars.eddieOnScreen = true;
    chars.murphyOnScreen = true;
    chars.charTitleOnScreen = true;
    chars.charChoice = 0;

    game.input.enterPressed = false;
    clearMessages(game.messages);
    game.player.moveState = 0;
    game.input.upPressed = false;
    game.input.downPressed = false;

    // Ending screen.
    game.ending.endingTextY = 480.0;

    // Level endings of the playing state.
    game.endings.aborting = false;
    game.player.playerDead = false;
    game.endings.levelWon = false;
    game.endings.abortMs = 0;
    game.endings.deadMs = 0;
    game.endings.wonMs = 0;

    game.player.fidgeting = false;
}

void frontEndReturnProc(Game& game, int /*lag*/) {
    frontEndReset(game);
    switchState(game, 2);
}

void startLevelProc(Game& game, int /*lag*/) {
    // Loading level game.mainMenu.selectedLevel into the world grid belongs here once the world exists.
    game.input.paused = false;
    switchState(game, 9);
}

void leaveGameProc(Game& game, int /*lag*/) {
    game.window.closeWindow();
}

}  // namespace qm
