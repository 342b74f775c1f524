// The level check: the start, the exit, the infotrons, the enemies and the tiles of a level against the rules of the game.
#include "levelsfile/level_check.h"

#include <algorithm>
#include <deque>
#include <map>
#include <utility>

#include "common/file_io.h"
#include "levelsfile/tile_catalogue.h"
#include "levelsfile/tile_names.h"

namespace qm {

namespace {

constexpr int kCellSize = 40;

std::string cellText(int column, int row) {
    return "Column " + std::to_string(column) + ", row " + std::to_string(row);
}

// The player can start in what it can walk into: infotron, extra life, dust, empty, circuit, bomb.
bool startsOn(std::int32_t code) {
    return code >= tile::kInfotron && code <= tile::kBomb;
}

// Why the game cannot draw a cell, or "" when it can.
std::string drawingProblem(const LevelCell& cell, const TileSetDrawing& tileSet) {
    if (cell.tile == tile::kBackdrop) return "is the backdrop's code, which no cell is drawn with";
    if (cell.tile < 0 || std::size_t(cell.tile) >= tileSet.patterns.size() ||
        tileSet.patterns[std::size_t(cell.tile)] <= 0)
        return "has no picture in the tile set";
    // Enemies leave the grid when the level starts and are drawn on their own.
    if (isEnemyTile(cell.tile)) return "";
    const TileInfo* info = tileInfo(cell.tile);
    const int lastFrame = info && info->animFrames > 0 ? info->animFrames - 1 : 0;
    const int patterns = tileSet.patterns[std::size_t(cell.tile)];
    if (cell.pattern < 0 || std::int64_t(cell.pattern) + lastFrame >= patterns)
        return "has pattern " + std::to_string(cell.pattern) + ", and its picture holds " + std::to_string(patterns) +
               (lastFrame > 0 ? " patterns for " + std::to_string(lastFrame + 1) + " frames of animation"
                              : " patterns");
    return "";
}

// Codes the player walks, eats or collects into, or that move, fall, vanish or leave the grid
// (objects, enemies) and so may open the cell, or that it crosses (ports, pads, timed traps).
bool mayOpen(std::int32_t code) {
    using namespace tile;
    return (code >= kSnappedCircuit && code <= kBallRollingLeft) || (code >= kInfotron && code <= kBounceLeft) ||
           code == kCrawler || code == kSpark || (code >= kPortRight && code <= kPortUp) || code == kTimedTrap ||
           code >= kFirstVanishingCircuit;
}

// Codes a blast leaves: the border, balls, and every code from the spark's up.
bool withstandsBlast(std::int32_t code) {
    using namespace tile;
    return code >= kSpark || (code >= kBorderTopLeft && code <= kBorderBottomRight) || code == kBall;
}

bool isExplosive(std::int32_t code) {
    using namespace tile;
    return code == kBomb || code == kCharge || code == kFallingCharge;
}

bool isPort(std::int32_t code) {
    using namespace tile;
    return code >= kPortRight && code <= kPortUp;
}

bool isPad(std::int32_t code) {
    using namespace tile;
    return code >= kBounceRight && code <= kBounceLeft;
}

// The cells of a level the player might reach from its start by any means the level offers.
// Errs on the side of reaching: every object that can move, be eaten or fall counts as a way
// through; ports and bounce pads carry the player over the cell beyond them; blowers anywhere
// drift it along whole rows; and cells a blast clears count as open when the level can blast
// there: anywhere when it holds a charge or an enemy (which move about), around the cells the
// player reaches when it holds a bomb or a timed trap (which blow up where the player lays or
// treads on them) or a ball or infotron and an extra life (the player crushed on purpose), with
// the chains of explosives they set off. Grown to a fixed point.
class Reach {
public:
    explicit Reach(const LevelRecord& level)
        : level_(level), w_(level.width), h_(level.height), open_(cells()), reached_(cells()), blasted_(cells()) {
        using namespace tile;
        bool fallers = false;
        bool extraLife = false;
        for (const LevelCell& cell : level.cells) {
            const std::int32_t code = cell.tile;
            // Charges roll and are pushed, enemies roam: they may blow up anywhere.
            anywhereBlast_ = anywhereBlast_ || code == kCharge || code == kFallingCharge || code == kCrawler ||
                             code == kSpark;
            nearBlast_ = nearBlast_ || code == kBomb || code == kTimedTrap;
            blowers_ = blowers_ || code == kBlowerLeft || code == kBlowerRight;
            fallers = fallers || code == kBall || code == kInfotron;
            extraLife = extraLife || code == kExtraLife;
        }
        // A player with a life to spare may let a ball or an infotron fall on it: the blast that
        // costs the life clears the cells around it.
        nearBlast_ = nearBlast_ || (fallers && extraLife);
        for (int i = 0; i < cells(); ++i) {
            const std::int32_t code = level.cells[std::size_t(i)].tile;
            open_[std::size_t(i)] = mayOpen(code) || (anywhereBlast_ && !withstandsBlast(code));
        }
    }

