// State 10, the level outcome (stand-in): shows the result for two seconds, then the main menu.
#pragma once

#include "game/shell/game.h"

namespace qm {

void outcomeProc(Game& game, int lag);

}  // namespace qm
