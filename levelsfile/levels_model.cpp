// The level the editor creates for "Add level".
#include "levelsfile/levels_model.h"

#include "levelsfile/tile_catalogue.h"

namespace qm {

LevelRecord makeNewLevel() {
    LevelRecord level;
    level.tileSetFile = "computer.dxg";
    level.levelName = "Untitled";
    level.startX = 100;
    level.startY = 100;
    level.spareWord = 0;
    level.width = 40;
    level.height = 40;
    level.cells.assign(40 * 40, LevelCell{tile::kCircuitA, 0, kLayerNormal, 0});
    level.infotronsNeeded = 0;
    return level;
}

}  // namespace qm
