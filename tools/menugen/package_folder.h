// Writes the pictures of one package into a folder as PNG files plus its manifest.
#pragma once

#include <string>

#include "artkit/artkit.h"

namespace qm::menu {

class PackageFolder {
public:
    explicit PackageFolder(std::string folder) : folder_(std::move(folder)) {}

    // Saves the picture as <name>.png (RGB when opaque, RGBA when transparent) and lists it,
    // uncut, in the manifest. The first failure is kept and later calls do nothing.
    void add(const std::string& name, const art::Canvas& picture, bool transparent);
    // Writes manifest.txt; false (with the first error) when anything failed.
    bool finish(std::string& error);

private:
    std::string folder_;
    art::ManifestWriter manifest_;
    std::string error_;
};

}  // namespace qm::menu
