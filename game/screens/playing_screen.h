// State 9, playing (stand-in until the world runs): ends the level on request or shows another screen.
#pragma once

#include "game/shell/game.h"

namespace qm {

void playingProc(Game& game, int lag);

}  // namespace qm
