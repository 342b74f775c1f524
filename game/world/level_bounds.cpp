// Sound bounds on a level in play: the most infotrons the player can still hold, whether the cell below an exit can still be reached, and the judgement that the level is lost.
#include "game/world/level_bounds.h"

#include <array>
#include <cstdint>

#include "game/world/grid_access.h"
#include "levelsfile/tile_catalogue.h"

namespace qm {

namespace {

constexpr int kSide = kTileGridSide;
constexpr int kCells = kSide * kSide;
constexpr int kBurstCells = 9;  // a spark's burst: its 3 x 3 cells

int cellIndex(int col, int row) { return row * kSide + col; }
int colOf(int index) { return index % kSide; }
int rowOf(int index) { return index / kSide; }

// A set of grid cells as bits.
struct CellSet {
    std::array<std::uint64_t, (kCells + 63) / 64> words{};

    bool has(int i) const { return (words[std::size_t(i) / 64] >> (unsigned(i) % 64)) & 1U; }
    void add(int i) { words[std::size_t(i) / 64] |= std::uint64_t{1} << (unsigned(i) % 64); }
    void remove(int i) { words[std::size_t(i) / 64] &= ~(std::uint64_t{1} << (unsigned(i) % 64)); }
};

// Cells waiting to be looked at; a cell is never in one stack twice at once, so kCells places
// suffice.
struct CellStack {
    std::array<std::uint16_t, kCells> cells;
    int count = 0;

    void push(int i) { cells[std::size_t(count++)] = static_cast<std::uint16_t>(i); }
    bool empty() const { return count == 0; }
    int pop() { return cells[std::size_t(--count)]; }
};

constexpr bool isExplosive(std::int32_t code) {
    return code == tile::kBomb || code == tile::kCharge || code == tile::kFallingCharge;
}

// Codes the player walks into, eats, collects or pushes, and codes that turn into empty or move
// away by themselves: each is, or may become, a cell the player stands in.
constexpr bool mayBeEntered(std::int32_t code) {
    return code == tile::kEmpty || (code >= tile::kInfotron && code <= tile::kBomb) ||
           code == tile::kSnappedCircuit || code == tile::kSnappedInfotron || code == tile::kBall ||
           code == tile::kCharge || code == tile::kFallingCharge ||
           (code >= tile::kBounceRight && code <= tile::kBounceLeft) || code == tile::kTimedTrap ||
           (code >= tile::kFirstVanishingCircuit && code <= tile::kLastVanishingCircuit);
}

// Codes that only a blast (or a spark's burst) can clear: every code below the spark's but the
// border, the ball and what may be entered anyway. A `reserved` cell that nothing in motion
// holds is one of them.
constexpr bool clearedOnlyByBlast(std::int32_t code) {
    const bool border = code >= tile::kBorderTopLeft && code <= tile::kBorderBottomRight;
    return code < tile::kSpark && !border && code != tile::kBall && !mayBeEntered(code);
}

// What a code is to the fill, looked up by code: the two tests above for the codes a grid holds.
enum CodeClass : std::uint8_t { kClassEntered = 1, kClassBlastOnly = 2 };
constexpr int kClassTableSize = 128;
constexpr std::array<std::uint8_t, kClassTableSize> kCodeClasses = [] {
    std::array<std::uint8_t, kClassTableSize> table{};
    for (int code = 0; code < kClassTableSize; ++code)
        table[std::size_t(code)] = static_cast<std::uint8_t>((mayBeEntered(code) ? kClassEntered : 0) |
                                                             (clearedOnlyByBlast(code) ? kClassBlastOnly : 0));
    return table;
}();

std::uint8_t classOf(std::int32_t code) {
    if (code >= 0 && code < kClassTableSize) return kCodeClasses[std::size_t(code)];
    return static_cast<std::uint8_t>((mayBeEntered(code) ? kClassEntered : 0) |
                                     (clearedOnlyByBlast(code) ? kClassBlastOnly : 0));
}

// The way a bounce pad throws the player standing on it.
bool throwOf(std::int32_t code, int& dc, int& dr) {
    dc = dr = 0;
    switch (code) {
    case tile::kBounceRight: dc = 1; return true;
    case tile::kBounceLeft: dc = -1; return true;
    case tile::kBounceUp: dr = -1; return true;
    case tile::kBounceDown: dr = 1; return true;
    default: return false;
    }
}

constexpr int kMaxBlowers = 256;

// A blower: where its drift takes hold of the player, and every cell the player may then be
// carried to. The drift ignores what lies in its way and, over a long frame, runs on to the
// playable edge; a step or a throw under way meanwhile may add up to two rows either way.
struct BlowerReach {
    int zoneFirstCol, zoneLastCol, zoneFirstRow, zoneLastRow;
    int boxFirstCol, boxLastCol, boxFirstRow, boxLastRow;
    bool triggered = false;
};

// The flood fill of exitStillReachable: growing sets of cells that feed each other until none
// grows.
//   reach:   cells the player may stand in;
//   roam:    cells a charge or an enemy may come to (each may blast or burst where it is);
//   fall:    cells a ball or an infotron may come to (each may crush the player below it);
//   blasted: cells a blast or a burst may reach;
//   centres: cells a blast may be centred on, which it empties whatever they hold.
class ReachFill {
public:
    ReachFill(const World& world, const PlayerState& player)
        : world_(world), player_(player) {}

