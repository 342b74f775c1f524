// The frame timer's rules: whole elapsed milliseconds (at least 1) and a frame rate.
#pragma once

#include <cstdint>

namespace qm {

class FrameTimer {
public:
    // Starts (or restarts) timing at `nowMs`; the next tick measures from here.
    void start(std::int64_t nowMs);
    // Returns the milliseconds since the previous tick, at least 1, and keeps the frame rate:
    // recomputed as ticks * 1000 / elapsed, rounded, whenever 1000 ms or more have passed.
    int tick(std::int64_t nowMs);
    int frameRate() const { return frameRate_; }

private:
    std::int64_t last_ = 0;
    std::int64_t rateStart_ = 0;
    int ticksSinceRate_ = 0;
    int frameRate_ = 0;
};

}  // namespace qm
