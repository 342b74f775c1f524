// Reads a built data package and cuts its pictures into art-kit canvases.
#include "menugen/package_art.h"

namespace qm::menu {

// Loads into package_, replacing whatever an earlier call left there.
bool PackageArt::load(const std::string& path, std::string& error) {
    return loadDataPackage(path, package_, error);
}

// Whatever pictures.at gives for the index goes straight to cut, which returns an empty canvas for
// a null item.
art::Canvas PackageArt::pattern(int index, int pattern) const { return cut(package_.pictures.at(index), pattern); }

art::Canvas PackageArt::pattern(std::string_view name, int pattern) const {
    return cut(package_.pictures.find(name), pattern);
}

art::Canvas PackageArt::cut(const PictureItem* item, int pattern) const {
    if (item == nullptr || pattern < 0 || pattern >= item->patternCount()) return {};
    const int w = item->patternWidth;
    const int h = item->patternHeight;
    // Patterns are laid out row by row, patternColumns of them per row. With 3 columns, pattern 4
    // starts one pattern across and one down: x0 = w, y0 = h.
    const int x0 = (pattern % item->patternColumns()) * w;
    const int y0 = (pattern / item->patternColumns()) * h;
    art::Canvas out(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Pixels run row by row over the whole picture's width, packed with alpha in the top
            // byte, then red, green and blue.
            std::uint32_t p = item->pixels[std::size_t(y0 + y) * std::size_t(item->width) + std::size_t(x0 + x)];
            // Only transparent pictures take alpha from the pixel; any other picture is fully
            // opaque, whatever its top byte holds.
            float a = item->transparent ? float(p >> 24) / 255.0f : 1.0f;
            out.set(x, y, art::rgba(float((p >> 16) & 255) / 255.0f, float((p >> 8) & 255) / 255.0f,
                                    float(p & 255) / 255.0f, a));
        }
    }
    return out;
}

}  // namespace qm::menu
