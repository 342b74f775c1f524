// The on-screen message state: the numbered texts, the queue (oldest first) and the tip flags.
#pragma once

#include <array>
#include <string>

namespace qm {

inline constexpr int kMessageSlots = 100;  // message numbers 1..100
inline constexpr int kMessageQueueSize = 10;
inline constexpr int kMessageLifeMs = 5000;

struct QueuedMessage {
    int number = 0;
    int ageMs = 0;

    bool operator==(const QueuedMessage&) const = default;
};

struct Messages {
    std::array<std::string, kMessageSlots + 1> messageTexts{};  // index 1..100
    std::array<QueuedMessage, kMessageQueueSize> msgQueue{};
    int queueLength = 0;
    std::array<bool, kMessageSlots + 1> tipShown{};             // index 1..100

    bool operator==(const Messages&) const = default;
};

}  // namespace qm
