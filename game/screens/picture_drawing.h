// Drawing the named menu pictures the front-end screens are made of, and the game's own pointer.
#pragma once

#include <string_view>

namespace qm {

struct Game;
class PictureList;

// Draws pattern 0 of the named picture with its top-left corner at (x, y). A name the list
// lacks draws nothing and is noted once in the services' missingPictures.
void drawPicture(Game& game, const PictureList& list, std::string_view name, int x, int y);
// Draws picture `name` of the menu list "meniu.dxg".
void drawMenuPicture(Game& game, std::string_view name, int x, int y);
// The pointer ("mouse") at the pointer's position; the system pointer stays hidden.
void drawPointer(Game& game);

}  // namespace qm
