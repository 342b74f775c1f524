// Moving enemies: crawlers that turn on the spot and sparks that turn at once, both following walls.
#include "game/world/enemies.h"

#include "game/world/blasts.h"
#include "game/world/grid_access.h"

namespace qm {

namespace {

// A step as a change of column and row; rows grow downwards.
struct Offset {
    int dc;
    int dr;
};

// The cell one step in each direction (index by Direction).
constexpr Offset kStep[5] = {{0, 0}, {0, -1}, {-1, 0}, {0, 1}, {1, 0}};
// Turning left or right from each heading.
constexpr std::int32_t kLeftOf[5] = {kNoDirection, kLeft, kDown, kRight, kUp};
constexpr std::int32_t kRightOf[5] = {kNoDirection, kRight, kUp, kLeft, kDown};
// The facing frame a crawler turns to for each direction.
constexpr std::int32_t kFacingFrame[5] = {-1, 0, 2, 4, 6};

bool emptyAt(const World& w, int c, int r) { return tileIs(w, c, r, tile::kEmpty); }

// The enemy sets off in direction d towards the neighbouring cell.
void startMove(Enemy& e, std::int32_t d) {
    // State 0 means standing; any other value is the heading of the move under way, one 40-pixel
    // cell away.
    e.state = d;
    switch (d) {
    case kUp: e.targetY = e.y - 40; break;
    case kDown: e.targetY = e.y + 40; break;
    case kLeft: e.targetX = e.x - 40; break;
    case kRight: e.targetX = e.x + 40; break;
    default: break;
    }
}

// A turn from heading h to side `to` (kLeftOf or kRightOf of h): the side cell must be empty,
// and the cell diagonally behind on that side and the cell ahead must not both be empty.
bool tryTurn(const World& w, Enemy& e, std::int32_t& turnSign, std::int32_t h, std::int32_t to, std::int32_t sign) {
    const int c = e.col;
    const int r = e.row;
    const Offset side = kStep[to];
    const Offset ahead = kStep[h];
    const int sideC = c + side.dc, sideR = r + side.dr;
    const int behindC = sideC - ahead.dc, behindR = sideR - ahead.dr;
    if (!emptyAt(w, sideC, sideR)) return false;
    // When both are empty the turn is refused, so a turn needs a non-empty cell diagonally behind
    // it or straight ahead.
    if (emptyAt(w, behindC, behindR) && emptyAt(w, c + ahead.dc, r + ahead.dr)) return false;
    startMove(e, to);
    // +1 for a left turn, -1 for a right one; a crawler rotates its frames that way until they
    // face the new heading.
    turnSign = sign;
    return true;
}

void chooseMove(PlayContext& ctx, Enemy& e, std::int32_t& turnSign, int dt) {
    const World& w = ctx.world;
    if (turnSign == 0) {
        // Only the pass whose h is the heading acts, and a started move makes state non-zero, so
        // at most one try starts anything; a fresh random bit picks the side tried first.
        for (std::int32_t h = kUp; h <= kRight; ++h) {
            const bool leftFirst = !ctx.random.bit();
            auto applies = [&] { return e.state == 0 && e.heading == h; };
            auto left = [&] { if (applies()) tryTurn(w, e, turnSign, h, kLeftOf[h], 1); };
            auto right = [&] { if (applies()) tryTurn(w, e, turnSign, h, kRightOf[h], -1); };
            if (leftFirst) {
                left();
                right();
            } else {
                right();
                left();
            }
            if (applies() && emptyAt(w, e.col + kStep[h].dc, e.row + kStep[h].dr)) {
                startMove(e, h);
                turnSign = 0;
            }
        }
    }
    // A standing crawler rotates forward and leaves towards the first empty cell whose facing
    // frame it has reached; gameSpeed 100 and dt 20 add 0.1 to rotation, so a frame lasts ten
    // updates.
    if (e.state == 0 && e.kind == kKindCrawler) {
        turnSign = 0;
        e.rotation += ctx.settings.gameSpeed * dt * 0.00005;
        if (e.rotation > e.frameCount) e.rotation -= e.frameCount;
        e.frame = static_cast<std::int32_t>(e.rotation);
        for (std::int32_t d = kUp; d <= kRight; ++d) {
            if (e.frame == kFacingFrame[d] && emptyAt(w, e.col + kStep[d].dc, e.row + kStep[d].dr)) {
                startMove(e, d);
                break;
            }
        }
    }
    // A standing spark takes the first empty neighbour: up, left, down, then right.
    if (e.state == 0 && e.kind == kKindSpark) {
        for (std::int32_t d = kUp; d <= kRight; ++d) {
            if (emptyAt(w, e.col + kStep[d].dc, e.row + kStep[d].dr)) {
                startMove(e, d);
                break;
            }
        }
    }
    // The starting cell is reserved and remembered in fromCol and fromRow so that arrival can
    // empty it.
    if (e.state != 0) {
        e.fromCol = e.col;
        e.fromRow = e.row;
        setTile(ctx.world, e.col, e.row, tile::kReserved);
    }
}

void advance(PlayContext& ctx, Enemy& e, std::int32_t turnSign, int dt) {
    World& w = ctx.world;
    // A crawler still turning does not move; only its cell is worked out again and the player
    // checked.
    if (turnSign == 0) {
        e.heading = e.state;
        // gameSpeed 100 and dt 20 give 2 pixels, so a cell takes 20 updates; passing the target
        // snaps the position onto it.
        const double d = ctx.settings.gameSpeed * dt * 0.001;
        bool arrived = false;
        switch (e.state) {
        case kUp: e.y -= d; arrived = e.y < e.targetY; break;
        case kLeft: e.x -= d; arrived = e.x < e.targetX; break;
        case kDown: e.y += d; arrived = e.y > e.targetY; break;
        case kRight: e.x += d; arrived = e.x > e.targetX; break;
        default: break;
        }
        if (arrived) {
            const bool horizontal = e.state == kLeft || e.state == kRight;
            if (horizontal) {
                e.x = e.targetX;
            } else {
                e.y = e.targetY;
            }
            e.state = 0;
            setTile(w, e.fromCol, e.fromRow, tile::kEmpty);
            if (horizontal) {
                setTile(w, static_cast<int>(e.targetX) / 40, e.row, tile::kReserved);
            } else {
                setTile(w, e.col, static_cast<int>(e.targetY) / 40, tile::kReserved);
            }
        }
    }
    // Truncating: leaving x 400 (column 10) leftwards it is in column 9 after one step, while
    // rightwards it stays in column 10 until x reaches 440.
    e.col = static_cast<int>(e.x) / 40;
    e.row = static_cast<int>(e.y) / 40;
    if (e.col == ctx.player.col() && e.row == ctx.player.row() && ctx.settings.playerMortal)
        blastUnlessImmune(ctx, e.col, e.row);
}

}  // namespace

void updateEnemies(PlayContext& ctx, int dt) {
    EnemyList& enemies = ctx.world.enemies;
    // removeEnemy, called by blasts during the walk, shifts this cursor; when it flags the current
    // enemy removed, the next one has slid into slot i and the cursor stays. Afterwards -1 tells
    // removeEnemy no walk is running.
    ctx.enemyCursor = 0;
    while (ctx.enemyCursor < enemies.count()) {
        ctx.enemyCursorRemoved = false;
        const int i = ctx.enemyCursor;
        Enemy& e = enemies[i];
        std::int32_t& turnSign = enemies.turnSign[static_cast<std::size_t>(i)];
        if (turnSign != 0) {
            if (e.kind == kKindCrawler) {
                e.rotation += turnSign * ctx.settings.gameSpeed * dt * 0.00005;
                if (e.rotation > e.frameCount) e.rotation -= e.frameCount;
                if (e.rotation < 0) e.rotation += e.frameCount;
                e.frame = static_cast<std::int32_t>(e.rotation);
                if (e.state >= kUp && e.state <= kRight && e.frame == kFacingFrame[e.state]) turnSign = 0;
            } else if (e.kind == kKindSpark) {
                turnSign = 0;
            }
        }
        // A standing enemy only chooses its move now; the move advances from the next update.
        if (e.state == 0) {
            chooseMove(ctx, e, turnSign, dt);
        } else {
            advance(ctx, e, turnSign, dt);  // may blast this enemy and others out of the list
        }
        if (!ctx.enemyCursorRemoved) ++ctx.enemyCursor;
    }
    ctx.enemyCursor = -1;
}

}  // namespace qm
