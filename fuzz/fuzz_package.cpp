// Fuzz target: feeds arbitrary bytes to the ".dxg" data package reader.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "data_package.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qm::DataPackage package;
    std::string error;
    if (qm::readDataPackage(std::span<const std::uint8_t>(data, size), package, error)) {
        // What the reader accepts must be safe to use: every pattern inside its picture.
        for (const qm::PictureItem& p : package.pictures.items) {
            if (p.pixels.size() != std::size_t(p.width) * std::size_t(p.height) || p.patternWidth > p.width ||
                p.patternHeight > p.height || p.patternCount() < 1)
                __builtin_trap();
        }
        for (const qm::SoundItem& s : package.sounds.items)
            if (s.wav.empty() || s.frameCount == 0 || s.maxCopies < 1) __builtin_trap();
    } else if (error.empty()) {
        __builtin_trap();  // every refusal says why
    }
    return 0;
}