    std::vector<bool> run() {
        const int column = level_.startX / 40, row = level_.startY / 40;
        reachFrom(index(column, row));
        bool grown = true;
        while (grown) {
            grown = false;
            for (int i = 0; i < cells(); ++i) {
                if (!reached_[std::size_t(i)]) continue;
                const int c = i % w_ + 1, r = i / w_ + 1;
                if (nearBlast_)
                    for (int dr = -1; dr <= 1; ++dr)
                        for (int dc = -1; dc <= 1; ++dc) grown = blast(c + dc, r + dr) || grown;
                if (blowers_)
                    for (int other = 1; other <= w_; ++other) grown = reachFrom(index(other, r)) || grown;
            }
        }
        return reached_;
    }

private:
    int cells() const { return w_ * h_; }
    bool inside(int c, int r) const { return c >= 1 && c <= w_ && r >= 1 && r <= h_; }
    int index(int c, int r) const { return (r - 1) * w_ + (c - 1); }
    std::int32_t code(int c, int r) const { return level_.cells[std::size_t(index(c, r))].tile; }

    // A blast reaching (c, r): the cell opens unless it withstands, and an explosive there blows
    // up in turn. True when a cell opened next to a reached one, so the reach grows.
    bool blast(int c, int r) {
        if (!inside(c, r) || blasted_[std::size_t(index(c, r))]) return false;
        blasted_[std::size_t(index(c, r))] = true;
        bool grown = false;
        if (!withstandsBlast(code(c, r)) && !open_[std::size_t(index(c, r))]) {
            open_[std::size_t(index(c, r))] = true;
            if (nextToReached(c, r)) grown = reachFrom(index(c, r));
        }
        if (isExplosive(code(c, r)))
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) grown = blast(c + dc, r + dr) || grown;
        return grown;
    }

    bool nextToReached(int c, int r) const {
        for (auto [dc, dr] : kSteps)
            if (inside(c + dc, r + dr) && reached_[std::size_t(index(c + dc, r + dr))]) return true;
        return false;
    }

    // Marks cell `start` reached and everything the player can go on to from it. True when anything
    // new was reached.
    bool reachFrom(int start) {
        if (reached_[std::size_t(start)]) return false;
        std::deque<int> queue{start};
        reached_[std::size_t(start)] = true;
        auto add = [&](int c, int r) {
            if (!inside(c, r) || reached_[std::size_t(index(c, r))]) return;
            reached_[std::size_t(index(c, r))] = true;
            queue.push_back(index(c, r));
        };
        while (!queue.empty()) {
            const int i = queue.front();
            queue.pop_front();
            const int c = i % w_ + 1, r = i / w_ + 1;
            for (auto [dc, dr] : kSteps) {
                const int nc = c + dc, nr = r + dr;
                if (!inside(nc, nr)) continue;
                if (open_[std::size_t(index(nc, nr))]) {
                    add(nc, nr);
                    // A port carries the player over it into the cell beyond, whatever that holds.
                    if (isPort(code(nc, nr))) add(nc + dc, nr + dr);
                }
                // A pad throws the player two cells on, over whatever lies between.
                if (isPad(code(c, r))) add(c + 2 * dc, r + 2 * dr);
            }
        }
        return true;
    }

