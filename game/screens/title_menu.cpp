// Screen 2, the title menu (stand-in): start game, information, credits or exit.
#include "game/screens/title_menu.h"

#include <array>
#include <string>

#include "game/game.h"
#include "game/screens/screen_drawing.h"
#include "game/shell/messages.h"
#include "game/shell/state_machine.h"

namespace qm {

void titleMenuReset(Game& game) {
    TitleMenuState& title = game.state.title;
    title.titleItemsY = 480.0;
    title.titleItemsIn = false;
}

void titleMenuProc(Game& game, int /*lag*/) {
    static constexpr std::array<const char*, 4> kOptions{"Start game", "Information", "Credits", "Exit"};
    static constexpr std::array<ScreenId, 4> kTargets{ScreenId::MainMenu, ScreenId::InfoPages, ScreenId::Credits,
                                                      ScreenId::LeaveGame};
    TitleMenuState& title = game.state.title;
    InputBits& bits = game.state.inputBits;
    // A held cursor key moves the choice once: the menu takes the bit.
    if (bits.isSet(InputBit::Up)) {
        bits.clear(InputBit::Up);
        --title.titleChoice;
    }
    if (bits.isSet(InputBit::Down)) {
        bits.clear(InputBit::Down);
        ++title.titleChoice;
    }
    if (title.titleChoice < 1) title.titleChoice = 4;
    if (title.titleChoice > 4) title.titleChoice = 1;
    if (takeButton1(game)) {
        game.state.input.infoPage = 1;
        switchState(game, kTargets[title.titleChoice - 1]);
    }
    if (game.state.input.escPressed) showMessage(game, MessageId::UseExitOption);
    drawBackdrop(game, game.services.meniulist, "background");
    drawScreenText(game, 0, "Title menu - Up/Down choose, Enter or click: go");
    for (int k = 1; k <= 4; ++k) {
        drawScreenText(game, k + 1, std::string(k == title.titleChoice ? "> " : "   ") + kOptions[k - 1]);
    }
}

}  // namespace qm
