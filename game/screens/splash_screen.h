// Screen 0, the splash screen: the opening picture and its jingle, once per run.
#pragma once

namespace qm {

struct Game;

struct SplashState {
    double splashMs = 0;
    bool splashSoundPlayed = false;

    bool operator==(const SplashState&) const = default;
};

void splashEnter(Game& game);
void splashProc(Game& game, int lag);

}  // namespace qm
