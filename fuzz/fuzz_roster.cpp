// Fuzz target: the roster file reader on arbitrary bytes, and the writer on whatever it accepts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "game/shell/roster_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qm::Roster roster;
    qm::RosterReadResult result = qm::parseRoster(std::span<const std::uint8_t>(data, size), roster);
    if (!result.ok) return 0;
    if (roster.rosterCount < 0 || roster.rosterCount > qm::kRosterSlots) std::abort();
    if (roster.gameSpeed < qm::kGameSpeedMin || roster.gameSpeed > qm::kGameSpeedMax) std::abort();
    // What was read is written and read back unchanged.
    std::vector<std::uint8_t> bytes = qm::formatRoster(roster);
    qm::Roster again;
    if (!qm::parseRoster(bytes, again).ok || qm::formatRoster(again) != bytes) std::abort();
    return 0;
}
