// State 6, the information pages (stand-in): seven pages turned with Page Up and Page Down.
#include "game/screens/info_pages.h"

#include <algorithm>
#include <string>

#include "game/screens/screen_drawing.h"
#include "game/shell/state_machine.h"

namespace qm {

void infoPagesProc(Game& game, int /*lag*/) {
    InputFlags& in = game.input;
    int& page = game.info.infoPage;
    takeButton1(game);
    if (in.pageUpHeld) --page;
    if (in.pageDownHeld) ++page;
    in.pageUpHeld = in.pageDownHeld = false;
    page = std::clamp(page, 1, 7);
    if (in.escPressed) {
        frontEndReset(game);
        if (in.helpRequested) {
            switchState(game, 9);
            in.helpRequested = false;
        } else {
            switchState(game, 1);
        }
        in.escPressed = false;
    }
    drawBackdrop(game, game.meniulist, "informatii");
    drawScreenText(game, 0, "Information page " + std::to_string(page) + " of 7");
    drawScreenText(game, 1, "Page Up/Page Down: turn, Esc: back");
}

}  // namespace qm
