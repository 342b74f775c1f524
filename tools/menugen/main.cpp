// menugen: draws the game's menu package "meniu" or the editor's package "editor" into a folder.
#include <cstdio>
#include <filesystem>
#include <string>

#include "menugen/menu_pictures.h"

namespace {

// Status 2 marks a wrong command line; every other failure returns 1.
int usage() {
    std::fprintf(stderr, "usage: menugen meniu|editor <output folder>\n");
    return 2;
}

// The built packages the menu shows pictures from lie beside this program.
std::string programFolder(const char* argv0) {
    std::error_code ec;
    // On Linux /proc/self/exe gives the running program's real path. When it cannot be read,
    // argv[0] made absolute is used instead. The result ends with '/', so file names are appended
    // to it directly.
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) self = std::filesystem::absolute(argv0, ec);
    return self.parent_path().string() + "/";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return usage();
    const std::string what = argv[1];
    if (what != "meniu" && what != "editor") return usage();
    std::string error;
    qm::menu::Fonts fonts;
    // Both packages need the fonts, so they are loaded before the package is chosen.
    if (!qm::menu::loadFonts(fonts, error)) {
        std::fprintf(stderr, "menugen: %s\n", error.c_str());
        return 1;
    }
    qm::menu::PackageFolder out(argv[2]);
    if (what == "meniu") {
        const std::string folder = programFolder(argv[0]);
        qm::menu::PackageArt tiles;
        qm::menu::PackageArt characters;
        // The second load runs only when the first succeeded, so error holds the message of
        // whichever failed.
        if (!tiles.load(folder + "computer.dxg", error) || !characters.load(folder + "quillmoor.dxg", error)) {
            std::fprintf(stderr, "menugen: the menu shows the game's own pictures: %s\n", error.c_str());
            return 1;
        }
        // The pages show tiles 12 to 67 and the heroes' and the explosion's pictures.
        for (const char* name : {"ball", "eddie", "explozie"}) {
            if (!characters.has(name)) {
                std::fprintf(stderr, "menugen: %squillmoor.dxg has no picture \"%s\"\n", folder.c_str(), name);
                return 1;
            }
        }
        // A zero-width pattern 67 is taken to mean the tile package holds fewer than 68 pictures.
        if (tiles.pattern(67).width() == 0) {
            std::fprintf(stderr, "menugen: %scomputer.dxg has fewer than 68 tile pictures\n", folder.c_str());
            return 1;
        }
        qm::menu::makeMenuPackage(out, fonts, tiles, characters);
    } else {
        qm::menu::makeEditorPackage(out, fonts);
    }
    // finish runs for either package, and its failure is reported with status 1.
    if (!out.finish(error)) {
        std::fprintf(stderr, "menugen: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
