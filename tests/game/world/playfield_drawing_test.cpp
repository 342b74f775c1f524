// The playfield as drawn: the camera, the three layers around the player, the margins, explosions, the status bar, and the tile animation.
#include <gtest/gtest.h>

#include "game/player/player_motion.h"
#include "game/world/playfield_drawing.h"
#include "game/world/status_bar.h"
#include "tests/game/doubles.h"
#include "tests/game/world/scene.h"

namespace qm {
namespace {

using test::makePicture;
using test::Scene;

TEST(PlayfieldDrawing, CameraCentresSmallLevelsAndFollowsThePlayerInLargeOnes) {
    struct Case {
        int width, height, playerX, playerY, camX, camY;
    };
    // Away from the clamps the camera is 280 − playerX and 200 − playerY: 15 wide at 300 gives
    // −20. In x it stays between 0 and 280 − (40W − 280), so 30 wide at 1100 stops at −640; in y
    // it stays between 0 and 360 − 40H, so 11 high stops at −80.
    const Case cases[] = {
        {10, 8, 60, 60, 80, 40},       // no scrolling; cells on the 40-pixel grid
        {9, 7, 60, 60, 100, 60},       // half a cell off the grid
        {14, 10, 300, 300, 0, 0},      // fills the width with its border; 10 high does not scroll
        {15, 11, 300, 280, -20, -80},  // follows in x; at the bottom in y
        {15, 11, 320, 200, -40, 0},    // the right clamp starts at 40W - 280 = 320
        {15, 11, 280, 201, 0, -1},
        {30, 30, 700, 700, -420, -500},
        {30, 30, 1100, 1100, -640, -840},
    };
    for (const Case& c : cases) {
        World world;
        world.header.width = c.width;
        world.header.height = c.height;
        PlayerState player;
        player.playerX = c.playerX;
        player.playerY = c.playerY;
        EXPECT_EQ(cameraX(world, player), c.camX) << c.width << " wide, playerX " << c.playerX;
        EXPECT_EQ(cameraY(world, player), c.camY) << c.height << " high, playerY " << c.playerY;
        // The sprite layer's offsets must equal the camera for the same width or height, or the
        // player would be drawn away from its cell.
        EXPECT_EQ(spriteOffsetXFor(c.playerX, c.width), c.camX) << "the sprite layer keeps in step";
        EXPECT_EQ(spriteOffsetYFor(c.playerY, c.height), c.camY);
    }
}

// Each picture is one plain colour, so a pixel's colour tells which picture drew it.
constexpr std::uint32_t kBackdrop = 0xFF101010;
constexpr std::uint32_t kEmptyColour = 0xFF202020;
constexpr std::uint32_t kWallColour = 0xFF0000C0;
constexpr std::uint32_t kBorderColour = 0xFF707070;
constexpr std::uint32_t kBallColour = 0xFFC0C000;
constexpr std::uint32_t kPlayerColour = 0xFF00C000;
constexpr std::uint32_t kMarginColour = 0xFF400040;
constexpr std::uint32_t kStatusColour = 0xFF303000;
constexpr std::uint32_t kPauseColour = 0xFFFF8000;
constexpr std::uint32_t kBlastColours[2] = {0xFFFF0000, 0xFFFF00FF};
constexpr std::uint32_t kLifeColour = 0xFF00FFFF;

// pixel() is compared without the alpha byte, so rgbOf keeps only the low 24 bits.
Color rgbOf(std::uint32_t argb) { return argb & 0xFFFFFF; }
// Each digit gets its own colour, 8 apart, so a probe can tell which digit was drawn.
std::uint32_t digitColour(int d) { return 0xFF800000u + static_cast<std::uint32_t>(d) * 8; }

// A tile set and a characters list of plain colours, with everything the playfield looks up.
struct Pictures {
    PictureList tiles;
    PictureList pers;
    Pictures() {
        // The tile list is sized to the code count so every tile code indexes it; codes 1 to 6 all
        // use the border picture.
        tiles.items.resize(tile::kCodeCount);
        tiles.items[0] = makePicture("backdrop", 640, 480, kBackdrop);
        for (int code = 1; code <= 6; ++code) tiles.items[code] = makePicture("border", 40, 40, kBorderColour);
        tiles.items[tile::kEmpty] = makePicture("empty", 40, 40, kEmptyColour);
        tiles.items[tile::kWallBricks] = makePicture("wall", 40, 40, kWallColour);
        tiles.items[tile::kBall] = makePicture("ball", 40, 40, kBallColour);
        // The characters list is indexed by slot: status bar, pause sign, margin, explosion,
        // player, life, digits 0 to 9 from slot 29, separator and colon.
        pers.items.resize(41);
        pers.items[0] = makePicture("status", 640, 79, kStatusColour);
        pers.items[1] = makePicture("pause", 40, 20, kPauseColour);
        pers.items[2] = makePicture("fondlm", 160, 160, kMarginColour);
        // The explosion has two 120-pixel patterns side by side, the second in its own colour, so
        // the drawn phase shows in the pixel.
        PictureItem blast = makePicture("explozie", 240, 120, kBlastColours[0]);
        blast.patternWidth = 120;
        for (int y = 0; y < 120; ++y)
            for (int x = 120; x < 240; ++x) blast.pixels[static_cast<std::size_t>(y * 240 + x)] = kBlastColours[1];
        pers.items[3] = blast;
        pers.items[4] = makePicture("ball", 40, 40, kPlayerColour);
        pers.items[26] = makePicture("life", 12, 10, kLifeColour);
        for (int d = 0; d <= 9; ++d) pers.items[29 + d] = makePicture("digit", 10, 14, digitColour(d));
        pers.items[39] = makePicture("separator", 6, 14, 0xFF0000FF);
        pers.items[40] = makePicture("colon", 4, 14, 0xFF00FF00);
    }
};

struct Frame {
    Surface surface{640, 480};
    SpriteEngine engine;
    // sprite points at the image sprite the engine holds, the one placePlayerSprite fills in on
    // each draw.
    ImageSprite* sprite = &engine.add(std::make_unique<ImageSprite>());

