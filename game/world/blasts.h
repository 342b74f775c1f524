// Explosions and bombs: the 3 x 3 blast and its chain, the spark's burst, the player's hits and immunity, the blast animations and the laid bombs.
#pragma once

#include "game/world/play_context.h"

namespace qm {

// A 3 x 3 blast centred on (col, row), setting off every bomb and charge it reaches.
void blastAt(PlayContext& ctx, int col, int row);
// The spark's burst: the 3 x 3 cells become infotrons; no chain, no harm to the player.
void infotronBurstAt(PlayContext& ctx, int col, int row);
// A blast unless the player is blast-immune (everything that kills the player goes through it).
void blastUnlessImmune(PlayContext& ctx, int col, int row);
// One life lost and an animation at the cell, the grid untouched, unless blast-immune.
void hurtUnlessImmune(PlayContext& ctx, int col, int row);
// Sets off every charge and falling charge within 10 cells of (col, row), row by row.
void detonateNear(PlayContext& ctx, int col, int row);
// Lays a bomb in (col, row) unless one lies there already or the list is full.
void placeBomb(PlayContext& ctx, int col, int row);

// Advances the animations; one that ends clears the player's blast immunity.
void updateExplosions(PlayContext& ctx, int dt);
// Advances the laid bombs; one whose time is up blows up.
void updateDroppedBombs(PlayContext& ctx, int dt);

// Removes enemy i and keeps a running walk over the enemies (ctx.enemyCursor) in step.
void removeEnemy(PlayContext& ctx, int i);

}  // namespace qm
