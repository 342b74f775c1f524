// Drawing the playfield: backdrop, moving things, margins of small levels, the grid in three layers around the player, explosions and the status bar.
#include "game/world/playfield_drawing.h"

#include "game/world/status_bar.h"
#include "levelsfile/tile_catalogue.h"
#include "platform/level_view.h"

namespace qm {

namespace {

// The playfield is clipped to the rows above this y, and the status bar is drawn from here down
// once the clip is reset.
constexpr int kStatusBarTop = 401;
// The step between margin pictures: four across (x 0..480) and three down (y 0..320).
constexpr int kMarginSize = 160;

// An index with no picture in the list draws nothing.
void drawPicture(Surface& surface, const PictureList& list, int index, int pattern, int x, int y) {
    if (const PictureItem* p = list.at(index)) surface.draw(*p, pattern, x, y);
}

// Bands sit kMarginSize above row 0 and just below row H+1 of a centred grid, e.g. H = 6: row 0 at
// 80, so the bands start at y -80 and 400; columns work the same way.
void drawMargins(Surface& surface, const World& world, const PictureList& pers) {
    const PictureItem* fill = pers.find("fondlm");
    if (!fill) return;
    const int W = world.width();
    const int H = world.height();
    if (H < 10) {
        for (int x = 0; x < 4 * kMarginSize; x += kMarginSize) {
            surface.draw(*fill, 0, x, 40 - 20 * H);
            surface.draw(*fill, 0, x, 20 * H + 280);
        }
    }
    if (W < 14) {
        for (int y = 0; y < 3 * kMarginSize; y += kMarginSize) {
            surface.draw(*fill, 0, 120 - 20 * W, y);
            surface.draw(*fill, 0, 20 * W + 360, y);
        }
    }
}

// `first` is both the first row and the first column, so a pass covers either the ring or only
// playable cells.
void drawPass(Surface& surface, const World& world, const PictureList& tiles, int camX, int camY, int first,
              int lastRow, int lastColumn, std::int32_t layer) {
    LevelViewPass pass;
    pass.firstRow = first;
    pass.lastRow = lastRow;
    pass.firstColumn = first;
    pass.lastColumn = lastColumn;
    pass.scrollX = -camX;
    pass.scrollY = -camY;
    pass.layers = LayerFilter::only(layer);
    pass.offsets = CellOffsets::Stored;
    drawLevelView(surface, world.cells, tiles, pass);
}

}  // namespace

// Levels of up to 14 columns are centred; wider ones keep the player at x 280 between the edges,
// e.g. W = 20: player x 400 gives -120, and from 520 on it stays at -240.
int cameraX(const World& world, const PlayerState& player) {
    const int W = world.width();
    if (W <= 14) return 280 - 20 * W;
    if (player.playerX <= 280) return 0;
    if (player.playerX < 40 * W - 280) return 280 - player.playerX;
    return 560 - 40 * W;
}

// As cameraX with 200 in place of 280, but the bottom limit is 40H - 160, e.g. H = 20: from 640 on
// it stays at -440.
int cameraY(const World& world, const PlayerState& player) {
    const int H = world.height();
    if (H <= 10) return 200 - 20 * H;
    if (player.playerY <= 200) return 0;
    if (player.playerY < 40 * H - 160) return 200 - player.playerY;
    return 360 - 40 * H;
}

void placePlayerSprite(ImageSprite& sprite, SpriteEngine& engine, const PlayerState& player, const PictureList& pers) {
    // An empty picture name leaves the sprite without an image.
    sprite.image = player.anim.picture.empty() ? nullptr : pers.find(player.anim.picture);
    // The player's position is taken as a centre, and the sprite's top-left is 20 pixels up and
    // left of it.
    sprite.x = player.playerPosX - 20;
    sprite.y = player.playerPosY - 20;
    sprite.animCount = player.anim.frameCount;
    sprite.animLooped = player.anim.looped;
    sprite.animPos = player.anim.position;
    sprite.animSpeed = player.anim.speed;
    engine.offsetX = player.spriteOffsetX;
    engine.offsetY = player.spriteOffsetY;
}

void drawPlayfield(Surface& surface, const World& world, const PlayerState& player, const PictureList& tiles,
                   const PictureList& pers, const SpriteEngine& sprites, bool paused) {
    surface.setClip(PixelRect{0, 0, surface.width(), kStatusBarTop});
    drawPicture(surface, tiles, tile::kBackdrop, 0, 0, 0);

    // Moving things, enemies and bombs are placed by the player's sprite offset, not by cameraX
    // and cameraY.
    const int engineX = static_cast<int>(player.spriteOffsetX);
    const int engineY = static_cast<int>(player.spriteOffsetY);
    for (const MovingObject& m : world.falling) {
        // At least one pattern, so the modulo never divides by zero.
        const int patterns = m.patternCount >= 1 ? m.patternCount : 1;
        drawPicture(surface, tiles, m.picture, static_cast<int>(m.phase) % patterns, static_cast<int>(m.x) + engineX,
                    static_cast<int>(m.y) + engineY);
    }
    for (const Enemy& e : world.enemies.list)
        drawPicture(surface, tiles, e.tile, e.frame, static_cast<int>(e.x) + engineX, static_cast<int>(e.y) + engineY);
    for (const DroppedBomb& b : world.droppedBombs)
        drawPicture(surface, tiles, tile::kBomb, 0, engineX + 40 * b.col, engineY + 40 * b.row);

    drawMargins(surface, world, pers);

    const int camX = cameraX(world, player);
    const int camY = cameraY(world, player);
    const int W = world.width();
    const int H = world.height();
    // Only the layer-100 pass covers the ring rows and columns 0 and H+1; animateTiles relies on
    // this same split.
    drawPass(surface, world, tiles, camX, camY, 0, H + 1, W + 1, kLayerNormal);
    drawPass(surface, world, tiles, camX, camY, 1, H, W, kLayerMultiCell);
    // Sprites go between layers 101 and 102 so on-top cells cover the player.
    sprites.draw(surface);
    drawPass(surface, world, tiles, camX, camY, 1, H, W, kLayerOnTop);

    if (const PictureItem* blast = pers.find("explozie")) {
        for (const Explosion& e : world.explosions) surface.draw(*blast, static_cast<int>(e.phase), camX + e.x, camY + e.y);
    }
    // The status bar lies below the clip, so the clip must be reset first.
    surface.resetClip();
    drawStatusBar(surface, world, pers, paused);
}

}  // namespace qm
