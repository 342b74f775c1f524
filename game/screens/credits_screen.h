// Screen 7, the credits: who made the game, scrolling up inside a frame.
#pragma once

namespace qm {

struct Game;

struct CreditsState {
    double creditsY = 480.0;  // y of the credits picture; it stops at -1200

    bool operator==(const CreditsState&) const = default;
};

void creditsProc(Game& game, int lag);
void creditsReset(Game& game);

}  // namespace qm
