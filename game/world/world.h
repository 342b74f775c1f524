// The level being played, as a plain value: its counters and how it ends.
#pragma once

#include <cstdint>

namespace qm {

// How a level ends: 1 made it, 2 killed, 3 aborted.
enum class LevelOutcome : std::int32_t { None = 0, Made = 1, Killed = 2, Aborted = 3 };

// The three ending flags of a level in play, their timers, and the outcome screen's clock.
struct LevelEndings {
    bool aborting = false;
    int abortMs = 0;
    bool levelWon = false;
    int wonMs = 0;
    int deadMs = 0;
    int outcomeMs = 0;

    bool operator==(const LevelEndings&) const = default;
};

// Per-level counters, set when a level is loaded, and the endings.
struct World {
    std::int32_t bombsCarried = 0;
    double elapsedMs = 0;
    LevelOutcome levelOutcome = LevelOutcome::None;
    LevelEndings endings;

    bool operator==(const World&) const = default;
};

}  // namespace qm
