// The player character's state as a plain value: its step, the hit and the idle animation.
#pragma once

namespace qm {

struct PlayerState {
    int moveState = 0;
    bool playerHit = false;
    bool playerDead = false;
    bool fidgeting = false;

    bool operator==(const PlayerState&) const = default;
};

}  // namespace qm
