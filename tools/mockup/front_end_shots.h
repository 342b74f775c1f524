// The game's front-end screens drawn by their own code: a game without a window runs each screen frame by frame.
#pragma once

#include <string>
#include <vector>

#include "mockup/mockup_scenes.h"

namespace qm::mockup {

// Splash, title menu, main menu, character choice, information pages, credits, the outcome of a
// won level and the ending, each at the moments worth seeing, through the screens' own frame
// procedures with scripted input.
// Names the screens looked up and the packages lack are added to `missing`.
std::vector<Scene> frontEndScenes(const MockupData& data, const std::string& fontPath, std::vector<std::string>& missing);

}  // namespace qm::mockup
