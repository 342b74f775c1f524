// Turns what a world step reported into service calls: sounds played and messages shown.
#include "game/shell/world_events_out.h"

#include "game/game.h"
#include "game/shell/messages.h"
#include "game/shell/sound_cues.h"

namespace qm {

void applyWorldEvents(Game& game, const WorldEvents& events) {
    for (const std::string& sound : events.sounds) playSound(game, sound);
    for (MessageId message : events.messages) showMessage(game, message);
}

}  // namespace qm
