// The level being played, as a plain value: the grid, the lists of things in motion, the counters and how it ends.
#pragma once

#include <cstdint>
#include <string>

#include "game/world/cell_index.h"
#include "game/world/fixed_list.h"
#include "platform/tile_grid.h"

namespace qm {

// How a level ends: 1 made it, 2 killed, 3 aborted.
enum class LevelOutcome : std::int32_t { None = 0, Made = 1, Killed = 2, Aborted = 3 };

// The three ending flags of a level in play (the third, playerDead, is the player's), their
// timers, and the outcome screen's clock.
struct LevelEndings {
    bool aborting = false;
    int abortMs = 0;
    bool levelWon = false;
    int wonMs = 0;
    double winElapsedMs = 0;  // the level's clock (elapsedMs) when the exit was reached
    int deadMs = 0;
    int outcomeMs = 0;

    bool operator==(const LevelEndings&) const = default;
};

// What the levels file says about the level, beside its cells.
struct LevelHeader {
    std::string tileSetFile;
    std::string levelName;
    std::int32_t startX = 0;  // player start: centre of the start cell, pixels
    std::int32_t startY = 0;
    std::int32_t spareWord = 0;
    std::int32_t width = 0;   // W columns and H rows of playable cells
    std::int32_t height = 0;
    std::int32_t infotronsNeeded = 0;  // 0: every infotron of the level

    bool operator==(const LevelHeader&) const = default;
};

// Motions of a moving object.
enum MovingMotion : std::int32_t {
    kMotionDown = 0,
    kMotionArcRight = 1,  // down-right over a corner
    kMotionArcLeft = 2,   // down-left over a corner
    kMotionRight = 4,
    kMotionLeft = 5,
    kMotionUp = 6,
};

// A ball, infotron or charge between two cells; both cells hold `reserved` meanwhile.
struct MovingObject {
    std::int32_t picture = 0;  // tile-set picture drawn while it moves
    double x = 0;              // top-left, pixels
    double y = 0;
    double targetX = 0;        // top-left of the destination cell
    double targetY = 0;
    std::int32_t motion = kMotionDown;
    double phase = 0;
    std::int32_t patternCount = 1;
    std::int32_t destCol = 0;
    std::int32_t destRow = 0;
    std::int32_t srcCol = 0;
    std::int32_t srcRow = 0;
    double angle = 0;          // arcs: radians, from pi/2 down to 0
    std::int32_t arcX = 0;     // arcs: the start position
    std::int32_t arcY = 0;
    bool soundPlayed = false;  // the landing sound has been played for this move

    bool operator==(const MovingObject&) const = default;
};

// Enemy kinds and directions.
inline constexpr std::int32_t kKindCrawler = 1;
inline constexpr std::int32_t kKindSpark = 2;
enum Direction : std::int32_t { kNoDirection = 0, kUp = 1, kLeft = 2, kDown = 3, kRight = 4 };

// A crawler or spark; it is not a tile of the grid.
struct Enemy {
    double x = 0;  // top-left, pixels
    double y = 0;
    std::int32_t col = 0;
    std::int32_t row = 0;
    std::int32_t tile = 0;        // tile::kCrawler or tile::kSpark, also the picture drawn
    std::int32_t frame = 0;       // pattern drawn
    std::int32_t frameCount = 0;  // 8 for a crawler, 0 for a spark
    std::int32_t kind = 0;        // kKindCrawler or kKindSpark
    std::int32_t state = 0;       // 0 idle, else the direction it moves (or turns to move) in
    double targetX = 0;
    double targetY = 0;
    double rotation = 0;          // the crawler's facing in [0, 8]
    std::int32_t heading = kNoDirection;  // direction of its last move
    std::int32_t fromCol = 0;     // the cell it is leaving
    std::int32_t fromRow = 0;

    bool operator==(const Enemy&) const = default;
};

// A blast animation over the 3 x 3 cells around (col, row).
struct Explosion {
    std::int32_t x = 0;  // top-left of the 3 x 3 area, pixels
    std::int32_t y = 0;
    std::int32_t col = 0;
    std::int32_t row = 0;
    double phase = 0;    // grows by 0.02 a millisecond; the animation ends above 10

    bool operator==(const Explosion&) const = default;
};

// A bomb the player laid; its cell holds `reserved` until it goes off.
struct DroppedBomb {
    std::int32_t col = 0;
    std::int32_t row = 0;
    double timer = 0;  // grows by 0.02 a millisecond; the bomb goes off above 20

    bool operator==(const DroppedBomb&) const = default;
};

inline constexpr int kMaxMovingObjects = 100;
inline constexpr int kMaxEnemies = 100;
inline constexpr int kMaxExplosions = 1000;
inline constexpr int kMaxDroppedBombs = 100;

// The enemies and, beside each, its turn sign (+1 turning left, -1 right, 0 not turning). The
// two arrays are indexed alike and shift together when an enemy is removed.
struct EnemyList {
    FixedList<Enemy, kMaxEnemies> list;
    std::array<std::int32_t, kMaxEnemies> turnSign{};

    int count() const { return list.count; }
    Enemy& operator[](int i) { return list[i]; }
    const Enemy& operator[](int i) const { return list[i]; }
    bool append(const Enemy& enemy) {
        if (!list.append(enemy)) return false;
        turnSign[static_cast<std::size_t>(list.count - 1)] = 0;
        return true;
    }
    void removeAt(int i) {
        for (int k = i; k + 1 < list.count; ++k) turnSign[static_cast<std::size_t>(k)] = turnSign[static_cast<std::size_t>(k + 1)];
        turnSign[static_cast<std::size_t>(list.count - 1)] = 0;
        list.removeAt(i);
    }
    void clear() {
        list.clear();
        turnSign.fill(0);
    }

    bool operator==(const EnemyList&) const = default;
};

// The level in play: `tlevel` and the per-level state that loading resets.
struct World {
    LevelHeader header;
    TileGrid cells;  // cells.at(row, column)
    // The cells a frame visits (those that may start to fall or roll, the animated ones): kept in
    // step by every tile written with setTile or placeTile (game/world/grid_access.h).
    CellIndex cellIndex;
    EnemyList enemies;
    FixedList<MovingObject, kMaxMovingObjects> falling;
    FixedList<Explosion, kMaxExplosions> explosions;
    FixedList<DroppedBomb, kMaxDroppedBombs> droppedBombs;

    std::int32_t infotronsNeeded = 0;  // the player's target, at most 99
    std::int32_t infotronsCollected = 0;
    std::int32_t bombsCarried = 0;
    std::int32_t livesLeft = 0;
    double elapsedMs = 0;
    LevelOutcome levelOutcome = LevelOutcome::None;
    LevelEndings endings;
    // A level has been loaded and its outcome screen has not yet sent the player back: a
    // front-end reset in this time keeps an ending already under way.
    bool levelInPlay = false;

    std::string loadedTileSet;  // the tile set the tile picture list holds
    std::uint64_t startSeed = 0;  // the random generator's seed when the level started: a replay needs it

    int width() const { return header.width; }
    int height() const { return header.height; }
    // Inside the playable cells, columns 1..W and rows 1..H.
    bool playable(int col, int row) const {
        return col >= 1 && col <= header.width && row >= 1 && row <= header.height;
    }

    bool operator==(const World&) const = default;
};

}  // namespace qm
