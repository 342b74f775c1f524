// Drawing helpers the front-end screens share: a full-screen backdrop and lines of caption text.
#include "game/screens/screen_drawing.h"

namespace qm {

void drawBackdrop(Game& game, const PictureList& list, std::string_view name) {
    game.services.surface.fill(rgb(0, 0, 0));
    if (const PictureItem* picture = list.find(name)) game.services.surface.draw(*picture, 0, 0, 0);
}

void drawScreenText(Game& game, int line, std::string_view text) {
    game.services.surface.textOut(20, 200 + 20 * line, text, FontSpec{"Arial", 12}, rgb(255, 255, 255));
}

bool takeButton1(Game& game) {
    bool down = game.state.inputBits.isSet(InputBit::Button1);
    if (down) game.state.inputBits.clear(InputBit::Button1);
    game.state.input.clickThisFrame = down;
    return down;
}

}  // namespace qm
