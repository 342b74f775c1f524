// Screen 7, the credits: who made the game.
#pragma once

namespace qm {

struct Game;

struct CreditsState {
    double creditsY = 480.0;

    bool operator==(const CreditsState&) const = default;
};

void creditsProc(Game& game, int lag);
void creditsReset(Game& game);

}  // namespace qm
