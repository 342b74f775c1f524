// Drawing the named menu pictures the front-end screens are made of, and the game's own pointer.
#include "game/screens/picture_drawing.h"

#include <algorithm>

#include "game/game.h"

namespace qm {

void drawPicture(Game& game, const PictureList& list, std::string_view name, int x, int y) {
    if (const PictureItem* picture = list.find(name)) {
        game.services.surface.draw(*picture, 0, x, y);
        return;
    }
    std::vector<std::string>& missing = game.services.missingPictures;
    if (std::find(missing.begin(), missing.end(), name) == missing.end()) missing.emplace_back(name);
}

void drawMenuPicture(Game& game, std::string_view name, int x, int y) {
    drawPicture(game, game.services.meniulist, name, x, y);
}

void drawPointer(Game& game) {
    drawMenuPicture(game, "mouse", game.state.input.mouseX, game.state.input.mouseY);
}

}  // namespace qm
