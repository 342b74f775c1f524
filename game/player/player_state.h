// The player character's state as a plain value: position, step, hit, push flags, camera offset and sprite animation.
#pragma once

#include <string>

namespace qm {

// Move states of the player.
enum PlayerMove : int {
    kStanding = 0,
    kWalkUp = 1,
    kWalkDown = 2,
    kWalkLeft = 3,
    kWalkRight = 4,
    kPushRight = 5,
    kPushLeft = 6,
    kSnapping = 7,
    kPushUp = 8,
    kPushDown = 9,
};

// The sprite's picture and frame animation, by the picture's name in the characters list.
struct PlayerAnimation {
    std::string picture;  // empty until the first playing frame chooses one
    int frameCount = 1;
    bool looped = false;
    double position = 0;  // the pattern drawn is its truncation
    double speed = 0;     // frames per millisecond

    bool operator==(const PlayerAnimation&) const = default;
};

struct PlayerState {
    double playerPosX = 0;  // centre of the character, world pixels
    double playerPosY = 0;
    int playerX = 0;        // the same, truncated; written at the end of every frame not frozen
    int playerY = 0;
    int moveState = kStanding;
    double targetX = 0;     // where the current horizontal or vertical step ends
    double targetY = 0;
    int snapCol = 0;        // the cell eaten in place during a snap
    int snapRow = 0;
    int idleTime = 0;
    bool fidgeting = false;
    int fidgetTime = 0;
    bool playerHit = false;  // frozen after a hit
    int hitRecoveryTime = 0;
    bool blastImmune = false;
    bool playerDead = false;
    bool pushRight = false;
    bool pushLeft = false;
    bool pushUp = false;
    bool pushDown = false;
    double spriteOffsetX = 0;  // the sprite layer's camera offset
    double spriteOffsetY = 0;
    PlayerAnimation anim;

    // The player's cell as the world sees it: playerX div 40, playerY div 40.
    int col() const { return playerX / 40; }
    int row() const { return playerY / 40; }

    bool operator==(const PlayerState&) const = default;
};

}  // namespace qm
