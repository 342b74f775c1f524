// Sound cues by name: play and stop through the sound device, silent while sounds are off.
#pragma once

#include <string>
#include <string_view>

#include "game/game.h"

namespace qm {

// Opens the sound device, loads "sounds.dxg" into the sound list when the list is still empty,
// and hands the list to the device. False (with the reason in `error`) when any step fails.
bool startSounds(Game& game, std::string& error);

// Starts one more copy of the named sound. Does nothing while sounds are off, before the device
// is ready, or when the name is not in the list.
void playSound(Game& game, std::string_view name);
// Stops every copy of the named sound, under the same conditions.
void stopSound(Game& game, std::string_view name);

}  // namespace qm
