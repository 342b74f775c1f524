// artgen: draws one package's pictures into a folder, with its manifest, for dxgpack to pack; or
// the desktop icons of the game and the editor.
#include <cstdio>
#include <filesystem>
#include <string>

#include "artgen/app_icons.h"
#include "artgen/package_builder.h"
#include "artgen/quillmoor_package.h"
#include "artgen/theme.h"
#include "artgen/tile_set.h"

int main(int argc, char** argv) {
    using namespace qm::artgen;
    // A wrong argument count exits with 2, the same code as an unknown package; runtime failures
    // exit with 1.
    if (argc != 3) {
        std::fprintf(stderr, "usage: artgen <quillmoor|computer|forest|underground|kitchen|icons> <folder>\n");
        return 2;
    }
    const std::string name = argv[1], folder = argv[2];
    Theme theme;
    // themeFor is only asked for tile-set names, and theme stays default for quillmoor and icons.
    if (name != "quillmoor" && name != "icons" && !themeFor(name, theme)) {
        std::fprintf(stderr, "artgen: unknown package \"%s\" (quillmoor, computer, forest, underground, kitchen, icons)\n",
                     name.c_str());
        return 2;
    }
    std::error_code ec;
    // The error_code overload keeps this from throwing; the is_directory check that follows
    // catches any failure, including a file already using that path.
    std::filesystem::create_directories(folder, ec);
    if (!std::filesystem::is_directory(folder)) {
        std::fprintf(stderr, "artgen: %s: cannot create the folder\n", folder.c_str());
        return 1;
    }
    std::string error;
    // Icons are written before the fonts are loaded, so icon output does not need the fonts.
    if (name == "icons") {
        if (writeAppIcons(folder, error)) return 0;
        std::fprintf(stderr, "artgen: %s\n", error.c_str());
        return 1;
    }
    Fonts fonts;
    if (!loadFonts(fonts, error)) {
        std::fprintf(stderr, "artgen: %s\n", error.c_str());
        return 1;
    }
    // Pictures are saved as they are added; finish writes the manifest, or reports the first save
    // error.
    PackageBuilder pkg(folder);
    if (name == "quillmoor") buildQuillmoorPackage(pkg, fonts);
    else buildTileSet(pkg, theme, fonts);
    if (!pkg.finish(error)) {
        std::fprintf(stderr, "artgen: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
