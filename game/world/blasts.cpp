// Explosions and bombs: the 3 x 3 blast and its chain, the spark's burst, the player's hits and immunity, the blast animations and the laid bombs.
#include "game/world/blasts.h"

#include <algorithm>

#include "game/world/grid_access.h"

namespace qm {

namespace {

constexpr double kPhasePerMs = 0.02;
constexpr double kExplosionEnd = 10;
constexpr double kBombFuse = 20;

bool isExplosive(std::int32_t code) {
    return code == tile::kBomb || code == tile::kCharge || code == tile::kFallingCharge;
}

// Codes a blast or a burst leaves alone: the border, balls, and every code from 39 up.
bool withstandsBlast(std::int32_t code) {
    return code >= tile::kSpark || isBorderTile(code) || code == tile::kBall;
}

// A full list drops the animation; the blast itself still happens.
void addAnimation(PlayContext& ctx, int col, int row) {
    ctx.world.explosions.append(Explosion{40 * (col - 1), 40 * (row - 1), col, row, 0});
}

void removeEnemiesIn(PlayContext& ctx, int col, int row) {
    EnemyList& enemies = ctx.world.enemies;
    for (int i = 0; i < enemies.count();) {
        if (enemies[i].col == col && enemies[i].row == row) {
            removeEnemy(ctx, i);
        } else {
            ++i;
        }
    }
}

void hitPlayer(PlayContext& ctx) {
    ctx.player.hitRecoveryTime = 0;
    ctx.player.playerHit = true;
    --ctx.world.livesLeft;
}

// One cell reached by a blast. Cells outside the playable area hold the border ring (which a
// blast leaves as it is) or nothing of this level, and are skipped.
void blastCell(PlayContext& ctx, int col, int row) {
    World& world = ctx.world;
    if (!world.playable(col, row)) return;
    if (isExplosive(tileAt(world, col, row))) blastAt(ctx, col, row);
    if (col == ctx.player.col() && row == ctx.player.row() && !ctx.player.blastImmune) hitPlayer(ctx);
    const std::int32_t code = tileAt(world, col, row);
    if (!withstandsBlast(code)) {
        if (code == tile::kInfotron) ctx.events.tips.push_back(TipCue::InfotronDestroyed);
        setTile(world, col, row, tile::kEmpty);
    }
    removeEnemiesIn(ctx, col, row);
}

}  // namespace

void removeEnemy(PlayContext& ctx, int i) {
    ctx.world.enemies.removeAt(i);
    if (ctx.enemyCursor < 0) return;
    if (i < ctx.enemyCursor) {
        --ctx.enemyCursor;
    } else if (i == ctx.enemyCursor) {
        ctx.enemyCursorRemoved = true;  // the next enemy has moved into its place
    }
}

void blastAt(PlayContext& ctx, int col, int row) {
    ctx.sound("explozie");
    addAnimation(ctx, col, row);
    // The centre goes first, so that the chain below does not set it off a second time.
    setTile(ctx.world, col, row, tile::kEmpty);
    for (int r = row - 1; r <= row + 1; ++r)
        for (int c = col - 1; c <= col + 1; ++c) blastCell(ctx, c, r);
    if (ctx.world.livesLeft > 0) ctx.player.blastImmune = true;
}

void infotronBurstAt(PlayContext& ctx, int col, int row) {
    World& world = ctx.world;
    ctx.sound("explozie");
    addAnimation(ctx, col, row);
    setTile(world, col, row, tile::kInfotron);
    for (int r = row - 1; r <= row + 1; ++r) {
        for (int c = col - 1; c <= col + 1; ++c) {
            if (!world.playable(c, r)) continue;
            if (!withstandsBlast(tileAt(world, c, r))) setTile(world, c, r, tile::kInfotron);
            removeEnemiesIn(ctx, c, r);
        }
    }
    if (world.livesLeft > 0) ctx.player.blastImmune = true;
}

void blastUnlessImmune(PlayContext& ctx, int col, int row) {
    if (ctx.player.blastImmune) return;
    ctx.player.hitRecoveryTime = 0;
    blastAt(ctx, col, row);
}

void hurtUnlessImmune(PlayContext& ctx, int col, int row) {
    if (ctx.player.blastImmune) return;
    ctx.player.hitRecoveryTime = 0;
    ctx.sound("explozie");
    addAnimation(ctx, col, row);
    ctx.player.playerHit = true;
    --ctx.world.livesLeft;
}

void detonateNear(PlayContext& ctx, int col, int row) {
    const World& world = ctx.world;
    const int lastRow = std::min(world.height(), row + 10);
    const int lastCol = std::min(world.width(), col + 10);
    for (int r = std::max(1, row - 10); r <= lastRow; ++r) {
        for (int c = std::max(1, col - 10); c <= lastCol; ++c) {
            const std::int32_t code = tileAt(world, c, r);
            if (code == tile::kCharge || code == tile::kFallingCharge) blastAt(ctx, c, r);
        }
    }
}

void placeBomb(PlayContext& ctx, int col, int row) {
    World& world = ctx.world;
    for (const DroppedBomb& bomb : world.droppedBombs)
        if (bomb.col == col && bomb.row == row) return;
    if (!world.playable(col, row) || !world.droppedBombs.append(DroppedBomb{col, row, 0})) return;
    --world.bombsCarried;
    setTile(world, col, row, tile::kReserved);
}

void updateExplosions(PlayContext& ctx, int dt) {
    auto& list = ctx.world.explosions;
    for (int i = 0; i < list.count;) {
        list[i].phase += kPhasePerMs * dt;
        if (list[i].phase > kExplosionEnd) {
            list.removeAt(i);
            ctx.player.blastImmune = false;
        } else {
            ++i;
        }
    }
}

void updateDroppedBombs(PlayContext& ctx, int dt) {
    auto& list = ctx.world.droppedBombs;
    for (int i = 0; i < list.count;) {
        list[i].timer += kPhasePerMs * dt;
        if (list[i].timer > kBombFuse) {
            const DroppedBomb bomb = list[i];
            blastAt(ctx, bomb.col, bomb.row);
            list.removeAt(i);
        } else {
            ++i;
        }
    }
}

}  // namespace qm
