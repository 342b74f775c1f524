// Lays out a tile set in tile-code order, so that item k is the picture of tile code k.
#include "artgen/tile_set.h"

#include <cstdio>

#include "artgen/tiles_ground.h"
#include "artgen/tiles_machines.h"
#include "artgen/tiles_objects.h"
#include "artgen/tiles_walls.h"

namespace qm::artgen {

namespace {

// Cells of a long object (codes 29 and 31).
constexpr int kBeamCells = 4;

std::string tileName(int code, const char* what) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "t%02d_%s", code, what);
    return buf;
}

}  // namespace

void buildTileSet(PackageBuilder& pkg, const Theme& t, const Fonts&) {
    auto one = [&](int code, const char* what, const Canvas& c) { pkg.add(tileName(code, what), c, 40, 40); };
    auto frames = [&](int code, const char* what, int n, const std::function<Canvas(int)>& f) {
        pkg.addFrames(tileName(code, what), makeFrames(n, f));
    };

    const Canvas grounds[3] = {drawGround(t, 0), drawGround(t, 1), drawGround(t, 2)};
    pkg.add("backdrop", drawBackdrop(t), 0, 0, 0, 0, false);                       // 0
    const char* borders[] = {"border_tl", "border_tr", "border_h", "border_v", "border_bl", "border_br"};
    for (int code = 1; code <= 6; ++code) one(code, borders[code - 1], drawBorder(t, code));  // 1..6
    frames(7, "snapped_circuit", 5, [&](int i) { return drawSnappedGround(t, grounds[0], i); });
    frames(8, "snapped_infotron", 5, drawSnappedInfotron);
    frames(9, "infotron_roll_left", 9, [](int i) { return drawInfotronTile(i, -1); });
    frames(10, "ball_roll_left", 9, [&](int i) { return drawBallTile(t, i, -1); });
    // Reserved and empty show the backdrop: transparent, so moving things drawn under the grid
    // stay visible.
    one(11, "reserved", Canvas(40, 40));
    frames(12, "infotron", 9, [](int i) { return drawInfotronTile(i, 1); });
    one(13, "extra_life", drawExtraLife());
    one(14, "dust", drawDust(t));
    one(15, "empty", Canvas(40, 40));
    for (int v = 0; v < 3; ++v) one(16 + v, v == 0 ? "circuit_a" : (v == 1 ? "circuit_b" : "circuit_c"), grounds[v]);
    frames(19, "bomb", 5, drawBombTile);
    frames(20, "ball", 9, [&](int i) { return drawBallTile(t, i, 1); });
    one(21, "charge", drawChargeTile());
    one(22, "falling_charge", drawFallingChargeTile());
    // Bounce pads: 23 throws right, 24 up, 25 down, 26 left.
    const char* pads[] = {"bounce_right", "bounce_up", "bounce_down", "bounce_left"};
    for (int k = 0; k < 4; ++k) one(23 + k, pads[k], drawBouncePad(t, k));
    one(27, "wall_bricks", drawDestructibleWall(t, 27));
    one(28, "wall_cracked", drawDestructibleWall(t, 28));
    pkg.add(tileName(29, "long_row"), drawBeam(t, kBeamCells, false), 40, 40);
    Canvas o30 = drawObject30(t);
    pkg.add(tileName(30, o30.width() == 280 ? "block_7x2" : "object_2"), o30, 40, 40);
    pkg.add(tileName(31, "long_column"), drawBeam(t, kBeamCells, true), 40, 40);
    one(32, "crate", drawDestructibleWall(t, 32));
    one(33, "grate", drawDestructibleWall(t, 33));
    one(34, "wall_small_bricks", drawDestructibleWall(t, 34));
    one(35, "cobbles", drawDestructibleWall(t, 35));
    pkg.add(tileName(36, "row_7"), drawRow36(t), 40, 40);
    pkg.add(tileName(37, "object_7x2"), drawObject37(t), 40, 40);
    frames(38, "crawler", 8, [&](int i) { return drawCrawler(t, i); });
    frames(39, "spark", 4, drawSpark);
    pkg.add(tileName(40, "object_6x3"), drawObject40(t), 40, 40);
    const char* hard[] = {"hardware", "wall_grooved", "wall_emblem", "wall_ribbed", "wall_braced", "wall_vent", "wall_hazard", "wall_lamp"};
    for (int code = 41; code <= 48; ++code) one(code, hard[code - 41], drawHardWall(t, code));
    const char* ports[] = {"port_right", "port_down", "port_left", "port_up"};
    for (int k = 0; k < 4; ++k) frames(49 + k, ports[k], 4, [&](int i) { return drawPort(t, k, i); });
    one(53, "console", drawConsole(t, 53));
    one(54, "console_once", drawConsole(t, 54));
    one(55, "console_spent", drawConsole(t, 55));
    const char* more[] = {"wall_screen", "pipe_h", "pipe_v", "decor_a", "decor_b", "decor_c", "decor_d"};
    for (int code = 56; code <= 62; ++code) one(code, more[code - 56], drawHardWall(t, code));
    one(63, "exit", drawExit(t));
    one(64, "trap_top", drawTrapTop(t));
    frames(65, "timed_trap", 8, [&](int i) { return drawTimedTrap(t, i); });
    frames(66, "blower_left", 11, [&](int i) { return drawBlower(t, false, i); });
    frames(67, "blower_right", 11, [&](int i) { return drawBlower(t, true, i); });
    frames(68, "turbine", 10, [&](int i) { return drawBigMachine(t, i); });
    one(69, "signpost", drawSpare(t));
    // Vanishing circuits: 70 + 4 x (circuit - 16) + k, k = 0 right, 1 left, 2 up, 3 down.
    const char* dirs[] = {"right", "left", "up", "down"};
    for (int v = 0; v < 3; ++v)
        for (int k = 0; k < 4; ++k) {
            std::string what = std::string("vanish_") + char('a' + v) + "_" + dirs[k];
            frames(70 + 4 * v + k, what.c_str(), 20, [&](int i) { return drawVanishingGround(t, grounds[v], v, k, i); });
        }
}

}  // namespace qm::artgen
