// The tile animation tables: frames per animated tile and their speeds, some scaled by the game speed.
#include "game/shell/anim_tables.h"

#include "levelsfile/tile_catalogue.h"

namespace qm {

static_assert(tile::kCodeCount <= kTileCodeCount, "the animation tables cover every catalogued tile");

int vanishingTileSpeed(int gameSpeed) {
    // Computed in 64 bits so that no stored speed can overflow; C++ division truncates toward zero.
    long long speed = (static_cast<long long>(gameSpeed) - 200) / 2 + 100;
    return static_cast<int>(speed);
}

void fillAnimationTables(ShellState& shell, int gameSpeed) {
    shell.tileFrames.fill(0);
    shell.tileAnimSpeed.fill(0);
    for (const TileInfo& info : kTileCatalogue) {
        if (info.animFrames == 0) continue;
        shell.tileFrames[info.code] = info.animFrames;
        shell.tileAnimSpeed[info.code] = info.animSpeed;
    }
    recomputeSpeedAnimations(shell, gameSpeed);
}

void recomputeSpeedAnimations(ShellState& shell, int gameSpeed) {
    const int speed = vanishingTileSpeed(gameSpeed);
    for (const TileInfo& info : kTileCatalogue)
        if (info.speedFollowsGameSpeed) shell.tileAnimSpeed[info.code] = speed;
}

int tileFramesOf(const ShellState& shell, int tileCode) {
    if (tileCode < 0 || tileCode >= kTileCodeCount) return 0;
    return shell.tileFrames[tileCode];
}

int tileAnimSpeedOf(const ShellState& shell, int tileCode) {
    if (tileCode < 0 || tileCode >= kTileCodeCount) return 0;
    return shell.tileAnimSpeed[tileCode];
}

}  // namespace qm
