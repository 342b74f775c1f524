// The icons the desktop shows for the game and the level editor, drawn at every size of the
// icon theme.
#pragma once

#include <string>

#include "artgen/package_builder.h"

namespace qm::artgen {

// The sizes of the hicolor icon theme the icons are made at, in pixels.
inline constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Murphy, quill on his head, over a board of tiles.
Canvas drawGameIcon(int size);
// A quill over a small level of tiles.
Canvas drawEditorIcon(int size);

// Writes game-N.png and editor-N.png into the folder for every N of kIconSizes.
bool writeAppIcons(const std::string& folder, std::string& error);

}  // namespace qm::artgen
