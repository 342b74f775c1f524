// The player's interactions with the tiles: walking, eating, collecting, snapping, pushing, ports, consoles, bounce pads, traps, blowers, bombs, the exit and the floor.
#include "game/player/player_tiles.h"

#include <algorithm>

#include "game/world/blasts.h"
#include "game/world/grid_access.h"

namespace qm {

namespace {

struct Step {
    int dc;
    int dr;
};

// The rows follow PlayerDirection: none, up, down, left, right. kBounceEnteredFrom names the only
// pad a step in that direction may enter; for example, moving up enters kBounceDown, which then
// throws the player back down.
constexpr Step kSteps[5] = {{0, 0}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}};
constexpr int kWalkState[5] = {kStanding, kWalkUp, kWalkDown, kWalkLeft, kWalkRight};
constexpr int kPortFor[5] = {0, tile::kPortUp, tile::kPortDown, tile::kPortLeft, tile::kPortRight};
constexpr int kBounceEnteredFrom[5] = {0, tile::kBounceDown, tile::kBounceUp, tile::kBounceRight, tile::kBounceLeft};
constexpr VanishDirection kVanish[5] = {VanishDirection::Right, VanishDirection::Up, VanishDirection::Down,
                                        VanishDirection::Left, VanishDirection::Right};

bool vertical(int direction) { return direction == kDirUp || direction == kDirDown; }

// The playable centres: a throw never carries the player's centre past them.
double minCentre() { return 60; }
// Column c has its centre at 40c+20, so these are the centres of the last playable column and row.
// minCentre (60) is the centre of column 1.
double maxCentreX(const World& w) { return 40.0 * w.width() + 20; }
double maxCentreY(const World& w) { return 40.0 * w.height() + 20; }

// The first and the last pixel column of the playable cells: a blower's drift keeps the player's
// centre between them, so that its cell stays a playable one.
double minPlayableX() { return 40; }
// This is the last pixel of column `width`, which is 40*width+39.
double maxPlayableX(const World& w) { return 40.0 * w.width() + 39; }

// Starts a step of `cells` cells in `direction` with the given move state.
void startStep(PlayerState& p, int direction, int cells, int state) {
    // The target is measured from the current position, not from the cell centre; motion snaps to
    // the centre when the step ends. For example, one cell right from 100 gives a target of 140.
    const int sign = direction == kDirUp || direction == kDirLeft ? -1 : 1;
    if (vertical(direction)) {
        p.targetY = p.playerPosY + sign * 40.0 * cells;
    } else {
        p.targetX = p.playerPosX + sign * 40.0 * cells;
    }
    p.moveState = state;
}

// The picture runs 2 looping frames of 100 ms each. It is set before any rule is checked, so even
// a blocked direction shows stepping.
void setStepPicture(PlayerState& p, int direction, bool isEddie) {
    p.anim.picture = stepPicture(direction, isEddie);
    p.anim.frameCount = 2;
    p.anim.looped = true;
    p.anim.speed = 0.01;
}

// Only these three codes change a counter. Any other tile passed in, such as a circuit or an empty
// cell, counts nothing.
void collect(PlayContext& ctx, std::int32_t code) {
    World& w = ctx.world;
    if (code == tile::kInfotron) ++w.infotronsCollected;
    if (code == tile::kExtraLife) ++w.livesLeft;
    if (code == tile::kBomb) ++w.bombsCarried;
}

// The snap eats in place. animTime starts at 0 because motion empties the cell once it passes 4.
void startSnap(PlayerState& p, TileCell* cell, int col, int row) {
    if (cell) cell->animTime = 0;
    p.moveState = kSnapping;
    p.snapCol = col;
    p.snapRow = row;
}

// The rules for the pressed direction; at most one applies, since each asks for another tile.
void directionRules(PlayContext& ctx, const PlayerControls& in, const PlayerFrame& f) {
    World& w = ctx.world;
    PlayerState& p = ctx.player;
    const int d = f.direction;
    // These are the cell one step ahead and the cell two steps ahead; ports and pushes read the
    // second one.
    const int tc = f.col + kSteps[d].dc, tr = f.row + kSteps[d].dr;
    const int t2c = f.col + 2 * kSteps[d].dc, t2r = f.row + 2 * kSteps[d].dr;
    const std::int32_t t = tileAt(w, tc, tr);
    const std::int32_t t2 = tileAt(w, t2c, t2r);

    setStepPicture(p, d, in.isEddie);

    // Walking into this range steps, counts, and turns a circuit into one that vanishes toward the
    // step's direction. With space held, the player eats in place instead. A bomb keeps its tile
    // until the snap empties it, and any other tile of the range, such as an extra life, does
    // nothing.
    if (t >= tile::kInfotron && t <= tile::kBomb) {
        if (!in.spaceHeld) {
            startStep(p, d, 1, kWalkState[d]);
            collect(ctx, t);
            if (t == tile::kInfotron || t == tile::kExtraLife || t == tile::kBomb) ctx.sound("infotron");
            if (isCircuitTile(t)) {
                ctx.sound("manancacircuit");
                setTile(w, tc, tr, vanishingCircuitOf(t, kVanish[d]));
            }
        } else if (isCircuitTile(t)) {
            setTile(w, tc, tr, tile::kSnappedCircuit);
            startSnap(p, cellAt(w, tc, tr), tc, tr);
        } else if (t == tile::kInfotron) {
            setTile(w, tc, tr, tile::kSnappedInfotron);
            startSnap(p, cellAt(w, tc, tr), tc, tr);
            ++w.infotronsCollected;
            ctx.sound("infotron");
        } else if (t == tile::kBomb) {
            startSnap(p, cellAt(w, tc, tr), tc, tr);
            ++w.bombsCarried;
        }
        return;
    }

    // A port carries the player two cells only if the far cell is a playable one. For example, in
    // width 20, from column 18 moving right lands on column 20, but from column 19 nothing
    // happens. A ball or charge beyond the port blocks it, and any other far tile is counted by
    // collect.
    if (t == kPortFor[d]) {
        const bool farSideInside = (d == kDirUp && f.row > 2) || (d == kDirDown && f.row < w.height() - 1) ||
                                   (d == kDirLeft && f.col > 2) || (d == kDirRight && f.col < w.width() - 1);
        if (farSideInside && t2 != tile::kBall && t2 != tile::kCharge && t2 != tile::kFallingCharge) {
            startStep(p, d, 2, kWalkState[d]);
            collect(ctx, t2);
        }
        return;
    }

    // The console fires each frame a standing player presses toward it. The one-shot console
    // responds only from above and then becomes spent.
    if (t == tile::kConsole) {
        detonateNear(ctx, f.col, f.row);
        return;
    }
    if (t == tile::kConsoleOnce && d == kDirDown) {
        detonateNear(ctx, f.col, f.row);
        setTile(w, tc, tr, tile::kConsoleSpent);
        return;
    }

    if (t == kBounceEnteredFrom[d]) {
        startStep(p, d, 1, kWalkState[d]);
        return;
    }

    // A timed trap can be entered only sideways, and only while its animTime is above 6.
    // standingRules blasts a player standing on one while its animTime lies strictly between 2 and
    // 6.
    if (t == tile::kTimedTrap && !vertical(d)) {
        const TileCell* trap = cellAt(w, tc, tr);
        if (trap && trap->animTime > 6) startStep(p, d, 1, kWalkState[d]);
        return;
    }

    // Every push needs an empty cell beyond. Charges can be pushed all four ways; balls and
    // falling charges only sideways. The row and column limits match the ports', so the pushed
    // object stays in a playable cell. Any other tile with empty space beyond does nothing.
    const bool pushable = t == tile::kBall || t == tile::kCharge || t == tile::kFallingCharge;
    if (t2 != tile::kEmpty) return;
    if (d == kDirUp && f.row > 2 && t == tile::kCharge) {
        startStep(p, d, 1, kPushUp);
        p.pushUp = true;
        ctx.sound("impinge");
    } else if (d == kDirDown && f.row < w.height() - 1 && t == tile::kCharge) {
        startStep(p, d, 1, kPushDown);
        p.pushDown = true;
        ctx.sound("impinge");
    } else if (d == kDirLeft && f.col > 2 && pushable) {
        startStep(p, d, 1, kPushLeft);
        p.pushLeft = true;
        ctx.sound("impinge");
    } else if (d == kDirRight && f.col < w.width() - 1 && pushable) {
        startStep(p, d, 1, kPushRight);
        p.pushRight = true;
        ctx.sound("impinge");
    }
}

}  // namespace

