// The frame timer's rules: whole elapsed milliseconds (at least 1) and the frame rate.
#include "platform/frame_timer.h"

namespace qm {

void FrameTimer::start(std::int64_t nowMs) {
    last_ = nowMs;
    rateStart_ = nowMs;
    ticksSinceRate_ = 0;
}

int FrameTimer::tick(std::int64_t nowMs) {
    std::int64_t elapsed = nowMs - last_;
    // A clock that did not move (or went back) still gives every frame a millisecond; a very
    // long pause is cut to a size every caller can add up safely.
    if (elapsed < 1) elapsed = 1;
    if (elapsed > (1 << 30)) elapsed = 1 << 30;
    last_ = nowMs;

    ++ticksSinceRate_;
    const std::int64_t window = nowMs - rateStart_;
    if (window >= 1000) {
        frameRate_ = static_cast<int>((std::int64_t(ticksSinceRate_) * 1000 + window / 2) / window);
        ticksSinceRate_ = 0;
        rateStart_ = nowMs;
    }
    return static_cast<int>(elapsed);
}

}  // namespace qm
