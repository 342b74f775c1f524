// Fuzz target: the par times reader on arbitrary text; what it accepts stays within the format's bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/par_times_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    qm::ParTimes times;
    std::vector<std::string> skipped;
    std::string error;
    if (!qm::parseParTimes(text, times, skipped, error)) {
        // A text that is not a par times file says why and gives no par.
        if (error.empty() || times != qm::ParTimes{}) std::abort();
        return 0;
    }
    // Level 0 never has a par; every par is more than 0:00 and at most 999:59, in whole seconds.
    if (times.ms[0] != 0) std::abort();
    for (std::int32_t ms : times.ms) {
        if (ms < 0 || ms > (999 * 60 + 59) * 1000 || ms % 1000 != 0) std::abort();
        if (ms > 0 && qm::formatParTime(ms).empty()) std::abort();
    }
    return 0;
}
