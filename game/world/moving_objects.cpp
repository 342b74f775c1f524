// Falling, rolling and pushed objects: balls, infotrons and charges moving one cell at a time.
#include "game/world/moving_objects.h"

#include <cmath>
#include <numbers>

#include "game/world/blasts.h"
#include "game/world/cell_index.h"
#include "game/world/grid_access.h"

namespace qm {

namespace {

constexpr double kArcRadius = 41;

bool isBallOrInfotron(std::int32_t code) { return code == tile::kBall || code == tile::kInfotron; }
bool isEmptyOrReserved(std::int32_t code) { return code == tile::kEmpty || code == tile::kReserved; }
bool isBallPicture(std::int32_t picture) { return picture == tile::kBall || picture == tile::kBallRollingLeft; }

// Which cells of its rows a pass can start: the cells of a set of the cell index, or the one
// cell beside the player that its push reaches.
struct PassCells {
    bool beside;      // the cell at the player's cell + (dCol, dRow)
    CellSet set;      // else the cells of this set
    int dCol;
    int dRow;
};

// One start pass over the grid, row by row: what it looks for and what it starts.
struct StartPass {
    int lastRowFromBottom;  // 1: rows 1..H-1; 0: rows 1..H
    PassCells cells;        // the only cells of the grid `matches` can accept
    std::uint64_t codes;    // bit k: a cell of code k may match; `matches` asks for one of them first
    bool (*matches)(const World& world, int j, int i, int playerCol, int playerRow, const PlayerState& player);
    std::int32_t motion;
    std::int32_t (*picture)(std::int32_t code);
    std::int32_t patternCount;
    int destDCol;
    int destDRow;
};

bool emptyAt(const World& w, int c, int r) { return tileIs(w, c, r, tile::kEmpty); }
bool at(int pc, int pr, int c, int r) { return pc == c && pr == r; }

std::int32_t sameTile(std::int32_t code) { return code; }
std::int32_t ballPicture(std::int32_t) { return tile::kBall; }
std::int32_t ballLeftPicture(std::int32_t) { return tile::kBallRollingLeft; }
std::int32_t chargePicture(std::int32_t) { return tile::kCharge; }
std::int32_t rollRightPicture(std::int32_t code) { return code == tile::kBall ? tile::kBall : tile::kInfotron; }
std::int32_t rollLeftPicture(std::int32_t code) {
    return code == tile::kBall ? tile::kBallRollingLeft : tile::kInfotronRollingLeft;
}

bool fallMatch(const World& w, int j, int i, int pc, int pr, const PlayerState&) {
    const std::int32_t t = tileAt(w, j, i);
    return (t == tile::kBall || t == tile::kInfotron || t == tile::kFallingCharge) && emptyAt(w, j, i + 1) &&
           !at(pc, pr, j, i + 1) && !at(pc, pr, j, i);
}
bool edgeRightMatch(const World& w, int j, int i, int pc, int pr, const PlayerState& p) {
    return tileIs(w, j, i, tile::kBall) && emptyAt(w, j + 1, i) && emptyAt(w, j + 1, i + 1) && at(pc, pr, j - 1, i) &&
           p.pushRight;
}
bool edgeLeftMatch(const World& w, int j, int i, int pc, int pr, const PlayerState& p) {
    return tileIs(w, j, i, tile::kBall) && emptyAt(w, j - 1, i) && emptyAt(w, j - 1, i + 1) && at(pc, pr, j + 1, i) &&
           p.pushLeft;
}
bool isAnyCharge(std::int32_t t) { return t == tile::kCharge || t == tile::kFallingCharge; }
bool chargeRightMatch(const World& w, int j, int i, int pc, int pr, const PlayerState& p) {
    return isAnyCharge(tileAt(w, j, i)) && emptyAt(w, j + 1, i) && at(pc, pr, j - 1, i) && p.pushRight;
}
bool chargeLeftMatch(const World& w, int j, int i, int pc, int pr, const PlayerState& p) {
    return isAnyCharge(tileAt(w, j, i)) && emptyAt(w, j - 1, i) && at(pc, pr, j + 1, i) && p.pushLeft;
}
bool chargeUpMatch(const World& w, int j, int i, int pc, int pr, const PlayerState& p) {
    return tileIs(w, j, i, tile::kCharge) && emptyAt(w, j, i - 1) && at(pc, pr, j, i + 1) && p.pushUp;
}
bool chargeDownMatch(const World& w, int j, int i, int pc, int pr, const PlayerState& p) {
    return tileIs(w, j, i, tile::kCharge) && emptyAt(w, j, i + 1) && at(pc, pr, j, i - 1) && p.pushDown;
}
bool ballRightMatch(const World& w, int j, int i, int pc, int pr, const PlayerState& p) {
    return tileIs(w, j, i, tile::kBall) && emptyAt(w, j + 1, i) && at(pc, pr, j - 1, i) && p.pushRight;
}
bool ballLeftMatch(const World& w, int j, int i, int pc, int pr, const PlayerState& p) {
    return tileIs(w, j, i, tile::kBall) && emptyAt(w, j - 1, i) && at(pc, pr, j + 1, i) && p.pushLeft;
}
// Rolling off a ball or infotron to side s (+1 right, -1 left).
bool rollMatch(const World& w, int j, int i, int pc, int pr, int s) {
    return isBallOrInfotron(tileAt(w, j, i)) && isBallOrInfotron(tileAt(w, j, i + 1)) && emptyAt(w, j + s, i) &&
           emptyAt(w, j + s, i + 1) && !at(pc, pr, j + s, i + 1) && !at(pc, pr, j + s, i) && !at(pc, pr, j, i) &&
           !at(pc, pr, j, i + 1);
}
bool rollRightMatch(const World& w, int j, int i, int pc, int pr, const PlayerState&) { return rollMatch(w, j, i, pc, pr, 1); }
bool rollLeftMatch(const World& w, int j, int i, int pc, int pr, const PlayerState&) { return rollMatch(w, j, i, pc, pr, -1); }

constexpr std::uint64_t codeBit(std::int32_t code) { return std::uint64_t{1} << code; }
constexpr std::uint64_t kBallCodes = codeBit(tile::kBall);
constexpr std::uint64_t kRollingCodes = codeBit(tile::kBall) | codeBit(tile::kInfotron);
constexpr std::uint64_t kFallingCodes = kRollingCodes | codeBit(tile::kFallingCharge);
constexpr std::uint64_t kAnyChargeCodes = codeBit(tile::kCharge) | codeBit(tile::kFallingCharge);
constexpr std::uint64_t kChargeCodes = codeBit(tile::kCharge);

// Whether a cell of this code can match a pass with these codes: the cheap test that spares
// most cells of the grid the pass's full one.
constexpr bool mayMatch(std::uint64_t codes, std::int32_t code) {
    return code >= 0 && code < 64 && (codes & codeBit(code)) != 0;
}

constexpr PassCells inSet(CellSet set) { return {false, set, 0, 0}; }
constexpr PassCells beside(int dCol, int dRow) { return {true, CellSet::Falls, dCol, dRow}; }

// The eleven passes, in the order they run. A push reaches only the cell beside the player, and
// a fall or roll only the cells whose tiles allow it, which the cell index keeps.
constexpr StartPass kPasses[] = {
    {1, inSet(CellSet::Falls), kFallingCodes, fallMatch, kMotionDown, sameTile, 1, 0, 1},
    {1, beside(1, 0), kBallCodes, edgeRightMatch, kMotionArcRight, ballPicture, 9, 1, 1},
    {1, beside(-1, 0), kBallCodes, edgeLeftMatch, kMotionArcLeft, ballLeftPicture, 9, -1, 1},
    {0, beside(1, 0), kAnyChargeCodes, chargeRightMatch, kMotionRight, sameTile, 1, 1, 0},
    {0, beside(-1, 0), kAnyChargeCodes, chargeLeftMatch, kMotionLeft, sameTile, 1, -1, 0},
    {0, beside(0, -1), kChargeCodes, chargeUpMatch, kMotionUp, chargePicture, 1, 0, -1},
    {0, beside(0, 1), kChargeCodes, chargeDownMatch, kMotionDown, chargePicture, 1, 0, 1},
    {0, beside(1, 0), kBallCodes, ballRightMatch, kMotionRight, ballPicture, 9, 1, 0},
    {0, beside(-1, 0), kBallCodes, ballLeftMatch, kMotionLeft, ballLeftPicture, 9, -1, 0},
    {1, inSet(CellSet::RollsRight), kRollingCodes, rollRightMatch, kMotionArcRight, rollRightPicture, 9, 1, 1},
    {1, inSet(CellSet::RollsLeft), kRollingCodes, rollLeftMatch, kMotionArcLeft, rollLeftPicture, 9, -1, 1},
};

// Starts the move of the pass at cell (j, i) when the cell matches it.
void tryStart(PlayContext& ctx, const StartPass& pass, int j, int i, int pc, int pr) {
    World& world = ctx.world;
    if (!mayMatch(pass.codes, tileAt(world, j, i))) return;
    if (!pass.matches(world, j, i, pc, pr, ctx.player)) return;
    // A full list starts nothing; the object stays a tile and may start later.
    if (world.falling.full()) return;
    MovingObject m;
    m.picture = pass.picture(tileAt(world, j, i));
    m.motion = pass.motion;
    m.patternCount = pass.patternCount;
    m.destCol = j + pass.destDCol;
    m.destRow = i + pass.destDRow;
    m.srcCol = j;
    m.srcRow = i;
    m.x = 40.0 * j;
    m.y = 40.0 * i;
    m.targetX = 40.0 * m.destCol;
    m.targetY = 40.0 * m.destRow;
    m.phase = 0;
    if (m.motion == kMotionArcRight || m.motion == kMotionArcLeft) {
        m.angle = std::numbers::pi / 2;
        m.arcX = 40 * j;
        m.arcY = 40 * i;
    }
    m.soundPlayed = false;
    world.falling.append(m);
    setTile(world, j, i, tile::kReserved);
    setTile(world, m.destCol, m.destRow, tile::kReserved);
}

// Each pass visits its cells in the order of a walk over rows 1..lastRow and columns 1..W, and
// sees what the moves it started before have left in the grid. A start only ever writes
// `reserved`, which makes no cell ready to move: the cells a pass visits are those it would
// find walking over the whole grid.
void startMoves(PlayContext& ctx) {
    World& world = ctx.world;
    indexCells(world);
    const CellIndex& index = world.cellIndex;
    const int pc = ctx.player.col();
    const int pr = ctx.player.row();
    for (const StartPass& pass : kPasses) {
        const int lastRow = world.height() - pass.lastRowFromBottom;
        if (pass.cells.beside) {
            const int j = pc + pass.cells.dCol;
            const int i = pr + pass.cells.dRow;
            if (i >= 1 && i <= lastRow && j >= 1 && j <= world.width()) tryStart(ctx, pass, j, i, pc, pr);
            continue;
        }
        const int columns = index.columns();
        const int last = lastRow * columns + world.width();
        for (int at = index.next(pass.cells.set, columns + 1, last); at >= 0;
             at = index.next(pass.cells.set, at + 1, last)) {
            const int i = at / columns;
            const int j = at % columns;
            if (j >= 1 && j <= world.width()) tryStart(ctx, pass, j, i, pc, pr);
        }
    }
}

void crushEnemies(PlayContext& ctx, const MovingObject& m) {
    EnemyList& enemies = ctx.world.enemies;
    ctx.enemyCursor = 0;
    while (ctx.enemyCursor < enemies.count()) {
        ctx.enemyCursorRemoved = false;
        const Enemy e = enemies[ctx.enemyCursor];
        if (e.y - 65 < m.y && m.y <= e.y && e.col == m.destCol) {
            if (e.tile == tile::kCrawler) {
                blastAt(ctx, e.col, e.row);
            } else if (e.tile == tile::kSpark) {
                infotronBurstAt(ctx, e.col, e.row);
            }
        }
        if (!ctx.enemyCursorRemoved) ++ctx.enemyCursor;
    }
    ctx.enemyCursor = -1;
}

void moveObject(PlayContext& ctx, int index, int dt) {
    const double speed = ctx.settings.gameSpeed;
    MovingObject& m = ctx.world.falling[index];
    m.angle -= 0.006 * dt;
    const double v = speed * dt / 1500;
    double nx = m.x;
    double ny = m.y;
    switch (m.motion) {
    case kMotionDown: ny = m.y + v; break;
    case kMotionRight: nx = m.x + v; break;
    case kMotionLeft: nx = m.x - v; break;
    case kMotionUp: ny = m.y - v; break;
    case kMotionArcRight:
        nx = m.arcX + kArcRadius * std::cos(m.angle);
        ny = m.targetY - kArcRadius * std::sin(m.angle);
        break;
    case kMotionArcLeft:
        nx = m.arcX - kArcRadius * std::cos(m.angle);
        ny = m.targetY - kArcRadius * std::sin(m.angle);
        break;
    default: break;
    }
    if (m.picture == tile::kBall || m.picture == tile::kCharge) {
        m.phase += speed * dt / 14000;
    } else {
        m.phase += speed * dt / 20000;
    }
    switch (m.motion) {
    case kMotionArcRight: m.x = nx < m.targetX && m.angle >= 0 ? nx : m.targetX; break;
    case kMotionArcLeft: m.x = nx > m.targetX && m.angle >= 0 ? nx : m.targetX; break;
    case kMotionRight: m.x = nx < m.targetX ? nx : m.targetX; break;
    case kMotionLeft: m.x = nx > m.targetX ? nx : m.targetX; break;
    case kMotionUp: m.y = ny > m.targetY ? ny : m.targetY; break;
    default: break;
    }
    if (m.motion == kMotionDown || m.motion == kMotionArcRight || m.motion == kMotionArcLeft)
        m.y = ny < m.targetY ? ny : m.targetY;

    const PlayerState& p = ctx.player;
    if (m.picture != tile::kCharge && m.picture != tile::kFallingCharge && ctx.settings.playerMortal &&
        p.playerY - 65 < m.y && m.y <= p.playerY && p.playerX - 21 <= m.x && m.x <= p.playerX - 19 &&
        static_cast<int>(m.targetX) / 40 == p.playerX / 40) {
        blastUnlessImmune(ctx, m.destCol, m.destRow + 1);
    }
    // The blast above cannot touch the list of moving objects, so `m` is still this entry.
    if (isBallPicture(m.picture) && !isEmptyOrReserved(tileAt(ctx.world, m.destCol, m.destRow + 1)) &&
        m.targetY - 5 < m.y && m.y < m.targetY && !m.soundPlayed) {
        ctx.sound("picabomba");
        m.soundPlayed = true;
    }
    crushEnemies(ctx, m);
}

std::int32_t arrivedTile(std::int32_t picture) {
    switch (picture) {
    case tile::kInfotronRollingLeft: return tile::kInfotron;
    case tile::kBallRollingLeft: return tile::kBall;
    default: return picture;
    }
}

void landObjects(PlayContext& ctx) {
    World& world = ctx.world;
    auto& list = world.falling;
    for (int i = 0; i < list.count;) {
        const MovingObject m = list[i];
        if (m.x != m.targetX || m.y != m.targetY) {
            ++i;
            continue;
        }
        setTile(world, m.srcCol, m.srcRow, tile::kEmpty);
        setTile(world, m.destCol, m.destRow, arrivedTile(m.picture));
        if (TileCell* dest = cellAt(world, m.destCol, m.destRow)) dest->pattern = 0;
        const bool fellOrRolled = m.motion < 3;
        const std::int32_t below = tileAt(world, m.destCol, m.destRow + 1);
        if (fellOrRolled && isAnyCharge(below)) blastAt(ctx, m.destCol, m.destRow + 1);
        if (tileIs(world, m.destCol, m.destRow, tile::kFallingCharge) && m.motion == kMotionDown &&
            !isEmptyOrReserved(tileAt(world, m.destCol, m.destRow + 1))) {
            blastAt(ctx, m.destCol, m.destRow);
        }
        if (isBallPicture(m.picture) && fellOrRolled && !isEmptyOrReserved(tileAt(world, m.destCol, m.destRow + 1)) &&
            !m.soundPlayed) {
            ctx.sound("picabomba");
        }
        list.removeAt(i);
    }
}

}  // namespace

void updateMovingObjects(PlayContext& ctx, int dt) {
    startMoves(ctx);
    const int n = ctx.world.falling.count;
    for (int i = 0; i < n; ++i) moveObject(ctx, i, dt);
    landObjects(ctx);
}

}  // namespace qm
