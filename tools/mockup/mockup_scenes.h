// The play screen and the editor's canvas as the mock-up tool draws them, and what every scene is.
#pragma once

#include <string>
#include <vector>

#include "levelsfile/levels_model.h"
#include "platform/data_package.h"
#include "platform/font_engine.h"
#include "platform/surface.h"

namespace qm::mockup {

// Everything the screens draw from, loaded from the programs' data folder.
struct MockupData {
    DataPackage menu;        // "meniu.dxg"
    DataPackage editor;      // "editor.dxg"
    DataPackage tiles;       // "computer.dxg"
    DataPackage characters;  // "quillmoor.dxg"
    FontEngine fonts;
    std::vector<std::string> levelNames;  // of "quillmoor.lev", may be empty
    LevelRecord level;                    // the level shown in play and in the editor
};

struct Scene {
    std::string name;  // file name without ".png"
    Surface surface;
};

// Draws the play screen and the editor's canvas (with and without its edge pointers), placing
// the pictures as those screens do. Pictures the packages lack are reported in `missing` and skipped.
std::vector<Scene> drawScenes(MockupData& data, std::vector<std::string>& missing);

// A small level made in code, for when no levels file is at hand.
LevelRecord sampleLevel();

}  // namespace qm::mockup
