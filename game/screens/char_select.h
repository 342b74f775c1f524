// Screen 11, the character choice: Eddie or Murphy for the current player.
#pragma once

namespace qm {

struct Game;

struct CharSelectState {
    int eddieSlideX = -92;
    bool eddieIn = false;
    int murphySlideX = 640;
    bool murphyIn = false;
    int charTitleY = 480;
    bool charTitleIn = false;
    bool eddieOnScreen = true;
    bool murphyOnScreen = true;
    bool charTitleOnScreen = true;
    int charChoice = 0;

    bool operator==(const CharSelectState&) const = default;
};

void charSelectProc(Game& game, int lag);
void charSelectReset(Game& game);

}  // namespace qm
