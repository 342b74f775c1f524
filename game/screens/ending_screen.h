// State 12, the ending screen (stand-in): the closing picture until Esc.
#pragma once

#include "game/shell/game.h"

namespace qm {

void endingProc(Game& game, int lag);

}  // namespace qm
