// The names the programs show for tile codes, made from the tile catalogue.
#include "levelsfile/tile_names.h"

#include <algorithm>

#include "levelsfile/tile_catalogue.h"

namespace qm {

std::string tileDescription(std::int32_t code) {
    const TileInfo* info = tileInfo(code);
    if (!info) return "code " + std::to_string(code);
    std::string name(info->name);
    std::replace(name.begin(), name.end(), '_', ' ');
    return name + " (" + std::to_string(code) + ")";
}

}  // namespace qm
