// The ".dxg" data package: a zip archive with "manifest.txt" and PNG and WAV members.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/picture_list.h"
#include "platform/sound_list.h"

namespace qm {

// Limits a package must keep; anything beyond them is refused as damaged or hostile.
constexpr std::uint64_t kMaxManifestBytes = 1u << 20;
constexpr int kMaxPackagePictures = 4096;
constexpr int kMaxPackageSounds = 256;
constexpr int kMaxPictureSide = 8192;
constexpr std::uint64_t kMaxMemberBytes = 64u << 20;           // one member, uncompressed
constexpr std::uint64_t kMaxPackageMemberBytes = 256u << 20;   // all members read, uncompressed
constexpr std::uint64_t kMaxPackagePixels = 64u << 20;         // all pictures, decoded
constexpr int kMaxSoundCopies = 32;
constexpr std::uint64_t kMaxPackageFileBytes = 256u << 20;

struct DataPackage {
    PictureList pictures;
    SoundList sounds;
};

// Parse, validate, then fill `out`. On any fault returns false, leaves `out` untouched and
// sets `error` to a message that names what is wrong (the caller adds the file name).
bool readDataPackage(std::span<const std::uint8_t> bytes, DataPackage& out, std::string& error);
// Reads the file and prefixes errors with its name.
bool loadDataPackage(const std::string& path, DataPackage& out, std::string& error);

// The package's pictures as a program that draws nothing needs them: each with its name, size,
// patterns and offsets, but no pixels (drawing one draws nothing); no picture is decoded and no
// sound read. The package is checked as loadDataPackage checks it, but for the pixels and sounds.
bool loadPictureSizes(const std::string& path, PictureList& out, std::string& error);

// Serialises a package (pictures encoded as PNG, sounds as stored). Returns false on failure.
bool writeDataPackage(const DataPackage& package, std::vector<std::uint8_t>& bytes, std::string& error);

}  // namespace qm
