// The play screen while the game waits for focus: the level as it stands, with the pause sign.
#include "game/screens/focus_pause.h"

#include "game/game.h"
#include "game/world/playfield_drawing.h"

namespace qm {

void playingDrawPaused(Game& game) {
    Services& s = game.services;
    if (s.playerSprite) placePlayerSprite(*s.playerSprite, s.sprites, game.state.player, s.perslist);
    drawPlayfield(s.surface, game.state.world, game.state.player, s.patratele, s.perslist, s.sprites, true);
}

}  // namespace qm
