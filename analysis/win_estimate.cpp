// How far a play state seems from a win, in walking steps: the order in which the search looks at states (a guess, never a proof).
#include "analysis/win_estimate.h"

#include <algorithm>
#include <limits>

#include "levelsfile/tile_catalogue.h"

namespace qm {

namespace {

constexpr int kBlocked = -1;
constexpr std::uint16_t kUnreached = std::numeric_limits<std::uint16_t>::max();
constexpr double kFarAway = 60;       // a target that cannot be reached by walking as things stand
constexpr int kMaxTableCells = 2500;  // a table of distances for levels up to 50 x 50

// A blast empties every code below the sparks but the border and the ball.
bool blastable(std::int32_t code) {
    return code < tile::kSpark && code > tile::kBorderBottomRight && code != tile::kBall;
}

// What passing a cell costs, in steps; kBlocked when the player cannot pass it by walking (or,
// where explosives are about, by blowing it open).
int passCost(std::int32_t code, bool explosives) {
    if (code >= tile::kInfotron && code <= tile::kBomb) return 1;  // infotron .. empty .. circuits .. bomb
    if (code == tile::kReserved) return 2;                          // something moving through
    if (code == tile::kBall || code == tile::kCharge || code == tile::kFallingCharge) return 4;
    if (code >= tile::kPortRight && code <= tile::kPortUp) return 1;
    if (code >= tile::kBounceRight && code <= tile::kBounceLeft) return 2;
    if (code == tile::kTimedTrap || code >= tile::kFirstVanishingCircuit) return 2;
    if (explosives && blastable(code)) return 4;
    return kBlocked;
}

// Walking distances from one cell to every playable cell of the world, by cell index; a
// Dijkstra over costs 1 to 4 in buckets.
void distancesFrom(const World& w, int col, int row, bool explosives, std::vector<std::uint16_t>& out) {
    const int width = w.width();
    const int height = w.height();
    out.assign(static_cast<std::size_t>(width * height), kUnreached);
    if (!w.playable(col, row)) return;
    std::vector<std::vector<int>> buckets(5);
    buckets[0].push_back((row - 1) * width + (col - 1));
    std::size_t pending = 1;
    for (int d = 0; pending > 0; ++d) {
        std::vector<int>& here = buckets[static_cast<std::size_t>(d % 5)];
        std::vector<int> now;
        now.swap(here);
        pending -= now.size();
        for (int cell : now) {
            if (out[static_cast<std::size_t>(cell)] != kUnreached) continue;
            out[static_cast<std::size_t>(cell)] = static_cast<std::uint16_t>(std::min(d, kUnreached - 1));
            const int c = cell % width + 1;
            const int r = cell / width + 1;
            const int around[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
            for (const auto& step : around) {
                const int nc = c + step[0];
                const int nr = r + step[1];
                if (!w.playable(nc, nr)) continue;
                const int next = (nr - 1) * width + (nc - 1);
                if (out[static_cast<std::size_t>(next)] != kUnreached) continue;
                const int cost = passCost(w.cells.at(nr, nc).tile, explosives);
                if (cost == kBlocked) continue;
                buckets[static_cast<std::size_t>((d + cost) % 5)].push_back(next);
                ++pending;
            }
        }
    }
}

// Bombs to lay or collect, or charges to set off: walls that a blast empties may open.
bool explosivesAbout(const World& w) {
    if (w.bombsCarried > 0 || w.droppedBombs.count > 0) return true;
    for (int r = 1; r <= w.height(); ++r) {
        for (int c = 1; c <= w.width(); ++c) {
            const std::int32_t code = w.cells.at(r, c).tile;
            if (code == tile::kBomb || code == tile::kCharge || code == tile::kFallingCharge) return true;
        }
    }
    return false;
}

bool belowExit(const World& w, int col, int row) {
    return w.playable(col, row - 1) && w.cells.at(row - 1, col).tile == tile::kExit;
}

}  // namespace

WinEstimator::WinEstimator(const SearchState& start)
    : width_(start.world.width()), height_(start.world.height()), explosives_(explosivesAbout(start.world)) {
    const int cells = width_ * height_;
    table_ = cells > 0 && cells <= kMaxTableCells;
    if (!table_) return;
    distance_.resize(static_cast<std::size_t>(cells) * static_cast<std::size_t>(cells));
    std::vector<std::uint16_t> from;
    for (int r = 1; r <= height_; ++r) {
        for (int c = 1; c <= width_; ++c) {
            distancesFrom(start.world, c, r, explosives_, from);
            std::copy(from.begin(), from.end(), distance_.begin() + static_cast<std::ptrdiff_t>(indexOf(c, r)) * cells);
        }
    }
}

std::uint16_t WinEstimator::distanceBetween(int from, int to) const {
    return distance_[static_cast<std::size_t>(from) * static_cast<std::size_t>(width_ * height_) +
                     static_cast<std::size_t>(to)];
}

double WinEstimator::estimate(const SearchState& s) const {
    const World& w = s.world;
    const int needed = std::max(0, w.infotronsNeeded - w.infotronsCollected);
    std::vector<std::uint16_t> now;
    distancesFrom(w, s.player.col(), s.player.row(), explosives_, now);
    auto cost = [](std::uint16_t d) { return d == kUnreached ? kFarAway : static_cast<double>(d); };

    std::vector<int> infotrons;
    std::vector<int> exits;
    for (int r = 1; r <= height_; ++r) {
        for (int c = 1; c <= width_; ++c) {
            if (w.cells.at(r, c).tile == tile::kInfotron) infotrons.push_back(indexOf(c, r));
            if (belowExit(w, c, r)) exits.push_back(indexOf(c, r));
        }
    }
    // Infotrons on their way down count where they land.
    for (const MovingObject& m : w.falling)
        if ((m.picture == tile::kInfotron || m.picture == tile::kInfotronRollingLeft) && w.playable(m.destCol, m.destRow))
            infotrons.push_back(indexOf(m.destCol, m.destRow));

    double total = 0;
    int at = -1;  // the cell the tour has reached; -1 the player's
    for (int taken = 0; taken < needed; ++taken) {
        if (infotrons.empty()) return total + kFarAway * (needed - taken + 1);
        std::size_t best = 0;
        double bestCost = 0;
        for (std::size_t i = 0; i < infotrons.size(); ++i) {
            const double d = at < 0 || !table_ ? cost(now[static_cast<std::size_t>(infotrons[i])])
                                               : cost(distanceBetween(at, infotrons[i]));
            if (i == 0 || d < bestCost) {
                best = i;
                bestCost = d;
            }
        }
        total += bestCost;
        at = infotrons[best];
        infotrons.erase(infotrons.begin() + static_cast<std::ptrdiff_t>(best));
        // Without the table the rest of the tour is a typical distance per infotron.
        if (!table_ && taken + 1 < needed) return total + 4.0 * (needed - taken - 1) + kFarAway / 4;
    }
    double toExit = kFarAway;
    for (int e : exits) {
        const double d = at < 0 || !table_ ? cost(now[static_cast<std::size_t>(e)]) : cost(distanceBetween(at, e));
        toExit = std::min(toExit, d);
    }
    return total + toExit;
}

}  // namespace qm
