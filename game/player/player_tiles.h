// The player's interactions with the tiles: walking, eating, collecting, snapping, pushing, ports, consoles, bounce pads, traps, blowers, bombs, the exit and the floor.
#pragma once

#include "game/player/player_controls.h"
#include "game/world/play_context.h"

namespace qm {

// The player's cell at the start of the frame and the frame's direction.
struct PlayerFrame {
    int col = 0;
    int row = 0;
    int direction = kDirNone;
};

// Blowers within reach drift the player sideways by 0.1 pixel a millisecond; the drift stops
// at the centre of the first or last column, so the player never enters the border ring.
void applyBlowers(PlayContext& ctx, const PlayerFrame& f, int dt);
// The tips about being shut in and finding a way out again.
void wayOutTips(PlayContext& ctx, const PlayerFrame& f);
// Ctrl with no direction lays a bomb in the player's cell.
void layBomb(PlayContext& ctx, const PlayerControls& in, const PlayerFrame& f);
// While standing: the exit, the bounce pad and the timed trap under the player, then what the
// pressed direction starts. May set the move state, the targets, the snap cell and the picture.
void standingRules(PlayContext& ctx, const PlayerControls& in, const PlayerFrame& f);
// The cell the player stood in at the start of the frame is cleared, unless it holds a tile
// that stays under the player.
void floorRule(PlayContext& ctx, const PlayerFrame& f);

// Picture names of the characters.
const char* standingPicture(bool isEddie);
const char* stepPicture(int direction, bool isEddie);

}  // namespace qm