    static constexpr std::pair<int, int> kSteps[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

    const LevelRecord& level_;
    int w_, h_;
    std::vector<bool> open_;     // the player may enter it, now or once something moves or blows up
    std::vector<bool> reached_;  // the player may stand in it
    std::vector<bool> blasted_;  // a blast has been counted there
    bool anywhereBlast_ = false;
    bool nearBlast_ = false;
    bool blowers_ = false;
};

}  // namespace

bool levelFitsGame(const LevelRecord& level, std::string& error) {
    if (level.width < 1 || level.width > kMaxLevelSide || level.height < 1 || level.height > kMaxLevelSide) {
        error = "the level is " + std::to_string(level.width) + " x " + std::to_string(level.height) +
                " cells; a level is 1 to 100 cells wide and high";
        return false;
    }
    if (level.cells.size() != static_cast<std::size_t>(level.width) * static_cast<std::size_t>(level.height)) {
        error = "the level's cells do not match its size";
        return false;
    }
    const int col = level.startX / kCellSize;
    const int row = level.startY / kCellSize;
    if (level.startX < 0 || level.startY < 0 || col < 1 || col > level.width || row < 1 || row > level.height) {
        error = "the player's start (" + std::to_string(level.startX) + ", " + std::to_string(level.startY) +
                ") lies outside the level";
        return false;
    }
    int enemies = 0;
    for (const LevelCell& cell : level.cells) enemies += isEnemyTile(cell.tile);
    if (enemies > kMaxLevelEnemies) {
        error = "the level holds " + std::to_string(enemies) + " enemies; at most " +
                std::to_string(kMaxLevelEnemies) + " fit";
        return false;
    }
    return true;
}

std::vector<LevelWarning> checkLevel(const LevelRecord& level, const TileSetDrawing& tileSet) {
    std::vector<LevelWarning> out;
    const int width = level.width, height = level.height;
    const bool cellsInUse = width >= 1 && height >= 1 &&
                            level.cells.size() == std::size_t(width) * std::size_t(height);
    auto at = [&](int column, int row) -> const LevelCell& { return level.cellAt(row - 1, column - 1); };

    if (!tileSet.found)
        out.push_back({LevelProblem::TileSetNotFound, 0, 0,
                       "The tile set \"" + escapeForMessage(level.tileSetFile) + "\" cannot be used: " + tileSet.problem});

    // The game puts the player in the cell whose pixels hold the start.
    const int startColumn = level.startX / kCellSize, startRow = level.startY / kCellSize;
    const bool startInside = !(level.startX < 0 || level.startY < 0 || startColumn < 1 || startColumn > width ||
                               startRow < 1 || startRow > height || !cellsInUse);
    if (!startInside) {
        out.push_back({LevelProblem::NoStart, startColumn, startRow,
                       cellText(startColumn, startRow) + ": the player's start lies outside the level of " +
                           std::to_string(width) + " x " + std::to_string(height) + " cells."});
    } else if (const std::int32_t code = at(startColumn, startRow).tile; !startsOn(code)) {
        out.push_back({LevelProblem::StartBlocked, startColumn, startRow,
                       cellText(startColumn, startRow) + ": the player starts on " + tileDescription(code) +
                           ", a wall or object it cannot stand in."});
    }
    if (!cellsInUse) return out;

    int infotrons = 0, sparks = 0, enemies = 0;
    bool exit = false;
    std::pair<int, int> tooMany{0, 0};  // the first enemy over the limit
    // Each undrawable code (and pattern problem) once: the first cell, how many cells.
    struct Undrawable {
        int column, row, cells;
        std::string why;
    };
    std::map<std::pair<std::int32_t, std::string>, Undrawable> undrawable;
    for (int r = 1; r <= height; ++r) {
        for (int c = 1; c <= width; ++c) {
            const LevelCell& cell = at(c, r);
            infotrons += cell.tile == tile::kInfotron;
            sparks += cell.tile == tile::kSpark;
            exit = exit || cell.tile == tile::kExit;
            if (isEnemyTile(cell.tile) && ++enemies == kMaxLevelEnemies + 1) tooMany = {c, r};
            if (!tileSet.found) continue;
            std::string why = drawingProblem(cell, tileSet);
            if (why.empty()) continue;
            auto [it, added] = undrawable.try_emplace({cell.tile, why}, Undrawable{c, r, 0, why});
            ++it->second.cells;
        }
    }

    if (!exit) out.push_back({LevelProblem::NoExit, 0, 0, "The level has no exit."});
    // The player leaves standing in the cell below an exit.
    std::vector<bool> reach;
    for (int r = 1; r <= height; ++r) {
        for (int c = 1; c <= width; ++c) {
            if (at(c, r).tile != tile::kExit) continue;
            if (r == height) {
                out.push_back({LevelProblem::ExitUnusable, c, r,
                               cellText(c, r) + ": the exit lies in the bottom row, so the cell below it, where the "
                                                "player must stand, is the border: it can never be used."});
                continue;
            }
            // A start the player cannot stand in is warned about already.
            if (!startInside || !startsOn(at(startColumn, startRow).tile)) continue;
            if (reach.empty()) reach = Reach(level).run();
            if (!reach[std::size_t(r * width + (c - 1))])
                out.push_back({LevelProblem::ExitUnusable, c, r,
                               cellText(c, r) + ": the cell below the exit, where the player must stand, cannot be "
                                                "reached from the start by walking, eating, pushing or blasting: "
                                                "the exit can never be used."});
        }
    }
    if (level.infotronsNeeded != 0) {
        const int needed = std::min(level.infotronsNeeded, kMaxInfotronsNeeded);
        const long long most = infotrons + static_cast<long long>(kInfotronsPerSpark) * sparks;
        if (most < needed)
            out.push_back({LevelProblem::TooFewInfotrons, 0, 0,
                           "The level needs " + std::to_string(needed) + " infotrons and holds " +
                               std::to_string(infotrons) +
                               (sparks > 0 ? ", with at most " + std::to_string(kInfotronsPerSpark * sparks) +
                                                 " more from the bursts of " + std::to_string(sparks) +
                                                 (sparks == 1 ? " spark" : " sparks")
                                           : std::string()) +
                               "."});
    }
    if (enemies > kMaxLevelEnemies)
        out.push_back({LevelProblem::TooManyEnemies, tooMany.first, tooMany.second,
                       cellText(tooMany.first, tooMany.second) + ": the level holds " + std::to_string(enemies) +
                           " enemies, and the game takes at most " + std::to_string(kMaxLevelEnemies) +
                           "; this is the first one too many."});

    std::vector<Undrawable> found;
    for (const auto& [key, u] : undrawable) found.push_back(u);
    std::sort(found.begin(), found.end(),
              [](const Undrawable& a, const Undrawable& b) { return std::pair(a.row, a.column) < std::pair(b.row, b.column); });
    for (const Undrawable& u : found) {
        const std::int32_t code = at(u.column, u.row).tile;
        std::string text = cellText(u.column, u.row) + ": " + tileDescription(code) + " " + u.why;
        if (u.cells > 1) text += " (" + std::to_string(u.cells) + " cells like it)";
        out.push_back({LevelProblem::UndrawableTile, u.column, u.row, text + "."});
    }
    return out;
}

}  // namespace qm
