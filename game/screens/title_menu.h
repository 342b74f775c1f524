// State 2, the title menu (stand-in): start game, information, credits or exit.
#pragma once

#include "game/shell/game.h"

namespace qm {

void titleMenuProc(Game& game, int lag);

}  // namespace qm
