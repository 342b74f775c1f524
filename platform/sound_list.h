// Named sounds with their maximum of overlapping copies, as loaded from a data package.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

struct SoundItem {
    std::string name;
    int maxCopies = 4;               // copies that may play at once
    std::vector<std::uint8_t> wav;   // the whole RIFF/WAVE file (PCM), validated on load
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    std::uint32_t frameCount = 0;    // samples per channel
};

class SoundList {
public:
    std::vector<SoundItem> items;

    int count() const { return static_cast<int>(items.size()); }
    bool empty() const { return items.empty(); }
    int indexOf(std::string_view name) const;  // -1 when not found
};

// Checks a RIFF/WAVE PCM file and fills the format fields of `item`; on failure returns false
// and says why in `error`.
bool parseWav(const std::vector<std::uint8_t>& bytes, SoundItem& item, std::string& error);

}  // namespace qm
