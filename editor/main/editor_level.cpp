// One level as the editor holds it: a new level's values and the conversion to and from the file's record.
#include "editor/main/editor_level.h"

#include <algorithm>

#include "levelsfile/tile_catalogue.h"

namespace qm {

void EditorLevel::allocate() {
    if (grid.empty()) grid.assign(std::size_t(kEditorGridSide) * kEditorGridSide, LevelCell{0, 0, 0, 0});
}

void EditorLevel::makeNew() {
    // The whole grid is circuit, so that a level made larger later shows circuit in its new cells.
    allocate();
    std::fill(grid.begin(), grid.end(), LevelCell{tile::kCircuitA, 0, kLayerNormal, 0});
    readRecord(makeNewLevel());
}

LevelRecord EditorLevel::toRecord() const {
    LevelRecord record;
    record.tileSetFile = tileSetFile;
    record.levelName = levelName;
    record.startX = startX;
    record.startY = startY;
    record.spareWord = spareWord;
    record.width = std::clamp(width, 1, kEditorGridSide);
    record.height = std::clamp(height, 1, kEditorGridSide);
    record.infotronsNeeded = infotronsNeeded;
    if (!hasGrid()) {
        record.cells.assign(std::size_t(record.width) * std::size_t(record.height), LevelCell{0, 0, 0, 0});
        return record;
    }
    record.cells.reserve(std::size_t(record.width) * std::size_t(record.height));
    for (int r = 1; r <= record.height; ++r) {
        const auto row = grid.begin() + std::ptrdiff_t(index(r, 1));
        record.cells.insert(record.cells.end(), row, row + record.width);
    }
    return record;
}

void EditorLevel::readRecord(const LevelRecord& record) {
    tileSetFile = record.tileSetFile;
    levelName = record.levelName;
    startX = record.startX;
    startY = record.startY;
    spareWord = record.spareWord;
    width = record.width;
    height = record.height;
    allocate();
    for (int r = 1; r <= height; ++r)
        for (int c = 1; c <= width; ++c) cell(r, c) = record.cellAt(r - 1, c - 1);
    infotronsNeeded = record.infotronsNeeded;
}

}  // namespace qm
