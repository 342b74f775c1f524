// The player character's move in a frame: animation, the freeze after a hit, input, steps to the next cell, picture and camera offset.
#pragma once

#include "game/player/player_controls.h"
#include "game/world/play_context.h"

namespace qm {

// The player's move for one unpaused playing frame of dt milliseconds.
void movePlayer(PlayContext& ctx, const PlayerControls& in, int dt);

// The sprite animation step: position += speed * ms, then wrapped (looping) or held at the
// last frame (not looping).
void animatePlayer(PlayerAnimation& anim, int dt);

// The sprite layer's camera offset for the player's position in a level of the given size.
double spriteOffsetXFor(double playerPosX, int width);
double spriteOffsetYFor(double playerPosY, int height);

}  // namespace qm
