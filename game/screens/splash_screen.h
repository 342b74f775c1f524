// State 0, the splash screen (stand-in): the opening picture until a key, a click or 7.5 seconds.
#pragma once

#include "game/shell/game.h"

namespace qm {

void splashProc(Game& game, int lag);

}  // namespace qm
