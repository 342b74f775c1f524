// What a world step reports: the sounds to play, the messages to show and how the level ended.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/shell/message_ids.h"
#include "game/world/world.h"

namespace qm {

struct WorldEvents {
    std::vector<std::string> sounds;     // names in the sound list, in the order they happened
    std::vector<MessageId> messages;
    std::optional<LevelOutcome> ended;   // the level is over this frame

    bool operator==(const WorldEvents&) const = default;
};

}  // namespace qm
