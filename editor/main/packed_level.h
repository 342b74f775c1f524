// A whole level kept aside by the undo history (a deleted or an added level), its grid in runs of equal cells.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "editor/main/editor_level.h"
#include "editor/main/level_properties.h"

namespace qm {

// A level's grid is mostly long stretches of one cell (a new level is a single one), so runs keep
// it small; the cells beyond the level's width and height are kept too, so the level comes back
// exactly as it was.
class PackedLevel {
public:
    static PackedLevel of(const EditorLevel& level);
    // The level as it was packed, grid included (none for a slot that never had one).
    EditorLevel unpack() const;

    std::size_t memoryBytes() const;

private:
    struct Run {
        LevelCell cell;
        std::uint32_t count = 0;
    };
    LevelProperties properties_;
    std::vector<Run> runs_;
};

}  // namespace qm
