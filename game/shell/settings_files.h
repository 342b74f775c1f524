// Loading and saving the configuration and roster files at start-up and at close.
#pragma once

#include <string>

#include "game/game.h"

namespace qm {

// Reads "Quillmoor.Cfg" from the data folder into the settings. A damaged file is kept aside,
// the settings stay as they are and a file with them is written in its place. Returns a notice
// for the player, or "" when all went well.
std::string loadConfigFile(Game& game);
// Reads "playersnames.grf" into the roster. No file is the normal first start. A damaged file is
// kept aside and the roster stays as it is; a file of more than 100 players gives its first 100
// and is kept aside too, so that the others are not lost by the next save. Returns a notice
// for the player, or "" when there is nothing to tell.
std::string loadRosterFile(Game& game);

bool saveRosterFile(const Game& game, std::string& error);
bool saveConfigFile(const Game& game, std::string& error);

}  // namespace qm
