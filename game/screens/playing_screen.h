// Screen 9, playing a level, and screen 5, which starts one.
#pragma once

namespace qm {

struct Game;

void startLevelProc(Game& game, int lag);
void playingProc(Game& game, int lag);
// The level endings and the player's step and hit go back to their start values.
void playingReset(Game& game);

}  // namespace qm
