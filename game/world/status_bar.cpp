// The status bar under the playfield: its picture, the pause sign and the counters of bombs, infotrons, time and lives.
#include "game/world/status_bar.h"

#include <algorithm>

namespace qm {

namespace {

constexpr int kClockIcon = 24;
constexpr int kInfotronIcon = 25;
constexpr int kLifeIcon = 26;
constexpr int kBombIcon = 28;
constexpr int kFirstDigit = 29;
constexpr int kSeparator = 39;
constexpr int kColon = 40;

int spacingWidth(const PictureItem& p) { return p.drawWidth() > 0 ? p.drawWidth() : p.width; }

// Draws picture `index` at (x, y) and answers the x just right of it.
int drawAt(Surface& surface, const PictureList& pers, int index, int x, int y) {
    const PictureItem* p = pers.at(index);
    if (!p) return x;
    surface.draw(*p, 0, x, y);
    return x + spacingWidth(*p);
}

// Two digits of a value kept within 0..99.
int drawTwoDigits(Surface& surface, const PictureList& pers, long long value, int x, int y) {
    const int v = static_cast<int>(std::clamp<long long>(value, 0, 99));
    x = drawAt(surface, pers, kFirstDigit + v / 10, x, y);
    return drawAt(surface, pers, kFirstDigit + v % 10, x, y);
}

}  // namespace

void drawStatusBar(Surface& surface, const World& world, const PictureList& pers, bool paused) {
    if (const PictureItem* status = pers.find("status")) surface.draw(*status, 0, 0, 401);
    if (paused) {
        if (const PictureItem* pause = pers.find("pause")) surface.draw(*pause, 0, 258, 216);
    }

    drawAt(surface, pers, kBombIcon, 20, 442);
    drawTwoDigits(surface, pers, world.bombsCarried, 20 + 35, 442 - 1);

    drawAt(surface, pers, kInfotronIcon, 500, 420);
    int x = drawTwoDigits(surface, pers, world.infotronsCollected, 500 + 40, 420 - 1);
    x = drawAt(surface, pers, kSeparator, x, 420 - 1);
    drawTwoDigits(surface, pers, world.infotronsNeeded, x, 420 - 1);

    const long long s = world.elapsedMs > 0 ? static_cast<long long>(world.elapsedMs * 0.001) : 0;
    long long minutes = s / 60;
    long long seconds = s % 60;
    if (minutes > 99) minutes = 99, seconds = 59;
    drawAt(surface, pers, kClockIcon, 505, 450);
    x = drawTwoDigits(surface, pers, minutes, 505 + 35, 450 - 1);
    x = drawAt(surface, pers, kColon, x, 450 - 3);
    drawTwoDigits(surface, pers, seconds, x, 450 - 1);

    x = 175;
    for (int i = 0; i < world.livesLeft && x < surface.width(); ++i) {
        const int next = drawAt(surface, pers, kLifeIcon, x, 454);
        if (next == x) break;  // no life picture
        x = next + 5;
    }
}

}  // namespace qm
