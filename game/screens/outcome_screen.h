// Screen 10, the level outcome: the result and the level over the frozen playfield, then the main menu.
#pragma once

namespace qm {

struct Game;

void outcomeProc(Game& game, int lag);

}  // namespace qm
