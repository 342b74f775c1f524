// A level's properties without its grid: what the levels dialog sets and what an undo of it brings back.
#pragma once

#include <cstdint>
#include <string>

#include "editor/main/editor_level.h"

namespace qm {

struct LevelProperties {
    std::string tileSetFile;
    std::string levelName;
    std::int32_t startX = 0;
    std::int32_t startY = 0;
    std::int32_t spareWord = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t infotronsNeeded = 0;

    static LevelProperties of(const EditorLevel& level) {
        return {level.tileSetFile, level.levelName, level.startX,          level.startY,
                level.spareWord,   level.width,     level.height,          level.infotronsNeeded};
    }
    void applyTo(EditorLevel& level) const {
        level.tileSetFile = tileSetFile;
        level.levelName = levelName;
        level.startX = startX;
        level.startY = startY;
        level.spareWord = spareWord;
        level.width = width;
        level.height = height;
        level.infotronsNeeded = infotronsNeeded;
    }

    friend bool operator==(const LevelProperties&, const LevelProperties&) = default;
};

}  // namespace qm
