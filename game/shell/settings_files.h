// Loading and saving the configuration and roster files at start-up and at close.
#pragma once

#include <string>

#include "game/game.h"

namespace qm {

// Both files live in the folder of the player's files (filesDir, else the data folder).

// Reads "Quillmoor.Cfg" into the settings. For a damaged file the settings stay as they are and
// a file with them is written in its place, the damaged one being kept aside; when either cannot
// be done, the damaged file stays as it is (so the next start still finds one) and the notice
// says so. Returns a notice for the player, or "" when all went well.
std::string loadConfigFile(Game& game);
// Reads "playersnames.grf" into the roster. No file is the normal first start; a folder, a FIFO
// or a device in its place is told at once, since every save will refuse it. A damaged file is
// kept aside and the roster stays as it is; a file of more than 100 players (of any length) gives
// its first 100 and is kept aside too, so that the others are not lost by the next save. Returns
// a notice for the player, or "" when there is nothing to tell.
std::string loadRosterFile(Game& game);

// Save the roster / the settings at close. A file in the way that does not read as sound (damaged,
// or a roster of more than 100 players) is never replaced unless it can be kept aside first;
// otherwise nothing is saved and `error` says why. A save that went through but whose folder
// could not be flushed to disk is a success with a `warning` (empty otherwise); a kept copy
// stays whenever the new file is in place.
bool saveRosterFile(const Game& game, std::string& error, std::string& warning);
// Saves the roster as soon as it differs from the roster last saved or read (a player added,
// renamed or deleted, a character chosen, a level won, the speed changed), so that a crash or a
// power cut later loses none of it. A failed save is told on screen once per change; the next
// change, and the close, try again; a save's warning is told the same way. Does nothing before
// window creation has gone through.
void saveRosterOnChange(Game& game);
// Reads "besttimes.txt" into the best times, each player of the file going to the slot of the
// roster (read before) with its name. No file is the normal start; a damaged one is kept aside and
// the best times start afresh. Returns a notice for the player, or "" when there is nothing to tell.
std::string loadBestTimesFile(Game& game);
// Saves the best times as the roster lists its players now, never over a damaged file unless it
// can be kept aside first (as the roster's save does).
bool saveBestTimesFile(const Game& game, std::string& error, std::string& warning);
// Saves the best times once they, or the roster's names, have changed since the last save, as
// saveRosterOnChange does for the roster; then the roster. Nothing is saved for a game that keeps
// no player files (a level played from the command line, the simulator).
void savePlayerFilesOnChange(Game& game);
// Saves the settings at close. Sounds that are off only because the sound device failed at start
// are saved as on: the player's own setting is kept.
bool saveConfigFile(const Game& game, std::string& error, std::string& warning);

}  // namespace qm
