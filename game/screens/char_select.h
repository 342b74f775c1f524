// Screen 11, the character choice: Eddie or Murphy for the current player.
#pragma once

namespace qm {

struct Game;

// Set only by the front-end reset. The choice made on the way from the main menu to a first
// level leaves without a reset, so the "left" values stay until the next one.
struct CharSelectState {
    int eddieSlideX = -92;     // slides in to 188, out below -120
    bool eddieIn = false;
    int murphySlideX = 640;    // slides in to 340, out above 700
    bool murphyIn = false;
    int charTitleY = 480;      // slides in to 400, out above 480
    bool charTitleIn = false;
    bool eddieOnScreen = true;
    bool murphyOnScreen = true;
    bool charTitleOnScreen = true;
    int charChoice = 0;        // 0 nothing yet, 1 back (Esc), 2 a character was clicked
    // The highlighted picture, 0 none, 1 Eddie, 2 Murphy: what Enter, Space or a pad's first
    // button would choose. Once the pictures have arrived it starts on the player's character;
    // Left and Right move it, the pointer puts it on the picture it hovers (or on none).
    int charHighlight = 0;
    bool highlightPlaced = false;

    bool operator==(const CharSelectState&) const = default;
};

void charSelectProc(Game& game, int lag);
void charSelectReset(Game& game);

}  // namespace qm
