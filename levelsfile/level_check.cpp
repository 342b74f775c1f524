// The level check: the start, the exit, the infotrons, the enemies and the tiles of a level against the rules of the game.
#include "levelsfile/level_check.h"

#include <algorithm>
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
    if (level.startX < 0 || level.startY < 0 || startColumn < 1 || startColumn > width || startRow < 1 ||
        startRow > height || !cellsInUse) {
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