const char* standingPicture(bool isEddie) { return isEddie ? "ball" : "eddie"; }

const char* stepPicture(int direction, bool isEddie) {
    switch (direction) {
    case kDirUp: return isEddie ? "ballsus" : "eddiesus";
    case kDirDown: return isEddie ? "balljos" : "eddiejos";
    case kDirLeft: return isEddie ? "balls" : "eddies";
    case kDirRight: return isEddie ? "balld" : "eddied";
    default: return standingPicture(isEddie);
    }
}

// The search covers the player's row and the two rows above it: four columns to the left for a
// right-blower, and three to the right for a left-blower. The col>3 and row>3 tests keep the
// search at column and row 0 or above. The drift is 0.1*dt px, for example 2 px at dt 20. It stops
// at the playable pixel range but never pulls back a player already past it. Both blowers can act
// in the same frame.
void applyBlowers(PlayContext& ctx, const PlayerFrame& f, int dt) {
    const World& w = ctx.world;
    PlayerState& p = ctx.player;
    auto anyIn = [&](int firstCol, int lastCol, std::int32_t code) {
        for (int r = f.row - 2; r <= f.row; ++r)
            for (int c = firstCol; c <= lastCol; ++c)
                if (tileIs(w, c, r, code)) return true;
        return false;
    };
    if (f.col > 3 && f.row > 3 && anyIn(f.col - 4, f.col - 1, tile::kBlowerRight)) {
        p.playerPosX = std::min(p.playerPosX + 0.1 * dt, std::max(p.playerPosX, maxPlayableX(w)));
    }
    if (f.col < w.width() - 3 && f.row > 3 && anyIn(f.col + 1, f.col + 3, tile::kBlowerLeft)) {
        p.playerPosX = std::max(p.playerPosX - 0.1 * dt, std::min(p.playerPosX, minPlayableX()));
    }
}

