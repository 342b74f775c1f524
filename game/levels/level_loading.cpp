// Turning a level of the levels file into the world grid, with its border ring, enemies and counters.
#include "game/levels/level_loading.h"

#include "levelsfile/tile_catalogue.h"

namespace qm {

namespace {

// Upper bound on the infotrons a level can ask for; a level header asking 150 plays as 99, and so
// does a level with 120 infotron cells.
constexpr int kMaxNeeded = 99;
// Pictures 168 pixels wide or high are drawn with fixed offsets.
constexpr int kOffsetPictureSize = 168;

// Builds the enemy standing on grid cell (col, row), placed at 40 pixels per cell: col 3, row 2
// gives x 120, y 80. A crawler code gets 8 frames and the crawler kind; any other enemy code
// becomes a spark with no frames.
Enemy enemyAt(int col, int row, std::int32_t code) {
    Enemy e;
    e.x = 40.0 * col;
    e.y = 40.0 * row;
    e.col = col;
    e.row = row;
    e.tile = code;
    e.frame = 0;
    e.frameCount = code == tile::kCrawler ? 8 : 0;
    e.kind = code == tile::kCrawler ? kKindCrawler : kKindSpark;
    e.state = 0;
    e.rotation = 0;
    e.heading = kNoDirection;
    return e;
}

}  // namespace

// One entry per picture, in list order, so an entry's index is the tile code it draws; every entry
// built here is marked present.
std::vector<TilePictureInfo> tilePictureInfo(const PictureList& tiles) {
    std::vector<TilePictureInfo> out;
    out.reserve(tiles.items.size());
    for (const PictureItem& p : tiles.items) out.push_back({true, p.width, p.height, p.skipWidth, p.skipHeight});
    return out;
}

// Checks run in order and the first one that fails sets `error` and returns false: size, then cell
// count, then the start, then the enemy count.
bool levelFitsWorld(const LevelRecord& level, std::string& error) {
    if (level.width < 1 || level.width > kMaxLevelSide || level.height < 1 || level.height > kMaxLevelSide) {
        error = "the level is " + std::to_string(level.width) + " x " + std::to_string(level.height) +
                " cells; a level is 1 to 100 cells wide and high";
        return false;
    }
    if (level.cells.size() != static_cast<std::size_t>(level.width) * static_cast<std::size_t>(level.height)) {
        error = "the level's cells do not match its size";
        return false;
    }
    // The start is in pixels of the ringed grid, 40 per cell, so the level's own cells are columns
    // and rows 1 to width and height. For example, startX 40 is column 1, and startX 20 is column
    // 0, which lies on the ring and is refused.
    const int col = level.startX / 40;
    const int row = level.startY / 40;
    if (level.startX < 0 || level.startY < 0 || col < 1 || col > level.width || row < 1 || row > level.height) {
        error = "the player's start (" + std::to_string(level.startX) + ", " + std::to_string(level.startY) +
                ") lies outside the level";
        return false;
    }
    int enemies = 0;
    // isEnemyTile adds 1 for each enemy cell, so this counts the enemy cells.
    for (const LevelCell& cell : level.cells) enemies += isEnemyTile(cell.tile);
    if (enemies > kMaxEnemies) {
        error = "the level holds " + std::to_string(enemies) + " enemies; at most " + std::to_string(kMaxEnemies) +
                " fit";
        return false;
    }
    return true;
}

// Expects a level that levelFitsWorld has accepted; the enemy list and the cell copy rely on its
// size and enemy checks. The grid gets one ring cell on each side, so it is (H + 2) x (W + 2).
void loadLevelIntoWorld(World& world, PlayerState& player, const LevelRecord& level,
                        std::span<const TilePictureInfo> pictures, const AnimTables& anim, Random& random) {
    TileGrid& grid = world.cells;
    // The level's cells and its ring, each as new.
    grid.resize(level.height + 2, level.width + 2);
    LevelHeader& h = world.header;
    h.tileSetFile = level.tileSetFile;
    h.levelName = level.levelName;
    h.startX = level.startX;
    h.startY = level.startY;
    h.spareWord = level.spareWord;
    h.width = level.width;
    h.height = level.height;
    const int W = level.width;
    const int H = level.height;
    // Level cell (r - 1, c - 1) lands at grid (r, c), one step in from the ring.
    for (int r = 1; r <= H; ++r) {
        for (int c = 1; c <= W; ++c) {
            const LevelCell& in = level.cellAt(r - 1, c - 1);
            TileCell& cell = grid.at(r, c);
            cell.tile = in.tile;
            cell.spare = in.spare;
            cell.layer = in.layer;
            cell.pattern = in.pattern;
        }
    }
    h.infotronsNeeded = level.infotronsNeeded;

    // The border ring.
    for (int c = 1; c <= W; ++c) {
        grid.at(0, c).tile = tile::kBorderHorizontal;
        grid.at(H + 1, c).tile = tile::kBorderHorizontal;
    }
    for (int r = 1; r <= H; ++r) {
        grid.at(r, 0).tile = tile::kBorderVertical;
        grid.at(r, W + 1).tile = tile::kBorderVertical;
    }
    grid.at(0, 0).tile = tile::kBorderTopLeft;
    grid.at(0, W + 1).tile = tile::kBorderTopRight;
    grid.at(H + 1, 0).tile = tile::kBorderBottomLeft;
    grid.at(H + 1, W + 1).tile = tile::kBorderBottomRight;

    world.enemies.clear();
    // Enemies leave the grid for the enemy list, and their cells become reserved. Because this
    // loop runs first, the loop below gives those cells the animation and offsets of the reserved
    // tile, not of the enemy.
    for (int r = 1; r <= H; ++r) {
        for (int c = 1; c <= W; ++c) {
            TileCell& cell = grid.at(r, c);
            if (!isEnemyTile(cell.tile)) continue;
            // levelFitsWorld has made sure there is room for every enemy.
            world.enemies.append(enemyAt(c, r, cell.tile));
            cell.tile = tile::kReserved;
        }
    }

    player.playerX = level.startX;
    player.playerY = level.startY;
    player.playerPosX = level.startX;
    player.playerPosY = level.startY;

    world.falling.clear();
    world.explosions.clear();
    world.droppedBombs.clear();
    player.blastImmune = false;

    world.infotronsNeeded = 0;
    world.levelOutcome = LevelOutcome::Killed;
    for (int r = 1; r <= H; ++r) {
        for (int c = 1; c <= W; ++c) {
            TileCell& cell = grid.at(r, c);
            // A nonzero header count wins outright. Only when it is 0 are infotron cells counted,
            // and the count is capped at 99 as it grows.
            if (h.infotronsNeeded != 0) {
                world.infotronsNeeded = h.infotronsNeeded;
            } else if (cell.tile == tile::kInfotron) {
                ++world.infotronsNeeded;
            }
            if (world.infotronsNeeded > kMaxNeeded) world.infotronsNeeded = kMaxNeeded;
            // Random draws are made in row-major order, so the same Random state gives the same
            // animation times on a replay.
            const int speed = anim.speedOf(cell.tile);
            if (speed > 0) cell.animTime = random.below(speed);
            // A code without a picture in the tile set draws nothing and keeps offsets of 0.
            if (cell.tile >= 0 && static_cast<std::size_t>(cell.tile) < pictures.size() &&
                pictures[static_cast<std::size_t>(cell.tile)].present) {
                const TilePictureInfo& p = pictures[static_cast<std::size_t>(cell.tile)];
                cell.drawDX = p.skipWidth;
                cell.drawDY = p.skipHeight;
                // A picture 168 wide or high takes these fixed offsets in place of its skip
                // values.
                if (p.width == kOffsetPictureSize) cell.drawDY = 6;
                if (p.height == kOffsetPictureSize) cell.drawDX = 13;
            }
        }
    }

    // Rebuilt only once every tile is final, after the enemy codes have been replaced.
    world.cellIndex.rebuild(grid);
    world.livesLeft = 3;
    world.elapsedMs = 0;
    world.infotronsCollected = 0;
    world.bombsCarried = 0;
    world.endings = LevelEndings{};
    player.playerDead = false;
    world.levelInPlay = true;
}

}  // namespace qm
