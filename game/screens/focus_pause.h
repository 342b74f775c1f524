// The play screen while the game waits for focus: the level as it stands, with the pause sign.
#pragma once

namespace qm {

struct Game;

// Draws the playfield and the status bar of the level in play with the pause sign over them, as
// 'p' shows it, and changes nothing: no tile animates, nothing moves, no timer runs.
void playingDrawPaused(Game& game);

}  // namespace qm
