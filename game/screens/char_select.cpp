// Screen 11, the character choice: Eddie and Murphy slide in, a click on one takes it.
#include "game/screens/char_select.h"

#include "game/game.h"
#include "game/screens/picture_drawing.h"
#include "game/shell/sound_cues.h"
#include "game/shell/state_machine.h"

namespace qm {

namespace {

void slideIn(CharSelectState& c, int lag) {
    if (!c.eddieIn) {
        c.eddieSlideX += lag;
        if (c.eddieSlideX > 188) {
            c.eddieIn = true;
            c.eddieSlideX = 188;
        }
    }
    if (!c.murphyIn) {
        c.murphySlideX -= lag;
        if (c.murphySlideX < 340) {
            c.murphyIn = true;
            c.murphySlideX = 340;
        }
    }
    if (!c.charTitleIn) {
        c.charTitleY -= lag;
        if (c.charTitleY < 400) {
            c.charTitleIn = true;
            c.charTitleY = 400;
        }
    }
}

// Back to the running level when 'c' brought us here; else on to the level (a character was
// chosen) or back to the main menu (Esc). A 'c' typed while no level was running asks for nothing.
void leave(Game& game, int choice) {
    InputFlags& in = game.state.input;
    const bool backToLevel = in.charSelectRequested && game.state.world.levelInPlay;
    in.charSelectRequested = false;
    if (backToLevel) {
        frontEndReset(game);
        switchState(game, ScreenId::Playing);
    } else if (choice == 2) {
        switchState(game, ScreenId::StartLevel);
    } else {
        frontEndReset(game);
        switchState(game, ScreenId::MainMenu);
    }
}

// The pictures leave at 1 pixel per ms; the screen is left once Eddie is out.
void slideOut(Game& game, CharSelectState& c, int lag) {
    if (c.eddieOnScreen) {
        c.eddieSlideX -= lag;
        if (c.eddieSlideX < -120) c.eddieOnScreen = false;
    }
    if (c.murphyOnScreen) {
        c.murphySlideX += lag;
        if (c.murphySlideX > 700) c.murphyOnScreen = false;
    }
    if (c.charTitleOnScreen && c.eddieSlideX < 0) {
        c.charTitleY += lag;
        if (c.charTitleY > 480) c.charTitleOnScreen = false;
    }
    if (!c.eddieOnScreen) leave(game, c.charChoice);
}

}  // namespace

void charSelectReset(Game& game) { game.state.charSelect = CharSelectState{}; }

void charSelectProc(Game& game, int lag) {
    CharSelectState& c = game.state.charSelect;
    InputFlags& in = game.state.input;
    InputBits& bits = game.state.inputBits;
    slideIn(c, lag);
    drawMenuPicture(game, "background", 0, 0);
    drawMenuPicture(game, "m2", 37, 20);
    drawMenuPicture(game, "sm", 30, 20);
    drawMenuPicture(game, "bomba", 469, 13);
    drawMenuPicture(game, "ballmeniu", c.eddieSlideX, 200);
    drawMenuPicture(game, "qomeniu", c.murphySlideX, 200);
    drawMenuPicture(game, "selectyourcharacter", 120, c.charTitleY);

    in.clickThisFrame = bits.isSet(InputBit::Button1);
    if (in.clickThisFrame) bits.clear(InputBit::Button1);
    // Esc counts only once Eddie has arrived; before that it is swallowed.
    if (in.escPressed && c.eddieIn) c.charChoice = 1;
    if (in.clickThisFrame && in.mouseX > 188 && in.mouseX < 480 && in.mouseY > 200 && in.mouseY < 300) {
        Settings& settings = game.state.settings;
        if (in.mouseX < 280) {
            c.charChoice = 2;
            settings.isEddie = true;
        } else if (in.mouseX > 340) {
            c.charChoice = 2;
            settings.isEddie = false;
        } else {
            c.charChoice = 0;  // the gap between the pictures
        }
        Roster& roster = game.state.roster;
        roster.playerIsEddie[roster.currentPlayer] = settings.isEddie ? 1 : 0;
        if (c.charChoice > 0) playSound(game, "click");
    }
    if (c.charChoice > 0) slideOut(game, c, lag);
    drawPointer(game);
}

}  // namespace qm
