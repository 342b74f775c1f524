// Lays out a tile set in tile-code order, so that item k is the picture of tile code k.
#include "artgen/tile_set.h"

#include <cstdio>

#include "artgen/tiles_ground.h"
#include "artgen/tiles_machines.h"
#include "artgen/tiles_objects.h"
#include "artgen/tiles_walls.h"
#include "levelsfile/tile_catalogue.h"

namespace qm::artgen {

namespace {

using namespace qm::tile;

// Cells of a long object (the long row and the long column).
constexpr int kBeamCells = 4;

std::string tileName(std::int32_t code, std::string_view what) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "t%02d_%.*s", int(code), int(what.size()), what.data());
    return buf;
}

std::string tileName(std::int32_t code) { return tileName(code, tileInfo(code)->name); }

}  // namespace

void buildTileSet(PackageBuilder& pkg, const Theme& t, const Fonts&) {
    // Still pictures are one 40 x 40 cell; framed ones hold the catalogue's number of frames.
    auto one = [&](std::int32_t code, const Canvas& c) { pkg.add(tileName(code), c, 40, 40); };
    auto frames = [&](std::int32_t code, const std::function<Canvas(int)>& f) {
        pkg.addFrames(tileName(code), makeFrames(tileInfo(code)->pictureFrames, f));
    };

    const Canvas grounds[3] = {drawGround(t, 0), drawGround(t, 1), drawGround(t, 2)};
    // The backdrop is the floor under everything: opaque, one whole picture, named without a code.
    pkg.add(std::string(tileInfo(kBackdrop)->name), drawBackdrop(t), 0, 0, 0, 0, false);
    for (std::int32_t code = kBorderTopLeft; code <= kBorderBottomRight; ++code) one(code, drawBorder(t, code));
    frames(kSnappedCircuit, [&](int i) { return drawSnappedGround(t, grounds[0], i); });
    frames(kSnappedInfotron, drawSnappedInfotron);
    frames(kInfotronRollingLeft, [](int i) { return drawInfotronTile(i, -1); });
    frames(kBallRollingLeft, [&](int i) { return drawBallTile(t, i, -1); });
    // Reserved and empty show the backdrop: transparent, so moving things drawn under the grid
    // stay visible.
    one(kReserved, Canvas(40, 40));
    frames(kInfotron, [](int i) { return drawInfotronTile(i, 1); });
    one(kExtraLife, drawExtraLife());
    one(kDust, drawDust(t));
    one(kEmpty, Canvas(40, 40));
    for (int v = 0; v < 3; ++v) one(kCircuitA + v, grounds[v]);
    frames(kBomb, drawBombTile);
    frames(kBall, [&](int i) { return drawBallTile(t, i, 1); });
    one(kCharge, drawChargeTile());
    one(kFallingCharge, drawFallingChargeTile());
    // Bounce pads in the order right, up, down, left: the way each throws the player.
    for (int k = 0; k < 4; ++k) one(kBounceRight + k, drawBouncePad(t, k));
    one(kWallBricks, drawDestructibleWall(t, kWallBricks));
    one(kWallCracked, drawDestructibleWall(t, kWallCracked));
    one(kLongRow, drawBeam(t, kBeamCells, false));
    // The block is two cells, or 7 x 2 cells when the theme draws it at the width that makes the
    // editor paint it as a block.
    Canvas block = drawObject30(t);
    pkg.add(block.width() == tileInfo(kBlock)->wideWidth ? tileName(kBlock, "block_7x2") : tileName(kBlock), block,
            40, 40);
    one(kLongColumn, drawBeam(t, kBeamCells, true));
    for (std::int32_t code : {kCrate, kGrate, kWallSmallBricks, kCobbles}) one(code, drawDestructibleWall(t, code));
    one(kRow7, drawRow36(t));
    one(kObject7x2, drawObject37(t));
    frames(kCrawler, [&](int i) { return drawCrawler(t, i); });
    frames(kSpark, drawSpark);
    one(kObject6x3, drawObject40(t));
    for (std::int32_t code = kHardware; code <= kWallLamp; ++code) one(code, drawHardWall(t, code));
    // Ports in the order right, down, left, up: the way each lets the player cross.
    for (int k = 0; k < 4; ++k) frames(kPortRight + k, [&](int i) { return drawPort(t, k, i); });
    for (std::int32_t code : {kConsole, kConsoleOnce, kConsoleSpent}) one(code, drawConsole(t, code));
    for (std::int32_t code = kWallScreen; code <= kDecorD; ++code) one(code, drawHardWall(t, code));
    one(kExit, drawExit(t));
    one(kTrapTop, drawTrapTop(t));
    frames(kTimedTrap, [&](int i) { return drawTimedTrap(t, i); });
    frames(kBlowerLeft, [&](int i) { return drawBlower(t, false, i); });
    frames(kBlowerRight, [&](int i) { return drawBlower(t, true, i); });
    frames(kTurbine, [&](int i) { return drawBigMachine(t, i); });
    one(kSignpost, mountedProp(t, kSignpost, drawSpare(t)));
    const VanishDirection directions[] = {VanishDirection::Right, VanishDirection::Left, VanishDirection::Up,
                                          VanishDirection::Down};
    for (int v = 0; v < 3; ++v)
        for (int k = 0; k < 4; ++k)
            frames(vanishingCircuitOf(kCircuitA + v, directions[k]),
                   [&](int i) { return drawVanishingGround(t, grounds[v], v, k, i); });
}

}  // namespace qm::artgen
