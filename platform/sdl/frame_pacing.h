// How long the message loop waits after a frame: the frame cap that keeps a loop without vsync from spinning.
#pragma once

#include <cstdint>

namespace qm {

// Without vsync (a virtual display, some drivers) the loop would spin flat out; it waits out
// the rest of this many milliseconds per frame instead. With vsync the presentation already
// paces the loop, and waiting as well would only lose frames.
inline constexpr std::uint64_t kMinFrameMs = 8;

// Milliseconds to wait after an iteration that took `spentMs`.
constexpr std::uint64_t frameCapWaitMs(bool active, bool vsync, std::uint64_t spentMs) {
    if (!active || vsync || spentMs >= kMinFrameMs) return 0;
    return kMinFrameMs - spentMs;
}

}  // namespace qm
