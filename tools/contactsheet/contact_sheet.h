// Lays out all pictures of a package on one sheet: each item's patterns side by side, framed,
// over a checkerboard that shows transparency, under a caption with its index, name and sizes.
#pragma once

#include <memory>
#include <string>

#include "platform/picture_list.h"
#include "platform/surface.h"

namespace qm {

class FontEngine;

class ContactSheet {
public:
    // Items wider than `width` wrap their patterns onto further rows.
    explicit ContactSheet(int width = 1360) : width_(width) {}

    // Draws the whole sheet; the surface is sized to fit every item.
    std::unique_ptr<Surface> render(const PictureList& pictures, const std::string& title, FontEngine* fonts) const;

private:
    int width_;
};

}  // namespace qm
