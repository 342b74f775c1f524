// Screen 6, the information pages (stand-in): seven pages turned with Page Up and Page Down.
#include "game/screens/info_pages.h"

#include <algorithm>
#include <string>

#include "game/game.h"
#include "game/screens/screen_drawing.h"
#include "game/shell/state_machine.h"

namespace qm {

void infoPagesProc(Game& game, int /*lag*/) {
    InputFlags& in = game.state.input;
    InfoPagesState& pages = game.state.infoPages;
    int& page = in.infoPage;
    takeButton1(game);
    const bool held = in.pageUpHeld || in.pageDownHeld;
    if (held && !pages.pageKeyWasHeld) {
        if (in.pageUpHeld) --page;
        if (in.pageDownHeld) ++page;
    }
    pages.pageKeyWasHeld = held;
    page = std::clamp(page, 1, 7);
    if (in.escPressed) {
        frontEndReset(game);
        if (in.helpRequested) {
            switchState(game, ScreenId::Playing);
            in.helpRequested = false;
        } else {
            switchState(game, ScreenId::FrontEndReturn);
        }
    }
    drawBackdrop(game, game.services.meniulist, "informatii");
    drawScreenText(game, 0, "Information page " + std::to_string(page) + " of 7");
    drawScreenText(game, 1, "Page Up/Page Down: turn, Esc: back");
}

}  // namespace qm
