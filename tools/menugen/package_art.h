// Pictures of an already built data package, read back so menus can show the game's own art.
#pragma once

#include <string>
#include <string_view>

#include "artkit/artkit.h"
#include "platform/data_package.h"

namespace qm::menu {

class PackageArt {
public:
    // Reads the package; false with a message naming the file when it cannot be used.
    bool load(const std::string& path, std::string& error);

    bool has(std::string_view name) const { return package_.pictures.find(name) != nullptr; }
    // Pattern `pattern` of the item (by index or name) as a canvas; empty (0 x 0) when absent.
    art::Canvas pattern(int index, int pattern = 0) const;
    art::Canvas pattern(std::string_view name, int pattern = 0) const;

private:
    art::Canvas cut(const PictureItem* item, int pattern) const;
    DataPackage package_;
};

}  // namespace qm::menu
