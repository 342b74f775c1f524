// What the player's move reads of the input and the settings in a frame.
#pragma once

namespace qm {

// Directions of the player's input, numbered as the move rules use them.
enum PlayerDirection : int { kDirNone = 0, kDirUp = 1, kDirDown = 2, kDirLeft = 3, kDirRight = 4 };

struct PlayerControls {
    bool up = false;  // the direction bits held
    bool down = false;
    bool left = false;
    bool right = false;
    bool spaceHeld = false;  // snap instead of walking
    bool ctrlHeld = false;   // lay a bomb
    bool isEddie = true;     // which character's pictures are shown

    // The direction of the frame: right beats left beats down beats up.
    int direction() const {
        int d = kDirNone;
        if (up) d = kDirUp;
        if (down) d = kDirDown;
        if (left) d = kDirLeft;
        if (right) d = kDirRight;
        return d;
    }
};

}  // namespace qm
