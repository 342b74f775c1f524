// The level check in the editor: the store's levels checked against their tile sets as the game finds them, and the report shown to the builder.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "editor/main/editor_state.h"
#include "levelsfile/level_check.h"

namespace qm {

// The tile sets the check has looked up, by the name a level gives, so a file of many levels
// reads each tile set once. Tile sets are looked up in the program's folder, which is the game's
// data folder too.
class TileSetLookup {
public:
    const TileSetDrawing& drawing(const std::string& programFolder, const std::string& name);

private:
    std::map<std::string, TileSetDrawing> found_;
};

// One warning of the report, with the level it is about.
struct CheckedWarning {
    int level = 0;
    LevelWarning warning;
};

// What the check window shows: a heading, then one line per warning (a click on one shows its
// cell).
struct LevelCheckReport {
    std::string heading;
    std::vector<std::string> lines;
};

// The warnings of levels first..last of the store.
std::vector<CheckedWarning> checkStoreLevels(EditorState& state, TileSetLookup& lookup, int first, int last);

}  // namespace qm
