// Screen 12, the ending screen shown when the last level of the file is started.
#pragma once

namespace qm {

struct Game;

struct EndingState {
    double endingTextY = 480.0;  // y of the rising picture "termina"; it stops at 200

    bool operator==(const EndingState&) const = default;
};

void endingProc(Game& game, int lag);
void endingReset(Game& game);

}  // namespace qm
