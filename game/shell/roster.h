// The player roster and the game speed, as the roster file keeps them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qm {

inline constexpr int kRosterSlots = 100;  // players 1..100
inline constexpr const char* kNoName = "----------Noname----------";
inline constexpr int kGameSpeedDefault = 300;
inline constexpr int kGameSpeedMin = 200;
inline constexpr int kGameSpeedMax = 400;
inline constexpr int kGameSpeedStep = 50;

// A new roster holds the start-up defaults: no players, every slot "----------Noname----------"
// with progress 1.
struct Roster {
    Roster() {
        playerNames.fill(kNoName);
        playerProgress.fill(1);
    }

    std::int32_t rosterCount = 0;
    std::int32_t rosterSpare = 0;
    std::int32_t gameSpeed = kGameSpeedDefault;
    std::array<std::string, kRosterSlots + 1> playerNames{};         // index 1..100
    std::array<std::int32_t, kRosterSlots + 1> playerProgress{};     // index 1..100
    std::array<std::uint8_t, kRosterSlots + 1> playerIsEddie{};      // index 1..100; 1 Eddie, 0 Murphy
    std::int32_t currentPlayer = 1;

    bool operator==(const Roster&) const = default;
};

}  // namespace qm
