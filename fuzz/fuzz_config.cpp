// Fuzz target: the configuration file reader on arbitrary bytes, and the writer on what it reads.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>
#include <string>

#include "game/shell/config_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qm::Settings settings;
    std::string error;
    if (!qm::parseConfig(std::span<const std::uint8_t>(data, size), settings, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    // The settings read are written and read back unchanged.
    std::vector<std::uint8_t> bytes = qm::formatConfig(settings);
    qm::Settings again{!settings.isEddie, !settings.tipsEnabled, !settings.soundsEnabled};
    if (!qm::parseConfig(bytes, again, error)) std::abort();
    if (again.isEddie != settings.isEddie || again.tipsEnabled != settings.tipsEnabled ||
        again.soundsEnabled != settings.soundsEnabled) {
        std::abort();
    }
    return 0;
}
