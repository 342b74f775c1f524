// One playing frame on plain values: the world's advance in its fixed order with the player's move, and the ending tests; each reports what happened as events.
#pragma once

#include "game/player/player_controls.h"
#include "game/player/player_state.h"
#include "game/world/play_context.h"
#include "game/world/world.h"
#include "game/world/world_events.h"
#include "platform/random.h"

namespace qm {

// Advances an unpaused frame of dt milliseconds: the player's move, the moving objects, the
// enemies, the blast animations, the laid bombs, then the level's clock.
WorldEvents advanceWorld(World& world, PlayerState& player, Random& random, const PlayerControls& controls,
                         const PlaySettings& settings, int dt);

// The requests of the frame that the ending tests read and may take back.
struct EndingRequests {
    bool escPressed = false;  // taken when it starts an abort
    bool paused = false;      // cleared when a death or an abort starts
};

// The ending tests of a playing frame, run every frame after drawing, paused or not: Esc
// aborts (the player blows up in its own cell unless immune), lives running out kill, and the
// delays after a death or an abort (1000 ms) and after reaching the exit (500 ms) run; `ended`
// is set when one of them is over.
WorldEvents checkEndings(World& world, PlayerState& player, Random& random, EndingRequests& requests,
                         const PlaySettings& settings, int dt);

}  // namespace qm
