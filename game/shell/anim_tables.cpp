// The tile animation tables: frames per animated tile and their speeds, some scaled by the game speed.
#include "game/shell/anim_tables.h"

namespace qm {

namespace {

constexpr int kFirstVanishingTile = 70;
constexpr int kLastVanishingTile = 81;

void setEntry(ShellState& shell, int code, int frames, int speed) {
    shell.tileFrames[code] = frames;
    shell.tileAnimSpeed[code] = speed;
}

}  // namespace

int vanishingTileSpeed(int gameSpeed) {
    // Computed in 64 bits so that no stored speed can overflow; C++ division truncates toward zero.
    long long speed = (static_cast<long long>(gameSpeed) - 200) / 2 + 100;
    return static_cast<int>(speed);
}

void fillAnimationTables(ShellState& shell, int gameSpeed) {
    shell.tileFrames.fill(0);
    shell.tileAnimSpeed.fill(0);
    for (int code = 49; code <= 52; ++code) setEntry(shell, code, 4, 10);  // ports
    setEntry(shell, 65, 8, 10);                                           // timed trap
    setEntry(shell, 66, 11, 50);                                          // blowers
    setEntry(shell, 67, 11, 50);
    setEntry(shell, 68, 10, 50);
    for (int code = kFirstVanishingTile; code <= kLastVanishingTile; ++code) shell.tileFrames[code] = 20;
    recomputeSpeedAnimations(shell, gameSpeed);
}

void recomputeSpeedAnimations(ShellState& shell, int gameSpeed) {
    int speed = vanishingTileSpeed(gameSpeed);
    for (int code = kFirstVanishingTile; code <= kLastVanishingTile; ++code) shell.tileAnimSpeed[code] = speed;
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
