// What a world step reports: the sounds to play, the tips it calls for and how the level ended; the shell picks the messages.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/world/world.h"

namespace qm {

// Tips whose choice depends on which tips the player has already seen; the shell decides.
enum class TipCue {
    InfotronDestroyed,  // the first of tips 2, 4 and 7 not shown yet
    ExitBlocked,        // tip 3, unless shown
    NoWayOut,           // tip 5, unless shown
    WayOut,             // tip 6, when 5 has been shown and 6 has not
};

struct WorldEvents {
    std::vector<std::string> sounds;     // names in the sound list, in the order they happened
    std::vector<TipCue> tips;            // in the order they happened
    std::optional<LevelOutcome> ended;   // the level is over this frame

    bool operator==(const WorldEvents&) const = default;
};

}  // namespace qm
