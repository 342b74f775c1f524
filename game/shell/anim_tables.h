// The tile animation tables: frames per animated tile and their speeds, some scaled by the game speed.
#pragma once

#include "game/shell/shell_state.h"

namespace qm {

// Clears both tables and fills every animated tile of the tile catalogue; the vanishing circuits
// get a speed from gameSpeed.
void fillAnimationTables(ShellState& shell, int gameSpeed);
// Recomputes only the speed-dependent entries (the vanishing circuits) after gameSpeed changed.
void recomputeSpeedAnimations(ShellState& shell, int gameSpeed);
// The speed of the vanishing-circuit tiles: (gameSpeed - 200) / 2 + 100, 150 at the default.
int vanishingTileSpeed(int gameSpeed);

// Table lookups that answer 0 (not animated) for codes outside the tables.
int tileFramesOf(const ShellState& shell, int tileCode);
int tileAnimSpeedOf(const ShellState& shell, int tileCode);

}  // namespace qm
