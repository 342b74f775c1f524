// One whole playing frame as the playing screen runs it: the world's advance unless paused, the tile animation, then the ending tests.
#include "game/play/play_frame.h"

namespace qm {

PlayFrameEvents playFrame(World& world, PlayerState& player, Random& random, const PlayerControls& controls,
                          EndingRequests& requests, const PlaySettings& settings, const AnimTables& anim, int dt,
                          const std::function<void(const PlayFrameEvents&)>& beforeEndings) {
    PlayFrameEvents out;
    if (!requests.paused) {
        out.advance = advanceWorld(world, player, random, controls, settings, dt);
        out.advanced = true;
    }
    animateTiles(world, anim, dt);
    if (beforeEndings) beforeEndings(out);
    out.endings = checkEndings(world, player, random, requests, settings, dt);
    return out;
}

}  // namespace qm
