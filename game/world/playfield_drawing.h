// Drawing the playfield: backdrop, moving things, margins of small levels, the grid in three layers around the player, explosions and the status bar.
#pragma once

#include "game/player/player_state.h"
#include "game/world/world.h"
#include "platform/picture_list.h"
#include "platform/sprite_engine.h"
#include "platform/surface.h"

namespace qm {

// Screen position of the top-left corner of cell (0, 0): the camera follows the player in
// levels wider than 14 or higher than 10 cells and centres smaller ones.
int cameraX(const World& world, const PlayerState& player);
int cameraY(const World& world, const PlayerState& player);

// Puts the player's picture, animation frame and position from the state into its sprite and
// the player's camera offset into the engine.
void placePlayerSprite(ImageSprite& sprite, SpriteEngine& engine, const PlayerState& player, const PictureList& pers);

// Draws the whole play screen into the surface, the sprites of the engine between the second
// and the third layer. Tile animation is not advanced here (see animateTiles).
void drawPlayfield(Surface& surface, const World& world, const PlayerState& player, const PictureList& tiles,
                   const PictureList& pers, const SpriteEngine& sprites, bool paused);

}  // namespace qm
