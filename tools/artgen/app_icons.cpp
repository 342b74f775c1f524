// The icons the desktop shows for the game and the level editor, drawn at every size of the
// icon theme.
#include "artgen/app_icons.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "artgen/characters.h"
#include "artgen/theme.h"
#include "artgen/tiles_ground.h"
#include "artgen/tiles_objects.h"

namespace qm::artgen {

using namespace art;

namespace {

// Every icon is designed on a 256-pixel canvas.
constexpr int kMaster = 256;

// The rounded board both icons stand on, with a faint grid of cells.
Canvas board(Rgba top, Rgba bottom, Rgba gridColour) {
    Canvas c(kMaster, kMaster);
    const Shape plate = roundRect(10, 10, 236, 236, 46);
    dropShadow(c, plate, 0, 4, 6, rgba(0, 0, 0, 0.45f));
    c.fill(plate, linear(0, 10, 0, 246, top, bottom));
    Canvas grid(kMaster, kMaster);
    for (int i = 1; i < 4; ++i) {
        const float at = 10 + i * 59.0f;
        grid.fill(rect(at - 1.5f, 10, 3, 236), gridColour);
        grid.fill(rect(10, at - 1.5f, 236, 3), gridColour);
    }
    grid.clip(plate);
    c.over(grid);
    bevel(c, plate, 7, 0.35f, 0.35f);
    c.stroke(plate, 3, rgba(0, 0, 0, 0.35f));
    return c;
}

// A feather pen lying from its nib (x0, y0) up to its tip (x1, y1).
void drawQuill(Canvas& c, float x0, float y0, float x1, float y1) {
    const float dx = x1 - x0, dy = y1 - y0;
    const float length = std::hypot(dx, dy);
    const float ux = dx / length, uy = dy / length;  // along the shaft
    const float nx = -uy, ny = ux;                   // across it
    auto at = [&](float t, float across) { return Vec2{x0 + dx * t + nx * across, y0 + dy * t + ny * across}; };
    // The vane: wide in its upper part, narrowing to the tip, a little wider on one side.
    constexpr int kSteps = 24;
    auto vanePoint = [&](int i, float width) {
        const float u = float(i) / kSteps;
        // Clamped: at the ends the sine may come out a hair below zero, whose power is no number.
        const float swell = std::pow(std::max(0.0f, std::sin(std::numbers::pi_v<float> * u)), 0.7f);
        return at(0.22f + 0.78f * u, width * swell);
    };
    std::vector<Vec2> vane;
    for (int i = 0; i <= kSteps; ++i) vane.push_back(vanePoint(i, 30));
    // Back along the other side, leaving out the two ends the first side already holds.
    for (int i = kSteps - 1; i >= 1; --i) vane.push_back(vanePoint(i, -22));
    const Shape feather = polygon(vane);
    dropShadow(c, feather, 3, 5, 6, rgba(0, 0, 0, 0.5f));
    c.fill(feather, linear(x0, y0, x1, y1, hex(0xfff4dc), hex(0xf2d89a)));
    // Barbs: fine strokes slanting back from the shaft.
    Canvas barbs(kMaster, kMaster);
    for (int i = 1; i < 9; ++i) {
        const float t = 0.3f + 0.08f * i;
        const Vec2 from = at(t, 0), left = at(t - 0.07f, 26), right = at(t - 0.06f, -20);
        barbs.fill(line(from.x, from.y, left.x, left.y, 2.0f), hex(0xd8b878));
        barbs.fill(line(from.x, from.y, right.x, right.y, 2.0f), hex(0xd8b878));
    }
    barbs.clip(feather);
    c.over(barbs, 0, 0, 0.8f);
    c.stroke(feather, 2.5f, hex(0x8a6a3a));
    // The shaft and the dark, split nib.
    const Vec2 shaftEnd = at(0.97f, 0), shaftStart = at(0.06f, 0);
    c.fill(line(shaftStart.x, shaftStart.y, shaftEnd.x, shaftEnd.y, 4.5f), hex(0xa88a5a));
    const Shape nib = polygon({at(0.0f, 0), at(0.1f, 7), at(0.12f, 0), at(0.1f, -7)});
    c.fill(nib, linear(x0, y0, x0 + ux * 30, y0 + uy * 30, hex(0x202838), hex(0x5a6a84)));
    c.stroke(nib, 1.5f, hex(0x101018));
}

Canvas drawGameMaster() {
    Canvas c = board(hex(0x2a3e78), hex(0x121a3a), rgba(0.55f, 0.75f, 1.0f, 0.16f));
    // An infotron waiting in the top-right cell.
    const Canvas infotron = drawInfotronTile(0, 1).resized(64, 64);
    c.over(infotron, 170, 22);
    Pose pose;
    pose.lookX = -0.3f;
    const Canvas murphy = drawHero(Hero::Murphy, pose, 5.4f);
    c.over(murphy, (kMaster - murphy.width()) / 2 - 8, kMaster - murphy.height() - 18);
    return c;
}

Canvas drawEditorMaster() {
    Canvas c = board(hex(0x4a5a6e), hex(0x232c3a), rgba(1, 1, 1, 0.10f));
    // A corner of a level: circuits, dust, an infotron and a pebble, three cells a side.
    Theme computer;
    themeFor("computer", computer);
    const Canvas cells[9] = {drawGround(computer, 0), drawGround(computer, 1),  drawInfotronTile(0, 1),
                             drawGround(computer, 2), drawDust(computer),        drawGround(computer, 0),
                             drawBallTile(computer, 0, 1), drawGround(computer, 1), drawGround(computer, 2)};
    Canvas level(120, 120);
    for (int i = 0; i < 9; ++i) level.over(cells[i], (i % 3) * 40, (i / 3) * 40);
    Canvas big = level.resized(180, 180);
    big.clip(roundRect(0, 0, 180, 180, 18));
    c.fill(roundRect(36, 36, 184, 184, 20), rgba(0, 0, 0, 0.5f));
    c.over(big, 38, 38);
    drawQuill(c, 70, 214, 226, 34);
    return c;
}

// Scales the 256-pixel design down to `size`, halving while that keeps it at least twice the
// target so that every step averages whole pixels.
Canvas toSize(Canvas master, int size) {
    while (master.width() >= 2 * size && master.width() / 2 >= size) master = master.resized(master.width() / 2, master.height() / 2);
    return master.width() == size ? master : master.resized(size, size);
}

}  // namespace

Canvas drawGameIcon(int size) { return toSize(drawGameMaster(), size); }

Canvas drawEditorIcon(int size) { return toSize(drawEditorMaster(), size); }

bool writeAppIcons(const std::string& folder, std::string& error) {
    const Canvas game = drawGameMaster(), editor = drawEditorMaster();
    for (int size : kIconSizes) {
        const std::string n = std::to_string(size);
        if (!savePng(toSize(game, size), folder + "/game-" + n + ".png", error) ||
            !savePng(toSize(editor, size), folder + "/editor-" + n + ".png", error))
            return false;
    }
    return true;
}

}  // namespace qm::artgen