// One tip is pushed every unfrozen frame, but only for columns 2 to width-1. A way out means an
// eatable tile next to the player in any of the four directions, or an empty cell two columns away
// on either side.
void wayOutTips(PlayContext& ctx, const PlayerFrame& f) {
    const World& w = ctx.world;
    if (!(1 < f.col && f.col < w.width())) return;
    auto opening = [&](int c, int r) {
        const std::int32_t t = tileAt(w, c, r);
        return t >= tile::kInfotron && t <= tile::kBomb;
    };
    const bool wayOut = opening(f.col + 1, f.row) || opening(f.col - 1, f.row) || opening(f.col, f.row - 1) ||
                        opening(f.col, f.row + 1) || tileIs(w, f.col + 2, f.row, tile::kEmpty) ||
                        tileIs(w, f.col - 2, f.row, tile::kEmpty);
    ctx.events.tips.push_back(wayOut ? TipCue::WayOut : TipCue::NoWayOut);
}

// This runs before the standing check, so a bomb can also be laid during a step.
void layBomb(PlayContext& ctx, const PlayerControls& in, const PlayerFrame& f) {
    if (in.ctrlHeld && f.direction == kDirNone && ctx.world.bombsCarried > 0) placeBomb(ctx, f.col, f.row);
}

void standingRules(PlayContext& ctx, const PlayerControls& in, const PlayerFrame& f) {
    World& w = ctx.world;
    PlayerState& p = ctx.player;
    // The exit must be directly above the player. levelWon lets the win and its time be recorded
    // only once; until enough infotrons are collected, each such frame gives a tip instead.
    if (tileIs(w, f.col, f.row - 1, tile::kExit)) {
        if (w.infotronsCollected < w.infotronsNeeded) {
            ctx.events.tips.push_back(TipCue::ExitBlocked);
        } else if (!w.endings.levelWon) {
            w.levelOutcome = LevelOutcome::Made;
            w.endings.levelWon = true;
            w.endings.winElapsedMs = w.elapsedMs;
            ctx.sound("termina");
        }
    }

    const std::int32_t under = tileAt(w, f.col, f.row);
    // A throw that would land in or past the border ring ends at the last playable cell; a pad
    // whose next cell that way is the ring throws nothing and acts as a plain cell.
    bool thrown = true;
    // A throw goes two cells (80 px) but is capped at the last playable centre. For example, with
    // height 12 and the player at row 11 (y 460) on kBounceDown, 540 is capped to 500, which is
    // one cell. The outer max or min keeps the target from lying behind the player.
    switch (under) {
    case tile::kBounceDown:
        thrown = f.row < w.height();
        if (thrown) {
            p.targetY = std::min(p.playerPosY + 80, std::max(p.playerPosY, maxCentreY(w)));
            p.moveState = kWalkDown;
        }
        break;
    case tile::kBounceUp:
        thrown = f.row > 1;
        if (thrown) {
            p.targetY = std::max(p.playerPosY - 80, std::min(p.playerPosY, minCentre()));
            p.moveState = kWalkUp;
        }
        break;
    case tile::kBounceRight:
        thrown = f.col < w.width();
        if (thrown) {
            p.targetX = std::min(p.playerPosX + 80, std::max(p.playerPosX, maxCentreX(w)));
            p.moveState = kWalkRight;
        }
        break;
    case tile::kBounceLeft:
        thrown = f.col > 1;
        if (thrown) {
            p.targetX = std::max(p.playerPosX - 80, std::min(p.playerPosX, minCentre()));
            p.moveState = kWalkLeft;
        }
        break;
    default: thrown = false; break;
    }
    if (thrown) {
        hurtUnlessImmune(ctx, f.col, f.row);
        return;  // the direction of this frame is dropped
    }

    if (under == tile::kTimedTrap && !p.blastImmune) {
        const TileCell* trap = cellAt(w, f.col, f.row);
        if (trap && trap->animTime > 2 && trap->animTime < 6) blastUnlessImmune(ctx, f.col, f.row);
    }

    if (f.direction != kDirNone) directionRules(ctx, in, f);
}

// This runs after motion but uses the cell from the start of the frame. A collected tile therefore
// disappears in the first frame that begins with the player's centre inside its cell. Vanishing
// circuits are kept because their codes are at or above kFirstVanishingCircuit.
void floorRule(PlayContext& ctx, const PlayerFrame& f) {
    const std::int32_t t = tileAt(ctx.world, f.col, f.row);
    const bool stays = t == tile::kEmpty || t == tile::kReserved || (t >= tile::kBounceRight && t <= tile::kBounceLeft) ||
                       isPortTile(t) || t == tile::kTimedTrap || t >= tile::kFirstVanishingCircuit;
    if (!stays) setTile(ctx.world, f.col, f.row, tile::kEmpty);
}

}  // namespace qm