    bool exitReachable();

private:
    // Cell i of the fill's own numbering, row after row of kSide cells; outside the level's grid
    // a border, as every rule reads it.
    std::int32_t tileOf(int i) const { return tileAt(world_, colOf(i), rowOf(i)); }
    bool playable(int col, int row) const { return world_.playable(col, row); }
    bool playable(int i) const { return playable_.has(i); }

    // A cell the player may enter and things may move into: its code says so, something in
    // motion holds it, the player reaches it, or a blast clears it (opened).
    bool open(int i) const { return open_.has(i); }

    void scanLevel();
    void markHeldCells();
    void seedPlayer();
    void seedRoamersAndFallers();

    void addReach(int i);
    void addRoam(int i);
    void addFall(int i);
    void opened(int i);
    void blastAround(int i);
    void blastCentredOn(int i);
    bool anyNeighbourIn(const CellSet& set, int i) const;
    bool fallsInto(int i) const;
    bool selfBlastsAt(int i) const;
    void reconsider(int i);
    void placeSelfBlasts(int i);
    void drain();

    void visitReach(int i);
    void visitRoam(int i);
    void visitFall(int i);
    void visitBlasted(int i);

    const World& world_;
    const PlayerState& player_;

    CellSet reach_, roam_, fall_, blasted_, centres_;
    CellSet playable_;  // columns 1..W, rows 1..H
    CellSet open_;      // see open()
    CellSet held_;     // `reserved` cells that something in motion or a laid bomb holds
    CellSet pending_;  // reached cells whose blasts on the player are to be looked at again
    CellSet targets_;  // cells directly below an exit
    CellSet zones_;    // cells where some blower's drift takes hold
    CellStack reachQueue_, roamQueue_, fallQueue_, blastQueue_, selfBlastQueue_;
    std::array<BlowerReach, kMaxBlowers> blowers_;
    int blowerCount_ = 0;
    bool tooManyBlowers_ = false;
    int exitCount_ = 0;
    bool targetReached_ = false;
    bool bombs_ = false;       // a bomb in hand or lying about: the player may lay one where it is
    bool spareLife_ = false;   // a blast that meets the player need not end the level
    bool enemies_ = false;
    bool sparks_ = false;      // a crushed spark bursts into infotrons, which fall in turn
};

void ReachFill::scanLevel() {
    const World& w = world_;
    bombs_ = w.bombsCarried > 0;
    int lives = w.livesLeft;
    enemies_ = w.enemies.count() > 0;
    for (int k = 0; k < w.enemies.count(); ++k) sparks_ = sparks_ || w.enemies[k].tile == tile::kSpark;
    for (int row = 1; row <= w.height(); ++row) {
        for (int col = 1; col <= w.width(); ++col) {
            playable_.add(cellIndex(col, row));
            const std::int32_t code = w.cells.at(row, col).tile;
            if (classOf(code) & kClassEntered) open_.add(cellIndex(col, row));
            if (code == tile::kExit) {
                ++exitCount_;
                if (row + 1 <= w.height()) targets_.add(cellIndex(col, row + 1));
            }
            if (code == tile::kBomb) bombs_ = true;
            if (code == tile::kExtraLife) ++lives;
            if (code == tile::kBlowerRight || code == tile::kBlowerLeft) {
                if (blowerCount_ == kMaxBlowers) {
                    tooManyBlowers_ = true;
                    continue;
                }
                BlowerReach& b = blowers_[std::size_t(blowerCount_++)];
                b.zoneFirstRow = row;
                b.zoneLastRow = row + 2;
                b.boxFirstRow = row - 2;
                b.boxLastRow = row + 4;
                if (code == tile::kBlowerRight) {
                    b.zoneFirstCol = col + 1;
                    b.zoneLastCol = col + 4;
                    b.boxFirstCol = col + 1;
                    b.boxLastCol = w.width();
                } else {
                    b.zoneFirstCol = col - 3;
                    b.zoneLastCol = col - 1;
                    b.boxFirstCol = 1;
                    b.boxLastCol = col - 1;
                }
                for (int r = b.zoneFirstRow; r <= b.zoneLastRow; ++r)
                    for (int c = b.zoneFirstCol; c <= b.zoneLastCol; ++c)
                        if (playable(c, r)) zones_.add(cellIndex(c, r));
            }
        }
    }
    spareLife_ = lives >= 2;
}

void ReachFill::markHeldCells() {
    const World& w = world_;
    auto hold = [&](int col, int row) {
        if (!playable(col, row)) return;
        held_.add(cellIndex(col, row));
        open_.add(cellIndex(col, row));
    };
    for (const MovingObject& m : w.falling) {
        hold(m.srcCol, m.srcRow);
        hold(m.destCol, m.destRow);
    }
    for (int k = 0; k < w.enemies.count(); ++k) {
        const Enemy& e = w.enemies[k];
        hold(e.col, e.row);
        if (e.state != 0) {
            hold(e.fromCol, e.fromRow);
            hold(static_cast<int>(e.targetX) / 40, static_cast<int>(e.targetY) / 40);
        }
    }
    for (const DroppedBomb& b : w.droppedBombs) hold(b.col, b.row);
}

void ReachFill::seedPlayer() {
    const PlayerState& p = player_;
    const int col = p.col(), row = p.row();
    if (playable(col, row)) addReach(cellIndex(col, row));
    // A step under way ends in its target cell, whatever lies there now.
    int endCol = col, endRow = row;
    switch (p.moveState) {
    case kWalkUp: case kWalkDown: case kPushUp: case kPushDown:
        endRow = static_cast<int>(p.targetY) / 40;
        break;
    case kWalkLeft: case kWalkRight: case kPushLeft: case kPushRight:
        endCol = static_cast<int>(p.targetX) / 40;
        break;
    default: break;
    }
    if (playable(endCol, endRow)) addReach(cellIndex(endCol, endRow));
}

void ReachFill::seedRoamersAndFallers() {
    const World& w = world_;
    auto roam = [&](int col, int row) {
        if (playable(col, row)) addRoam(cellIndex(col, row));
    };
    auto fall = [&](int col, int row) {
        if (playable(col, row)) addFall(cellIndex(col, row));
    };
    for (int k = 0; k < w.enemies.count(); ++k) roam(w.enemies[k].col, w.enemies[k].row);
    for (const MovingObject& m : w.falling) {
        if (m.picture == tile::kCharge || m.picture == tile::kFallingCharge) {
            roam(m.srcCol, m.srcRow);
            roam(m.destCol, m.destRow);
        } else {
            fall(m.srcCol, m.srcRow);
            fall(m.destCol, m.destRow);
        }
    }
    for (int row = 1; row <= w.height(); ++row)
        for (int col = 1; col <= w.width(); ++col) {
            const std::int32_t code = w.cells.at(row, col).tile;
            if (code == tile::kCharge || code == tile::kFallingCharge) roam(col, row);
            if (code == tile::kBall || code == tile::kInfotron) fall(col, row);
        }
    for (const DroppedBomb& b : w.droppedBombs)
        if (playable(b.col, b.row)) blastCentredOn(cellIndex(b.col, b.row));
}

bool ReachFill::anyNeighbourIn(const CellSet& set, int i) const {
    return set.has(i - 1) || set.has(i + 1) || set.has(i - kSide) || set.has(i + kSide);
}

void ReachFill::addReach(int i) {
    if (reach_.has(i)) return;
    reach_.add(i);
    reachQueue_.push(i);
    if (targets_.has(i)) targetReached_ = true;
    opened(i);
}

void ReachFill::addRoam(int i) {
    if (roam_.has(i)) return;
    roam_.add(i);
    roamQueue_.push(i);
    reconsider(i);
}

void ReachFill::addFall(int i) {
    if (fall_.has(i)) return;
    fall_.add(i);
    fallQueue_.push(i);
    // Balls may now fall into the cells beside and below it: the player's cells from two above
    // those down to two below them may take a blast.
    for (int r = -2; r <= 2; ++r)
        for (int c = -1; c <= 1; ++c) reconsider(i + r * kSide + c);
}

// A ball or an infotron comes to a cell from above it, from beside it (pushed) or over a
// corner from above and beside it: it never rises.
bool ReachFill::fallsInto(int i) const {
    if (!playable(i)) return false;
    return fall_.has(i - 1) || fall_.has(i + 1) || fall_.has(i - kSide) || fall_.has(i - kSide - 1) ||
           fall_.has(i - kSide + 1);
}

// Cell i may now be entered: whatever moves through its neighbours may come to it.
void ReachFill::opened(int i) {
    open_.add(i);
    // The cell may now be a falling ball's destination below a player up to two cells above it.
    reconsider(i);
    reconsider(i - kSide);
    reconsider(i - 2 * kSide);
    if (!reach_.has(i) && anyNeighbourIn(reach_, i)) addReach(i);
    if (!roam_.has(i) && anyNeighbourIn(roam_, i)) addRoam(i);
    if (!fall_.has(i) && fallsInto(i)) addFall(i);
}

void ReachFill::blastAround(int i) {
    for (int j : {i - kSide - 1, i - kSide, i - kSide + 1, i - 1, i, i + 1, i + kSide - 1, i + kSide, i + kSide + 1}) {
        if (!playable(j) || blasted_.has(j)) continue;
        blasted_.add(j);
        blastQueue_.push(j);
    }
}

// A blast empties its centre cell, whatever it holds, before its 3 x 3 cells.
void ReachFill::blastCentredOn(int i) {
    if (centres_.has(i)) return;
    centres_.add(i);
    blastAround(i);
    opened(i);
}

void ReachFill::visitReach(int i) {
    const int col = colOf(i), row = rowOf(i);
    // A bomb laid where the player stands.
    if (bombs_) blastCentredOn(i);
    constexpr int kDc[4] = {0, 0, -1, 1};
    constexpr int kDr[4] = {-1, 1, 0, 0};
    constexpr std::int32_t kPortFor[4] = {tile::kPortUp, tile::kPortDown, tile::kPortLeft, tile::kPortRight};
    for (int d = 0; d < 4; ++d) {
        const int c = col + kDc[d], r = row + kDr[d];
        if (!playable(c, r)) continue;
        const int j = cellIndex(c, r);
        if (open(j)) addReach(j);
        // A port lets the player across its way onto whatever lies beyond it. On its way the
        // player is in the port's cell, where a bomb laid in the step may clear it.
        if (tileOf(j) == kPortFor[d] && playable(c + kDc[d], r + kDr[d])) {
            addReach(cellIndex(c + kDc[d], r + kDr[d]));
            if (bombs_) blastCentredOn(j);
        }
    }
    // A bounce pad throws the player two cells, over and onto anything; a throw that would leave
    // the playable cells ends at the last one.
    int dc = 0, dr = 0;
    if (throwOf(tileOf(i), dc, dr) && playable(col + dc, row + dr)) {
        addReach(cellIndex(col + dc, row + dr));
        if (playable(col + 2 * dc, row + 2 * dr)) addReach(cellIndex(col + 2 * dc, row + 2 * dr));
    }
    if (zones_.has(i)) {
        for (int k = 0; k < blowerCount_; ++k) {
            BlowerReach& b = blowers_[std::size_t(k)];
            if (b.triggered || col < b.zoneFirstCol || col > b.zoneLastCol || row < b.zoneFirstRow || row > b.zoneLastRow)
                continue;
            b.triggered = true;
            for (int r = b.boxFirstRow; r <= b.boxLastRow; ++r)
                for (int c = b.boxFirstCol; c <= b.boxLastCol; ++c)
                    if (playable(c, r)) addReach(cellIndex(c, r));
        }
    }
}

void ReachFill::visitRoam(int i) {
    blastAround(i);
    // A spark's burst leaves infotrons around it, and they fall.
    if (sparks_) {
        for (int j : {i - kSide - 1, i - kSide, i - kSide + 1, i - 1, i, i + 1, i + kSide - 1, i + kSide, i + kSide + 1})
            if (playable(j) && tileOf(j) < tile::kSpark && !isBorderTile(tileOf(j))) addFall(j);
    }
    for (int j : {i - kSide, i + kSide, i - 1, i + 1})
        if (playable(j) && open(j)) addRoam(j);
}

void ReachFill::visitFall(int i) {
    for (int j : {i - 1, i + 1, i + kSide, i + kSide - 1, i + kSide + 1})
        if (playable(j) && open(j)) addFall(j);
}

void ReachFill::visitBlasted(int i) {
    const std::int32_t code = tileOf(i);
    // Whatever explosive a blast meets blows up in turn.
    if (isExplosive(code)) blastCentredOn(i);
    if ((classOf(code) & kClassBlastOnly) && !held_.has(i)) opened(i);
}

// Whether, with a life to spare, the player in cell i can have a blast centred on it: an enemy
// walking into it, a timed trap under it, or a ball or infotron falling onto it.
bool ReachFill::selfBlastsAt(int i) const {
    if (enemies_ && roam_.has(i)) return true;
    if (tileOf(i) == tile::kTimedTrap) return true;
    return fallsInto(i - kSide);
}

// Queues a reached cell for placeSelfBlasts after something around it has changed.
void ReachFill::reconsider(int i) {
    if (!spareLife_ || i < 0 || i >= kCells || !reach_.has(i) || pending_.has(i)) return;
    pending_.add(i);
    selfBlastQueue_.push(i);
}

// The blasts a player with a life to spare can take in reached cell i. A falling ball or
// infotron blasts the cell below its destination when the player is in that column up to 65
// pixels below its top edge: the player's own cell, or, while it steps into the destination or
// the cell above it, up to three cells lower.
void ReachFill::placeSelfBlasts(int i) {
    pending_.remove(i);
    if (selfBlastsAt(i)) blastCentredOn(i);
    // The destination d, from the player's cell down two cells, with the blast below it.
    for (int d = i, k = 0; k < 3 && playable(d) && open(d); ++k, d += kSide)
        if (fallsInto(d) && playable(d + kSide)) blastCentredOn(d + kSide);
}

bool ReachFill::exitReachable() {
    scanLevel();
    if (exitCount_ == 0 || tooManyBlowers_) return true;
    markHeldCells();
    // The player's own way first: most states reach an exit without any blast, and the fill
    // ends there. The order only changes how soon the answer comes, not the answer.
    seedPlayer();
    drain();
    if (targetReached_) return true;
    seedRoamersAndFallers();
    drain();
    return targetReached_;
}

// Works through the waiting cells, the player's first, until none is left or an exit is reached.
void ReachFill::drain() {
    while (!targetReached_) {
        if (!reachQueue_.empty()) {
            visitReach(reachQueue_.pop());
        } else if (!blastQueue_.empty()) {
            visitBlasted(blastQueue_.pop());
        } else if (!roamQueue_.empty()) {
            visitRoam(roamQueue_.pop());
        } else if (!fallQueue_.empty()) {
            visitFall(fallQueue_.pop());
        } else if (!selfBlastQueue_.empty()) {
            // Last: a cell waits here while the sets around it still grow, and is looked at once.
            placeSelfBlasts(selfBlastQueue_.pop());
        } else {
            return;
        }
    }
}

}  // namespace

int infotronsStillObtainable(const World& world) {
    int count = world.infotronsCollected;
    for (int row = 1; row <= world.height(); ++row)
        for (int col = 1; col <= world.width(); ++col)
            if (world.cells.at(row, col).tile == tile::kInfotron) ++count;
    for (const MovingObject& m : world.falling)
        if (m.picture == tile::kInfotron || m.picture == tile::kInfotronRollingLeft) ++count;
    for (int k = 0; k < world.enemies.count(); ++k)
        if (world.enemies[k].tile == tile::kSpark) count += kBurstCells;
    return count;
}

bool exitStillReachable(const World& world, const PlayerState& player) {
    ReachFill fill(world, player);
    return fill.exitReachable();
}

LevelLoss levelLoss(const World& world, const PlayerState& player) {
    if (world.endings.levelWon) return LevelLoss::None;
    if (infotronsStillObtainable(world) < world.infotronsNeeded) return LevelLoss::TooFewInfotrons;
    if (!exitStillReachable(world, player)) return LevelLoss::ExitUnreachable;
    return LevelLoss::None;
}

std::optional<std::string> levelLostReason(const World& world, const PlayerState& player) {
    switch (levelLoss(world, player)) {
    case LevelLoss::None: return std::nullopt;
    case LevelLoss::TooFewInfotrons:
        return "needs " + std::to_string(world.infotronsNeeded) +
               (world.infotronsNeeded == 1 ? " infotron" : " infotrons") + ", at most " +
               std::to_string(infotronsStillObtainable(world)) + " can still be had";
    case LevelLoss::ExitUnreachable: return std::string("the cell below the exit can no longer be reached");
    }
    return std::nullopt;
}

}  // namespace qm
