// Look-ups in a sound list, and the checks every WAV file of a package must pass.
#include "platform/sound_list.h"

#include <cstring>

namespace qm {

// On duplicate names the first item wins.
int SoundList::indexOf(std::string_view name) const {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name) return static_cast<int>(i);
    return -1;
}

namespace {

// Little-endian reads. Callers must make sure enough bytes follow `p`.
std::uint32_t le32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint16_t le16(const std::uint8_t* p) { return std::uint16_t(p[0] | (p[1] << 8)); }

}  // namespace

bool parseWav(const std::vector<std::uint8_t>& bytes, SoundItem& item, std::string& error) {
    const std::size_t size = bytes.size();
    // The 12-byte RIFF header must be present before any field is read.
    if (size < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return false;
    }
    // The RIFF size counts from byte 8, so the file needs riffSize + 8 bytes. For example, 36
    // gives end 44. Bytes past that end are ignored. The 64-bit type keeps the + 8 from wrapping.
    const std::uint64_t riffSize = le32(bytes.data() + 4);
    if (riffSize < 4 || riffSize + 8 > size) {
        error = "RIFF size " + std::to_string(riffSize) + " does not fit the file of " + std::to_string(size) + " bytes";
        return false;
    }
    const std::size_t end = static_cast<std::size_t>(riffSize + 8);
    std::size_t pos = 12;
    bool haveFormat = false, haveData = false;
    int channels = 0, bits = 0, blockAlign = 0;
    std::uint32_t rate = 0, dataSize = 0;
    while (pos < end) {
        if (end - pos < 8) {
            error = "truncated chunk header at byte " + std::to_string(pos);
            return false;
        }
        const std::uint8_t* h = bytes.data() + pos;
        const std::uint64_t chunkSize = le32(h + 4);
        // The check is written as a subtraction of what remains after the header, so that a huge
        // chunk size cannot overflow the sum.
        if (chunkSize > end - pos - 8) {
            error = "chunk \"" + std::string(reinterpret_cast<const char*>(h), 4) + "\" of " +
                    std::to_string(chunkSize) + " bytes runs past the end of the RIFF data";
            return false;
        }
        const std::uint8_t* body = h + 8;
        // Chunks other than fmt and data are skipped unread.
        if (std::memcmp(h, "fmt ", 4) == 0) {
            if (haveFormat) {
                error = "more than one fmt chunk";
                return false;
            }
            if (chunkSize < 16) {
                error = "fmt chunk is " + std::to_string(chunkSize) + " bytes, fewer than 16";
                return false;
            }
            const int format = le16(body);
            channels = le16(body + 2);
            rate = le32(body + 4);
            const std::uint32_t byteRate = le32(body + 8);
            blockAlign = le16(body + 12);
            bits = le16(body + 14);
            if (format != 1) {
                error = "sample format " + std::to_string(format) + " is not PCM (1)";
                return false;
            }
            if (channels != 1 && channels != 2) {
                error = std::to_string(channels) + " channels; only mono and stereo are played";
                return false;
            }
            if (bits != 8 && bits != 16) {
                error = std::to_string(bits) + " bits per sample; only 8 and 16 are played";
                return false;
            }
            if (rate < 1000 || rate > 192000) {
                error = "sample rate " + std::to_string(rate) + " is outside 1000 to 192000";
                return false;
            }
            // For stereo 16-bit at 44100 Hz, blockAlign must be 4 and byteRate 176400.
            if (blockAlign != channels * bits / 8 || byteRate != rate * std::uint32_t(blockAlign)) {
                error = "block align " + std::to_string(blockAlign) + " or byte rate " + std::to_string(byteRate) +
                        " does not match " + std::to_string(channels) + " channels of " + std::to_string(bits) +
                        " bits at " + std::to_string(rate) + " Hz";
                return false;
            }
            haveFormat = true;
        } else if (std::memcmp(h, "data", 4) == 0) {
            // This order is required because the data checks need blockAlign from fmt. It is
            // nonzero here, since fmt has already been checked.
            if (!haveFormat) {
                error = "data chunk comes before the fmt chunk";
                return false;
            }
            if (haveData) {
                error = "more than one data chunk";
                return false;
            }
            dataSize = static_cast<std::uint32_t>(chunkSize);
            if (dataSize == 0) {
                error = "data chunk holds no samples";
                return false;
            }
            // With 4-byte frames, a 10-byte data chunk is rejected.
            if (dataSize % std::uint32_t(blockAlign) != 0) {
                error = "data chunk of " + std::to_string(dataSize) + " bytes is not a whole number of " +
                        std::to_string(blockAlign) + "-byte sample frames";
                return false;
            }
            haveData = true;
        }
        // Chunks are padded to an even size; a missing pad byte at the very end is tolerated.
        pos += 8 + static_cast<std::size_t>(chunkSize);
        // A 5-byte chunk at pos 12 moves pos to 25, then to 26 for the pad byte if 26 is not past
        // the end.
        if ((chunkSize & 1) && pos < end) ++pos;
    }
    if (!haveFormat) {
        error = "no fmt chunk";
        return false;
    }
    if (!haveData) {
        error = "no data chunk";
        return false;
    }
    // `item` is written only on success. Any failure leaves its fields as they were.
    item.sampleRate = static_cast<int>(rate);
    item.channels = channels;
    item.bitsPerSample = bits;
    // For example, 1000 data bytes in 4-byte frames give 250 frames.
    item.frameCount = dataSize / std::uint32_t(blockAlign);
    return true;
}

}  // namespace qm
