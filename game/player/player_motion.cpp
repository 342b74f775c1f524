// The player character's move in a frame: animation, the freeze after a hit, input, steps to the next cell, picture and camera offset.
#include "game/player/player_motion.h"

#include <cmath>

#include "game/player/player_tiles.h"
#include "game/world/grid_access.h"

namespace qm {

namespace {

// A player standing still for more than 2000 ms gets a 1-in-100 chance each frame to fidget. The
// fidget lasts just over 400 ms.
constexpr int kIdleBeforeFidget = 2000;
constexpr int kFidgetLength = 400;

// Only the position and looping are set; speed is kept. animatePlayer clamps a non-looping
// position into range on the next step.
void setStill(PlayerAnimation& a, double position) {
    a.position = position;
    a.looped = false;
}

// Any move state other than standing resets the idle clock. A fidget plays 4 looping frames at
// 0.01 frames per ms, which is 100 ms each. When it ends, one still frame comes back and the idle
// clock starts again from zero.
void idleClock(PlayContext& ctx, int dt) {
    PlayerState& p = ctx.player;
    if (p.moveState != kStanding) {
        p.idleTime = 0;
        return;
    }
    p.idleTime += dt;
    if (p.idleTime > kIdleBeforeFidget && !p.fidgeting && ctx.random.below(100) == 0) {
        p.fidgeting = true;
        p.fidgetTime = 0;
        p.anim.frameCount = 4;
        p.anim.looped = true;
        p.anim.speed = 0.01;
    }
    if (p.fidgeting) {
        p.fidgetTime += dt;
        if (p.fidgetTime > kFidgetLength) {
            p.anim.frameCount = 1;
            setStill(p.anim, 0);
            p.fidgeting = false;
            p.idleTime = 0;
        }
    }
}

// The end of a step lies on the centre of the target's cell.
double cellCentre(double target) { return static_cast<int>(target) / 40 * 40 + 20; }

// The distance per frame depends on the state. Take gameSpeed 200 and dt 20: walking covers 4 px,
// pushing right, up or down covers 200/1500*20 ≈ 2.67 px, and pushing left covers 2 px. A snap
// does not move the player; it only raises the snapped cell's animTime by speed/6000 per ms.
void motion(PlayContext& ctx, const PlayerControls& in, int dt) {
    PlayerState& p = ctx.player;
    const double speed = ctx.settings.gameSpeed;
    double d = 0;
    switch (p.moveState) {
    case kWalkUp:
    case kWalkDown:
    case kWalkLeft:
    case kWalkRight: d = speed * 0.001 * dt; break;
    case kPushRight:
        p.anim.picture = in.isEddie ? "ballid" : "eddied";
        setStill(p.anim, 0);
        d = speed / 1500 * dt;
        break;
    case kPushLeft:
        p.anim.picture = in.isEddie ? "ballis" : "eddies";
        setStill(p.anim, 0);
        d = (speed - 100) * 0.001 * dt;
        break;
    case kPushUp:
    case kPushDown:
        setStill(p.anim, 1);
        d = speed / 1500 * dt;
        break;
    case kSnapping: {
        setStill(p.anim, 0);
        TileCell* cell = cellAt(ctx.world, p.snapCol, p.snapRow);
        // When cellAt yields no cell, the snap ends at once and nothing is cleared.
        if (!cell) {
            p.moveState = kStanding;
            return;
        }
        cell->animTime += speed / 6000 * dt;
        if (cell->animTime > 4) {
            setTile(ctx.world, p.snapCol, p.snapRow, tile::kEmpty);
            cell->animTime = 0;
            p.moveState = kStanding;
        }
        return;
    }
    default: return;
    }
    // The state picks the axis and the sign. `coord` is a reference, so the player's position is
    // written directly.
    const bool onY = p.moveState == kWalkUp || p.moveState == kWalkDown || p.moveState == kPushUp ||
                     p.moveState == kPushDown;
    const bool decreasing = p.moveState == kWalkUp || p.moveState == kWalkLeft || p.moveState == kPushLeft ||
                            p.moveState == kPushUp;
    double& coord = onY ? p.playerPosY : p.playerPosX;
    const double target = onY ? p.targetY : p.targetX;
    const double candidate = decreasing ? coord - d : coord + d;
    // When the next position would reach or pass the target, the step ends on the centre of the
    // target's cell. For example, a drifted player at 150 walking right has target 190, and
    // cellCentre(190) gives 180.
    if (decreasing ? candidate > target : candidate < target) {
        coord = candidate;
    } else {
        p.moveState = kStanding;
        coord = cellCentre(target);
    }
}

}  // namespace

// Looping positions wrap with fmod and are shifted up when negative, so reverse playback works
// too. Non-looping positions are held at the last or first frame, and speed is set to 0 there.
void animatePlayer(PlayerAnimation& a, int dt) {
    a.position += a.speed * dt;
    if (a.looped) {
        if (a.frameCount > 0) {
            a.position = std::fmod(a.position, static_cast<double>(a.frameCount));
            if (a.position < 0) a.position += a.frameCount;
        } else {
            a.position = 0;
        }
    } else {
        if (a.position >= a.frameCount) {
            a.position = a.frameCount - 1;
            a.speed = 0;
        }
        if (a.position < 0) {
            a.position = 0;
            a.speed = 0;
        }
    }
}

// A level of at most 14 columns gets a fixed offset, for example 80 px for width 10. Wider levels
// keep the player at 280 px, with the offset clamped to 0 at the left end and to 560-40*width from
// playerPosX 40*width-280 onward. Both pieces meet at that point.
double spriteOffsetXFor(double playerPosX, int width) {
    if (width <= 14) return 280 - 20 * width;
    if (playerPosX <= 280) return 0;
    if (40.0 * width - 280 <= playerPosX) return 560 - 40 * width;
    return 280 - playerPosX;
}

// This works like the horizontal offset, with 10 rows, 200 px and a bottom clamp of 360-40*height
// once playerPosY reaches 40*height-160.
double spriteOffsetYFor(double playerPosY, int height) {
    if (height <= 10) return 200 - 20 * height;
    if (playerPosY <= 200) return 0;
    if (40.0 * height - 160 <= playerPosY) return 360 - 40 * height;
    return 200 - playerPosY;
}

void movePlayer(PlayContext& ctx, const PlayerControls& in, int dt) {
    PlayerState& p = ctx.player;
    World& w = ctx.world;
    animatePlayer(p.anim, dt);

    // While frozen by a hit, the player does not move and the camera is not updated. With no lives
    // left the freeze is permanent: the first such frame shows the death picture and sets
    // playerDead. Otherwise the player recovers after more than 100 ms, which also ends blast
    // immunity.
    if (p.playerHit) {
        if (w.livesLeft < 1 && p.hitRecoveryTime == 0) {
            p.anim.picture = in.isEddie ? "ballmort" : "eddiemort";
            p.anim.frameCount = 1;
            setStill(p.anim, 0);
            p.playerDead = true;
        }
        if (w.livesLeft < 1) return;
        p.hitRecoveryTime += dt;
        if (p.hitRecoveryTime > 100) {
            p.playerHit = false;
            p.blastImmune = false;
        }
        return;
    }

    // The cell comes from the position before this frame's move. Every tile rule and floorRule use
    // it. The push flags are set again only in the frame in which a push starts.
    PlayerFrame f;
    f.col = static_cast<int>(p.playerPosX) / 40;
    f.row = static_cast<int>(p.playerPosY) / 40;
    f.direction = in.direction();
    p.pushRight = p.pushLeft = p.pushUp = p.pushDown = false;

    applyBlowers(ctx, f, dt);
    wayOutTips(ctx, f);
    layBomb(ctx, in, f);

    // Only a standing player reads input, so a step in progress runs to its end. A step that
    // standingRules starts is already moved by motion in the same frame.
    if (p.moveState == kStanding) {
        standingRules(ctx, in, f);
        idleClock(ctx, dt);
        if (p.moveState == kStanding && !p.fidgeting) {
            p.anim.picture = standingPicture(in.isEddie);
            p.anim.looped = false;
            p.anim.frameCount = 1;
        }
    }

    motion(ctx, in, dt);
    floorRule(ctx, f);

    p.spriteOffsetX = spriteOffsetXFor(p.playerPosX, w.width());
    p.spriteOffsetY = spriteOffsetYFor(p.playerPosY, w.height());
    p.playerX = static_cast<int>(p.playerPosX);
    p.playerY = static_cast<int>(p.playerPosY);
}

}  // namespace qm
