// Contact sheets of a levels file: every level's start as the game draws it, one sheet per chapter.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace qm {

class FontEngine;

// A chapter: a run of consecutive levels that share a tile set (named alike but for letter case).
struct Chapter {
    int first = 0;  // level numbers, 1 for the first level of the file
    int last = 0;
    std::string tileSet;

    bool operator==(const Chapter&) const = default;
};

// The chapters of levels whose tile sets are `tileSets` (the first is level 1's), in order.
std::vector<Chapter> chaptersOf(const std::vector<std::string>& tileSets);

// One level on a sheet: its picture and the caption under it.
struct LevelShot {
    std::string caption;
    Surface picture{0, 0};
};

// A sheet: the title, then the shots in rows of `columns`, each with its caption under it.
std::unique_ptr<Surface> renderLevelSheet(const std::string& title, const std::vector<LevelShot>& shots, int columns,
                                          FontEngine* fonts);

// Everything `contactsheet levels` needs to know.
struct LevelSheetsRequest {
    std::string levelsFile;
    std::string outFolder;
    std::string dataDir;  // the data packages
    int columns = 5;
};

// Draws the start of every level of the levels file (as `quillmoor-sim` does with --screenshot
// and the default seed), captioned with its number, name, size and par (from partimes.txt beside
// the levels file, when there is one), and writes one sheet per chapter into the out folder:
// "chapter-N-TILESET.png". The names of the sheets written go to `written`. False with `error`
// when the levels file cannot be read or a sheet cannot be written; a level that cannot start
// is drawn as its message and named in `problems`, and the other sheets are still made.
bool writeLevelSheets(const LevelSheetsRequest& request, std::vector<std::string>& written,
                      std::vector<std::string>& problems, std::string& error);

}  // namespace qm
