// Screen 11, character selection (stand-in): Eddie or Murphy for the current player.
#include "game/screens/char_select.h"

#include "game/game.h"
#include "game/screens/screen_drawing.h"
#include "game/shell/state_machine.h"

namespace qm {

namespace {

// Back to the running level when 'c' brought us here, else on to the level or the menu.
void leave(Game& game, bool chosen) {
    InputFlags& in = game.state.input;
    if (in.charSelectRequested) {
        in.charSelectRequested = false;
        frontEndReset(game);
        switchState(game, ScreenId::Playing);
    } else if (chosen) {
        switchState(game, ScreenId::StartLevel);
    } else {
        frontEndReset(game);
        switchState(game, ScreenId::MainMenu);
    }
}

}  // namespace

void charSelectReset(Game& game) { game.state.charSelect = CharSelectState{}; }

void charSelectProc(Game& game, int /*lag*/) {
    const InputBits& bits = game.state.inputBits;
    Settings& settings = game.state.settings;
    if (bits.isSet(InputBit::Left)) settings.isEddie = true;
    if (bits.isSet(InputBit::Right)) settings.isEddie = false;
    if (takeButton1(game)) {
        game.state.roster.playerIsEddie[game.state.roster.currentPlayer] = settings.isEddie ? 1 : 0;
        leave(game, true);
    } else if (game.state.input.escPressed) {
        leave(game, false);
    }
    drawBackdrop(game, game.services.meniulist, "background");
    drawScreenText(game, 0, "Character selection - Left/Right choose, Enter or click: take, Esc: back");
    drawScreenText(game, 2, settings.isEddie ? "> Eddie     Murphy" : "   Eddie   > Murphy");
}

}  // namespace qm
