// contactsheet: `contactsheet PKG.dxg OUT.png` draws every picture of a package on one PNG.
#include <cstdio>
#include <string>
#include <vector>

#include "common/file_io.h"
#include "contactsheet/contact_sheet.h"
#include "platform/data_package.h"
#include "platform/font_engine.h"
#include "platform/png_codec.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: contactsheet PKG.dxg OUT.png\n");
        return 2;
    }
    const std::string in = argv[1], out = argv[2];
    qm::DataPackage package;
    std::string error;
    if (!qm::loadDataPackage(in, package, error)) {
        std::fprintf(stderr, "contactsheet: %s\n", error.c_str());
        return 1;
    }
    qm::FontEngine fonts;
    const std::string fontPath = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
    if (!fonts.load(fontPath, error)) {
        std::fprintf(stderr, "contactsheet: %s\n", error.c_str());
        return 1;
    }
    std::string title = in + ": " + std::to_string(package.pictures.count()) + " pictures, " +
                        std::to_string(package.sounds.count()) + " sounds";
    auto sheet = qm::ContactSheet().render(package.pictures, title, &fonts);
    std::vector<std::uint32_t> argb(sheet->pixels(), sheet->pixels() + std::size_t(sheet->width()) * sheet->height());
    for (std::uint32_t& p : argb) p |= 0xff000000u;
    std::vector<std::uint8_t> png;
    if (!qm::encodePng(sheet->width(), sheet->height(), argb, png, error) ||
        !qm::saveFileAtomically(out, png, error)) {
        std::fprintf(stderr, "contactsheet: %s: %s\n", out.c_str(), error.c_str());
        return 1;
    }
    return 0;
}
