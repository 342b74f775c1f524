// What the level analyser searches: a copy of the play state the game steps (world, player, random source) and the rules of its frames.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "game/player/player_state.h"
#include "game/world/play_context.h"
#include "game/world/tile_animation.h"
#include "game/world/world.h"
#include "game/shell/shell_state.h"
#include "levelsfile/tile_catalogue.h"
#include "platform/random.h"

namespace qm {

// The play state of a level: everything a playing frame reads and writes. The world is large, so
// a state lives on the heap (makeSearchState) and is copied only on purpose.
struct SearchState {
    World world;
    PlayerState player;
    Random random;
};

std::unique_ptr<SearchState> makeSearchState();
std::unique_ptr<SearchState> copySearchState(const SearchState& state);

// How frames run: the settings, the tile animation tables of that game speed, and each frame's
// length. The same values the game and the simulator use.
struct FrameRules {
    PlaySettings settings;
    std::array<int, kTileCodeCount> tileFrames{};
    std::array<int, kTileCodeCount> tileAnimSpeed{};
    int dt = 16;  // milliseconds a frame, as the scripts the analyser writes say

    AnimTables anim() const { return AnimTables{tileFrames, tileAnimSpeed}; }
};

// The rules of frames of `dt` ms at a game speed, with the game's animation tables.
FrameRules frameRulesFor(int gameSpeed, int dt = 16);

}  // namespace qm
