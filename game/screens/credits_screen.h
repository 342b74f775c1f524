// State 7, the credits (stand-in): who made the game, until Esc.
#pragma once

#include "game/shell/game.h"

namespace qm {

void creditsProc(Game& game, int lag);

}  // namespace qm