    void draw(const Scene& s, const Pictures& p, bool paused = false) {
        placePlayerSprite(*sprite, engine, s.player, p.pers);
        drawPlayfield(surface, s.world, s.player, p.tiles, p.pers, engine, paused);
    }
};

TEST(PlayfieldDrawing, LayersMarginsAndExplosionsOfASmallLevel) {
    const Pictures pictures;
    auto s = Scene::make({"P.#"});
    // cells.at takes the row first, so this marks the wall in column 3 as part of the top layer.
    s->world.cells.at(1, 3).layer = kLayerOnTop;
    s->frame();  // the player picks its standing picture and camera offset
    // 3 x 1 cells: camX = 280 - 60 = 220, camY = 200 - 20 = 180; cell (c, r) at (220 + 40c, 180 + 40r).
    auto frame = std::make_unique<Frame>();
    frame->draw(*s, pictures);
    const Surface& out = frame->surface;
    // Cell (1, 1) spans x 260 to 299 and y 220 to 259, so (280, 240) is inside it.
    EXPECT_EQ(out.pixel(280, 240), rgbOf(kPlayerColour)) << "the player over the bottom layer in cell (1, 1)";
    EXPECT_EQ(out.pixel(310, 240), rgbOf(kEmptyColour)) << "cell (2, 1)";
    EXPECT_EQ(out.pixel(230, 190), rgbOf(kBorderColour)) << "the ring";
    EXPECT_EQ(out.pixel(100, 100), rgbOf(kMarginColour)) << "top margin at y = 40 - 20H = 20";
    EXPECT_EQ(out.pixel(100, 190), rgbOf(kMarginColour)) << "left margin at x = 120 - 20W = 60";
    // Each margin is the 160-pixel margin picture against the ring: the left one runs from 60 to
    // 220, so 30 is past it.
    EXPECT_EQ(out.pixel(30, 190), rgbOf(kBackdrop)) << "left of the left margin";
    // The right margin runs from 420 to 580, so 500 lies on it and 590 beyond it.
    EXPECT_EQ(out.pixel(590, 190), rgbOf(kBackdrop)) << "right of the right margin at x = 20W + 360 = 420";
    EXPECT_EQ(out.pixel(500, 190), rgbOf(kMarginColour));
    EXPECT_EQ(out.pixel(100, 400), rgbOf(kMarginColour)) << "bottom margin at y = 20H + 280 = 300, to the status bar";
    // The status bar is 79 high, so it begins at y = 480 − 79 = 401.
    EXPECT_EQ(out.pixel(100, 401), rgbOf(kStatusColour));

    // In cell (3, 1) the wall of the top layer covers the player.
    s->player.playerPosX = 140;
    // The sprite offset is worked out again for the new position and the level's width of 3, as a
    // frame would do.
    s->player.spriteOffsetX = spriteOffsetXFor(140, 3);
    frame->draw(*s, pictures);
    // (350, 240) lies in cell (3, 1), which spans x 340 to 379.
    EXPECT_EQ(frame->surface.pixel(350, 240), rgbOf(kWallColour));
    s->world.cells.at(1, 3).layer = kLayerNormal;
    frame->draw(*s, pictures);
    EXPECT_EQ(frame->surface.pixel(350, 240), rgbOf(kPlayerColour));

    // An explosion over cells (0..2, 0..2) with the pattern of its phase, over everything else.
    s->world.explosions.append(Explosion{0, 0, 1, 1, 1.7});
    frame->draw(*s, pictures);
    EXPECT_EQ(frame->surface.pixel(221, 181), rgbOf(kBlastColours[1]));
    EXPECT_EQ(frame->surface.pixel(339, 299), rgbOf(kBlastColours[1]));
    // x = 341 is just past the explosion, in cell (3, 1), where the player now shows over the
    // normal-layer wall.
    EXPECT_EQ(frame->surface.pixel(341, 240), rgbOf(kPlayerColour));
}

TEST(PlayfieldDrawing, MovingThingsUseTheSpriteOffsetAndTheGridCoversThem) {
    const Pictures pictures;
    std::vector<std::string> rows(12, std::string(20, '.'));
    rows[0][0] = 'P';
    auto s = Scene::make(rows);
    // cells.at(3, 5) is row 3, column 5, the cell spanning x 200 to 239 and y 120 to 159 once the
    // camera rests at 0.
    s->world.cells.at(3, 5).tile = tile::kReserved;  // no picture: the moving ball shows through
    // With the player at (60, 60), 280 − 60 and 200 − 60 are both above 0, so the camera clamps to
    // 0 in both axes.
    s->frame();
    s->world.falling.append(MovingObject{tile::kBall, 200.5, 120.9});
    auto frame = std::make_unique<Frame>();
    frame->draw(*s, pictures);
    // The camera rests at 0, 0: the ball's top-left corner at (200, 120).
    EXPECT_EQ(frame->surface.pixel(200, 120), rgbOf(kBallColour));
    EXPECT_EQ(frame->surface.pixel(199, 125), rgbOf(kEmptyColour)) << "the empty cell (4, 3) drawn over it";
    // (239, 159) is the ball's last pixel, still inside the cell with no picture.
    EXPECT_EQ(frame->surface.pixel(239, 159), rgbOf(kBallColour));
}

TEST(PlayfieldDrawing, StatusBarCountersPauseSignAndLives) {
    const Pictures pictures;
    World world;
    world.bombsCarried = 7;
    world.infotronsCollected = 12;
    world.infotronsNeeded = 34;
    world.elapsedMs = 125999;  // 2:05
    world.livesLeft = 2;
    Surface surface(640, 480);
    // The last argument is the pause flag, which draws the pause sign.
    drawStatusBar(surface, world, pictures.pers, true);
    struct Probe {
        const char* what;
        int x, y;
        std::uint32_t colour;
    };
    // Two-digit counters place digits 10 pixels apart, one digit width; the life pictures stand 17
    // apart, so a third one would start at 209.
    const Probe probes[] = {
        {"bombs, tens", 55, 441, digitColour(0)},  {"bombs, units", 65, 441, digitColour(7)},
        {"collected, tens", 540, 419, digitColour(1)}, {"collected, units", 550, 419, digitColour(2)},
        {"separator", 560, 419, 0xFF0000FF},       {"needed, tens", 566, 419, digitColour(3)},
        {"needed, units", 576, 432, digitColour(4)},  {"minutes", 550, 449, digitColour(2)},
        {"colon", 560, 447, 0xFF00FF00},           {"seconds, tens", 564, 449, digitColour(0)},
        {"seconds, units", 574, 449, digitColour(5)}, {"first life", 175, 454, kLifeColour},
        {"second life", 192, 454, kLifeColour},    {"no third life", 209, 454, kStatusColour},
        {"pause sign", 258, 216, kPauseColour},
    };
    for (const Probe& p : probes) EXPECT_EQ(surface.pixel(p.x, p.y), rgbOf(p.colour)) << p.what;

    // Counters past 99 show 99, the clock after 100 minutes 99:59; no lives, no life picture.
    world.bombsCarried = 123;
    // 100 minutes and 7 seconds, 6,007,000 ms, is past what four clock digits can show.
    world.elapsedMs = 100 * 60 * 1000.0 + 7000;
    world.livesLeft = 0;
    Surface again(640, 480);
    drawStatusBar(again, world, pictures.pers, false);
    EXPECT_EQ(again.pixel(55, 441), rgbOf(digitColour(9)));
    EXPECT_EQ(again.pixel(65, 441), rgbOf(digitColour(9)));
    // With 100 minutes the minutes need two digits, so the tens digit appears at x = 540.
    EXPECT_EQ(again.pixel(540, 449), rgbOf(digitColour(9)));
    EXPECT_EQ(again.pixel(574, 449), rgbOf(digitColour(9)));
    EXPECT_EQ(again.pixel(175, 454), rgbOf(kStatusColour));
    // Nothing is drawn where the pause sign was, so the new surface still reads 0 there.
    EXPECT_EQ(again.pixel(258, 216), 0u) << "no pause sign";
}

TEST(TileAnimation, VanishingCircuitsEndAsEmptyAndOtherTilesWrapOnce) {
    auto s = Scene::make({"P>"});
    TileCell& cell = s->world.cells.at(1, 1);
    cell.tile = tile::kFirstVanishingCircuit;
    cell.animTime = 0;
    // 133 ticks bring the vanishing circuit to 19.95 frames; tick 134 reaches 20.1 and turns the
    // cell empty with its time reset.
    for (int tick = 0; tick < 133; ++tick) animateCell(cell, s->anim(), 1);
    EXPECT_EQ(cell.tile, tile::kFirstVanishingCircuit) << "0.15 frames a tick: 19.95 after 133 ticks";
    animateCell(cell, s->anim(), 1);
    EXPECT_EQ(cell.tile, tile::kEmpty);
    EXPECT_EQ(cell.animTime, 0);

    // cells.at(1, 2) is the port in column 2.
    TileCell& port = s->world.cells.at(1, 2);
    port.animTime = 3.5;
    animateCell(port, s->anim(), 1000);  // 10 frames a second: 13.5, wrapped by 4 once
    EXPECT_DOUBLE_EQ(port.animTime, 9.5);
    animateCell(port, s->anim(), 1);
    // 9.51 after 1 ms, still above 4, comes back as 5.51: each call wraps by 4 only once.
    EXPECT_DOUBLE_EQ(port.animTime, 5.51);
}

}  // namespace
}  // namespace qm
