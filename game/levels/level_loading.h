// Turning a level of the levels file into the world grid, with its border ring, enemies and counters.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/player/player_state.h"
#include "game/world/tile_animation.h"
#include "game/world/world.h"
#include "levelsfile/levels_model.h"
#include "platform/picture_list.h"
#include "platform/random.h"

namespace qm {

// What loading needs of one picture of the tile set.
struct TilePictureInfo {
    bool present = false;  // the tile set has a picture with this index
    int width = 0;
    int height = 0;
    int skipWidth = 0;
    int skipHeight = 0;
};

// The pictures of a tile set by index.
std::vector<TilePictureInfo> tilePictureInfo(const PictureList& tiles);

// Whether the world can hold the level: a size of 1..100 by 1..100 with its cells, a start in
// a playable cell and at most 100 enemies. False with the reason in `error`.
bool levelFitsWorld(const LevelRecord& level, std::string& error);

// Loads a level that fits into the world and sets up everything a new play needs: the grid and
// its ring, the enemies taken out of it, the player's start, empty lists, the counters, the
// animation phases (random) and the drawing offsets of the tile set's pictures. The grid's
// tiles outside the level keep what an earlier level left there.
void loadLevelIntoWorld(World& world, PlayerState& player, const LevelRecord& level,
                        std::span<const TilePictureInfo> pictures, const AnimTables& anim, Random& random);

}  // namespace qm
