// State 11, character selection (stand-in): Eddie or Murphy for the current player.
#pragma once

#include "game/shell/game.h"

namespace qm {

void charSelectProc(Game& game, int lag);

}  // namespace qm
