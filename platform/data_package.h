// The ".dxg" data package: a zip archive with "manifest.txt" and PNG and WAV members.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "picture_list.h"
#include "sound_list.h"

namespace qm {

struct DataPackage {
    PictureList pictures;
    SoundList sounds;
};

// Parse, validate, then fill `out`. On any fault returns false, leaves `out` untouched and
// sets `error` to a message that names what is wrong (the caller adds the file name).
bool readDataPackage(std::span<const std::uint8_t> bytes, DataPackage& out, std::string& error);
// Reads the file and prefixes errors with its name.
bool loadDataPackage(const std::string& path, DataPackage& out, std::string& error);

// Serialises a package (pictures encoded as PNG, sounds as stored). Returns false on failure.
bool writeDataPackage(const DataPackage& package, std::vector<std::uint8_t>& bytes, std::string& error);

}  // namespace qm
