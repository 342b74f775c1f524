// State 11, character selection (stand-in): Eddie or Murphy for the current player.
#include "game/screens/char_select.h"

#include "game/screens/screen_drawing.h"
#include "game/shell/state_machine.h"

namespace qm {

namespace {

// Back to the running level when 'c' brought us here, else on to the level or the menu.
void leave(Game& game, bool chosen) {
    if (game.input.charSelectRequested) {
        game.input.charSelectRequested = false;
        frontEndReset(game);
        switchState(game, 9);
    } else if (chosen) {
        switchState(game, 5);
    } else {
        frontEndReset(game);
        switchState(game, 3);
    }
}

}  // namespace

void charSelectProc(Game& game, int /*lag*/) {
    InputDevice& bits = game.inputDevice;
    Settings& settings = game.settings;
    if (bits.isSet(InputBit::Left)) settings.isEddie = true;
    if (bits.isSet(InputBit::Right)) settings.isEddie = false;
    if (takeButton1(game)) {
        game.roster.playerIsEddie[game.roster.currentPlayer] = settings.isEddie ? 1 : 0;
        leave(game, true);
    } else if (game.input.escPressed) {
        game.input.escPressed = false;
        leave(game, false);
    }
    drawBackdrop(game, game.meniulist, "background");
    drawScreenText(game, 0, "Character selection - Left/Right choose, Enter or click: take, Esc: back");
    drawScreenText(game, 2, settings.isEddie ? "> Eddie     Murphy" : "   Eddie   > Murphy");
}

}  // namespace qm
