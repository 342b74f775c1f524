// The level check: what would keep a level from being played or won, found before the game finds it. Shared by the editor and the tools.
#pragma once

#include <string>
#include <vector>

#include "levelsfile/levels_model.h"

namespace qm {

// What the check needs to know of the tile set a level names, looked up where the game looks.
struct TileSetDrawing {
    bool found = false;
    std::string problem;        // why it was not found or not read, when it was not
    std::vector<int> patterns;  // by tile code: how many patterns its picture holds; none: no picture
};

enum class LevelProblem {
    TileSetNotFound,
    NoStart,          // the player's start lies outside the level
    StartBlocked,     // the start cell holds a wall or an object
    NoExit,
    ExitUnusable,     // the cell below an exit is the border, or the player can never reach it
    TooFewInfotrons,  // fewer than needed, counting what sparks can burst into
    TooManyEnemies,   // more than the game takes
    UndrawableTile,   // a code or pattern the tile set has no picture for
};

struct LevelWarning {
    LevelProblem problem;
    // The cell the warning is about, counted from 1 as in the levels dialog (the player's start
    // may lie outside the level); 0, 0 when it is about no cell.
    int column = 0;
    int row = 0;
    std::string text;

    bool namesCell() const { return column != 0 || row != 0; }
};

// The most enemies a level may hold, and the most infotrons the game asks for.
inline constexpr int kMaxLevelEnemies = 100;
inline constexpr int kMaxInfotronsNeeded = 99;
// A spark crushed anywhere bursts into at most nine infotrons: its cell and the eight around it.
inline constexpr int kInfotronsPerSpark = 9;

// Whether the game can play the level at all: a size of 1..100 by 1..100 with its cells, the
// player's start inside the level and at most kMaxLevelEnemies enemies. False with the reason in
// `error`, in the game's words. The game refuses such a level before play (and a level played
// from the command line before its window opens); the editor asks the same before it starts the
// game on a level.
bool levelFitsGame(const LevelRecord& level, std::string& error);

// The warnings for a level, in this order: its tile set not found; its start outside the level
// or on a cell the player cannot walk into; no exit; each exit that can never be used (in the
// bottom row, or the cell below it out of the player's reach by any means the level offers,
// reckoned generously, so a level that can be won never gets this warning); fewer infotrons than it needs, even with
// every spark burst; more enemies than the game takes; then each tile code (or pattern) the
// game cannot draw with the tile set, once per code with the first cell that holds it. Without
// a tile set found the drawing is not checked. The texts name the cells.
std::vector<LevelWarning> checkLevel(const LevelRecord& level, const TileSetDrawing& tileSet);

}  // namespace qm
