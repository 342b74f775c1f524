// Fuzz target: feeds arbitrary bytes to the ".dxg" data package reader, both as a whole archive
// and as the members of an archive built around them, so that the manifest, PNG and WAV checks
// are reached without the fuzzer having to keep zip checksums right.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data_package.h"
#include "platform/zip_archive.h"

namespace {

void readAndCheck(std::span<const std::uint8_t> bytes) {
    qm::DataPackage package;
    std::string error;
    if (qm::readDataPackage(bytes, package, error)) {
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
}

// Splits the input at "|||\n": the first part becomes manifest.txt, the others members m1, m2, ...
std::vector<qm::ZipMember> membersOf(std::string_view input) {
    constexpr std::string_view kSeparator = "|||\n";
    std::vector<qm::ZipMember> members;
    std::size_t pos = 0;
    for (int index = 0; index < 16; ++index) {
        const std::size_t end = input.find(kSeparator, pos);
        const std::string_view part = input.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        qm::ZipMember m;
        m.name = index == 0 ? "manifest.txt" : "m" + std::to_string(index);
        m.bytes.assign(part.begin(), part.end());
        m.compress = false;
        members.push_back(std::move(m));
        if (end == std::string_view::npos) break;
        pos = end + kSeparator.size();
    }
    return members;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    readAndCheck(std::span<const std::uint8_t>(data, size));
    std::vector<std::uint8_t> archive;
    std::string error;
    if (qm::writeZipArchive(membersOf(std::string_view(reinterpret_cast<const char*>(data), size)), archive, error))
        readAndCheck(archive);
    return 0;
}
