// State 3, the main menu (stand-in): pick a player slot and a level, then play or go back.
#pragma once

#include "game/shell/game.h"

namespace qm {

void mainMenuProc(Game& game, int lag);

}  // namespace qm
