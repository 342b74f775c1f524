// State 6, the information pages (stand-in): seven pages turned with Page Up and Page Down.
#pragma once

#include "game/shell/game.h"

namespace qm {

void infoPagesProc(Game& game, int lag);

}  // namespace qm
