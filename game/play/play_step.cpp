// One playing frame on plain values: the world's advance in its fixed order with the player's move, and the ending tests; each reports what happened as events.
#include "game/play/play_step.h"

#include "game/player/player_motion.h"
#include "game/world/blasts.h"
#include "game/world/enemies.h"
#include "game/world/moving_objects.h"

namespace qm {

namespace {

// Each delay counts the milliseconds of frames that pass through checkEndings once its state is
// set. For example, at dt 16 a death ends after 63 frames (1008 ms), and a win ends after 32
// frames (512 ms).
constexpr int kDeathDelayMs = 1000;
constexpr int kAbortDelayMs = 1000;
constexpr int kWinDelayMs = 500;

}  // namespace

WorldEvents advanceWorld(World& world, PlayerState& player, Random& random, const PlayerControls& controls,
                         const PlaySettings& settings, int dt) {
    // Each frame starts with empty events. The context bundles references to the caller's values,
    // so every step below sees what the earlier steps changed in this frame.
    WorldEvents events;
    PlayContext ctx{world, player, random, events, settings};
    movePlayer(ctx, controls, dt);
    updateMovingObjects(ctx, dt);
    updateEnemies(ctx, dt);
    updateExplosions(ctx, dt);
    updateDroppedBombs(ctx, dt);
    world.elapsedMs += dt;
    return events;
}

WorldEvents checkEndings(World& world, PlayerState& player, Random& random, EndingRequests& requests,
                         const PlaySettings& settings, int dt) {
    WorldEvents events;
    PlayContext ctx{world, player, random, events, settings};
    LevelEndings& endings = world.endings;
    // Esc zeroes the lives, so the test below marks the player dead in the same frame. The
    // `aborting` guard keeps a later Esc from blowing the player up again.
    if (requests.escPressed && !endings.aborting) {
        world.livesLeft = 0;
        blastUnlessImmune(ctx, player.col(), player.row());
        requests.escPressed = false;
        world.levelOutcome = LevelOutcome::Aborted;
        endings.aborting = true;
        requests.paused = false;
    }
    if (world.livesLeft < 1) {
        player.playerDead = true;
        requests.paused = false;
    }
    // Several delays can run at once, and whichever reaches its limit first ends the level. The
    // outcome reported is whatever levelOutcome holds, for example Made after the exit or Aborted
    // after Esc.
    bool over = false;
    if (player.playerDead) {
        endings.deadMs += dt;
        over = over || endings.deadMs >= kDeathDelayMs;
    }
    if (endings.aborting) {
        endings.abortMs += dt;
        over = over || endings.abortMs >= kAbortDelayMs;
    }
    if (endings.levelWon) {
        endings.wonMs += dt;
        over = over || endings.wonMs >= kWinDelayMs;
    }
    if (over) events.ended = world.levelOutcome;
    return events;
}

}  // namespace qm
