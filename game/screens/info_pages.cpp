// Screen 6, the information pages: seven pages turned with Page Up, Page Down, Left, Right and the arrows.
#include "game/screens/info_pages.h"

#include <algorithm>
#include <array>

#include "game/game.h"
#include "game/screens/picture_drawing.h"
#include "game/shell/sound_cues.h"
#include "game/shell/state_machine.h"

namespace qm {

namespace {

constexpr int kPageCount = 7;
constexpr std::array<const char*, kPageCount> kPagePictures{"c", "c1", "c2", "c3", "c4", "c5", "c6"};
constexpr std::array<const char*, kPageCount> kPageNumbers{"p1", "p2", "p3", "p4", "p5", "p6", "p7"};

}  // namespace

void infoPagesProc(Game& game, int /*lag*/) {
    InputFlags& in = game.state.input;
    InputBits& bits = game.state.inputBits;
    int& page = in.infoPage;
    int& pageButton = game.state.infoPages.pageButton;
    in.clickThisFrame = bits.isSet(InputBit::Button1);
    if (in.clickThisFrame) bits.clear(InputBit::Button1);
    // The two arrows at the bottom left; a click between them turns nothing.
    pageButton = 0;
    if (in.mouseX > 50 && in.mouseX < 127 && in.mouseY > 400 && in.mouseY < 457 && in.clickThisFrame) {
        pageButton = in.mouseY < 424 ? 1 : in.mouseY > 432 ? 2 : 0;
    }
    // Each press of Page Up or Page Down turns one page: the held flag is taken here. Left and
    // Right (a pad's cross and stick too) turn pages as well.
    if (in.pageUpHeld || in.leftPressed || pageButton == 1) {
        --page;
        in.pageUpHeld = false;
        playSound(game, "click");
    }
    if (in.pageDownHeld || in.rightPressed || pageButton == 2) {
        ++page;
        in.pageDownHeld = false;
        playSound(game, "click");
    }
    page = std::clamp(page, 1, kPageCount);
    // F1 during play came here: Esc goes back to the level; otherwise (F1 pressed while no level
    // was running asks for nothing) to the title menu.
    if (in.escPressed) {
        frontEndReset(game);
        const bool backToLevel = in.helpRequested && game.state.world.levelInPlay;
        in.helpRequested = false;
        switchState(game, backToLevel ? ScreenId::Playing : ScreenId::FrontEndReturn);
    }
    drawMenuPicture(game, "informatii", 0, 0);
    drawMenuPicture(game, kPagePictures[page - 1], 0, 0);
    drawMenuPicture(game, "updown", 50, 400);
    drawMenuPicture(game, kPageNumbers[page - 1], 500, 430);
    drawPointer(game);
}

}  // namespace qm
