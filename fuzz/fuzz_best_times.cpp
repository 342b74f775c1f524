// Fuzz target: the best-times reader on arbitrary text, and the writer on whatever it accepts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/best_times_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<qm::NamedTimes> players;
    std::string error;
    if (!qm::parseBestTimes(text, players, error)) {
        if (error.empty() || !players.empty()) std::abort();  // a refusal says why and changes nothing
        return 0;
    }
    if (players.size() > static_cast<std::size_t>(qm::kMaxBestTimesPlayers)) std::abort();
    // What was read is written and read back unchanged, and writes the same text again.
    const std::string written = qm::formatBestTimes(players);
    std::vector<qm::NamedTimes> again;
    if (!qm::parseBestTimes(written, again, error) || again != players) std::abort();
    if (qm::formatBestTimes(again) != written) std::abort();
    return 0;
}
