// The About box's product picture: a few tiles of the stock tile set on a panel of its own.
#include "editor/dialogs/about_picture.h"

#include "levelsfile/tile_catalogue.h"

namespace qm {

Surface aboutPicture(const PictureList& tiles) {
    Surface s(kAboutPictureWidth, kAboutPictureHeight);
    for (int y = 0; y < kAboutPictureHeight; ++y) s.fillRect(0, y, kAboutPictureWidth, 1, rgb(16, 24, 48 + y));
    auto put = [&](int code, int x, int y) {
        if (const PictureItem* item = tiles.at(code)) s.draw(*item, 0, x, y);
    };
    const int ground = kAboutPictureHeight - 40;
    put(tile::kCircuitA, 8, ground);
    put(tile::kCircuitB, 48, ground);
    put(tile::kCircuitC, 88, ground);
    put(tile::kInfotron, 8, ground - 40);
    put(tile::kBall, 48, ground - 40);
    put(tile::kExit, 88, ground - 40);
    return s;
}

}  // namespace qm
