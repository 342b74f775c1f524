// Saving a drawn surface as a PNG file.
#include "platform/surface_png.h"

#include <cstdint>
#include <vector>

#include "common/file_io.h"
#include "platform/png_codec.h"

namespace qm {

bool saveSurfacePng(const Surface& surface, const std::string& path, std::string& error) {
    const std::size_t count = static_cast<std::size_t>(surface.width()) * static_cast<std::size_t>(surface.height());
    std::vector<std::uint32_t> pixels(surface.pixels(), surface.pixels() + count);
    // The surface keeps no alpha of its own: every pixel is shown.
    for (std::uint32_t& p : pixels) p |= 0xFF000000u;
    std::vector<std::uint8_t> png;
    return encodePng(surface.width(), surface.height(), pixels, png, error) && saveFileAtomically(path, png, error);
}

}  // namespace qm
