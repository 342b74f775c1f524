// Turns what a world step reported into service calls: sounds played and messages shown.
#include "game/shell/world_events_out.h"

#include "game/game.h"
#include "game/shell/messages.h"
#include "game/shell/sound_cues.h"

namespace qm {

namespace {

// Tip flags are kept by message number.
bool shown(const Game& game, MessageId id) { return game.state.messages.tipShown[static_cast<std::size_t>(messageNumber(id))]; }

void applyTip(Game& game, TipCue tip) {
    switch (tip) {
    case TipCue::InfotronDestroyed: infotronDestroyedTip(game); break;
    case TipCue::ExitBlocked: exitTip(game); break;
    case TipCue::NoWayOut:
        if (!shown(game, MessageId::NoWayOutTip)) showMessage(game, MessageId::NoWayOutTip);
        break;
    // The way-out tip follows the no-way-out tip: it is shown only when that one has been shown
    // and it has not.
    case TipCue::WayOut:
        if (shown(game, MessageId::NoWayOutTip) && !shown(game, MessageId::WayOutTip)) showMessage(game, MessageId::WayOutTip);
        break;
    }
}

}  // namespace

// The frame's sounds play first, then its tips, each in the order the world step reported them.
void applyWorldEvents(Game& game, const WorldEvents& events) {
    for (const std::string& sound : events.sounds) playSound(game, sound);
    for (TipCue tip : events.tips) applyTip(game, tip);
}

}  // namespace qm
