// Window creation and close: the data check, defaults, settings, data packages, levels directory, and saving at exit.
#pragma once

#include <string>

#include "game/game.h"
#include "game/shell/play_command.h"

namespace qm {

// Everything the game does when its window is created, ending in the splash state. Returns
// false after an error box when a data file is missing or damaged; then nothing is set up and
// no state is entered. The roster, the best times and the settings are read from, and later
// saved into, `filesDir` ("" for the data folder itself), which is made (with a copy of the
// installed settings) when it is missing; when it cannot be, the first notice says why.
// With a `play` request (checked by checkPlayRequest) the game plays that level at once instead:
// the levels file is the one named, the player is the default one, the roster and the best times
// are neither read nor written, and the game closes after the level's outcome.
bool formCreate(Game& game, const std::string& dataDir, const std::string& filesDir = "",
                const PlayRequest* play = nullptr);

// The player's sprite in the sprite engine: drawn between the second and the top layer of cells.
void createPlayerSprite(Services& services);

// Writes the roster file and the best times (unless the game keeps no player files), then the
// configuration file. A failed save is reported in an error box naming the file (one box for
// them all when the folder of the player's files could not be made); a file that could not be
// read at start-up is never saved over. False when anything was left unsaved. Does nothing (and
// returns true) when window creation did not go through.
bool formClose(Game& game);

}  // namespace qm
