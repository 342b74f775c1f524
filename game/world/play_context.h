// What the simulation of one playing frame works on: the world, the player, the random source, the settings and the events it reports.
#pragma once

#include "game/player/player_state.h"
#include "game/world/world.h"
#include "game/world/world_events.h"
#include "platform/random.h"

namespace qm {

inline constexpr int kDefaultGameSpeed = 300;

// The settings of the run that the simulation reads.
struct PlaySettings {
    int gameSpeed = kDefaultGameSpeed;  // 200..400
    bool playerMortal = true;           // false while the invincibility toggle is on
};

struct PlayContext {
    World& world;
    PlayerState& player;
    Random& random;
    WorldEvents& events;
    PlaySettings settings;

    // A walk over the enemies that blasts may shorten while it runs: the index of the enemy
    // being visited, kept in step by every removal (see removeEnemy).
    int enemyCursor = -1;
    bool enemyCursorRemoved = false;

    void sound(const char* name) { events.sounds.emplace_back(name); }
};

}  // namespace qm
