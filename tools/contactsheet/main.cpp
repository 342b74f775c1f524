// contactsheet: `contactsheet PKG.dxg OUT.png` draws every picture of a package on one PNG;
// `contactsheet levels LEVELS_FILE OUT_FOLDER` draws every level's start, one sheet per chapter.
#include <cstdio>
#include <string>
#include <vector>

#include "common/file_io.h"
#include "contactsheet/contact_sheet.h"
#include "contactsheet/level_sheets.h"
#include "platform/data_package.h"
#include "platform/font_engine.h"
#include "platform/surface_png.h"
#include "sim/sim_options.h"

namespace {

// Both usage lines print on any argument error, whichever mode was meant.
constexpr const char* kUsage =
    "usage: contactsheet PKG.dxg OUT.png\n"
    "       contactsheet levels LEVELS_FILE OUT_FOLDER [--data DIR]\n";

// Unlike the level sheets, the package sheet needs the system font and fails without it.
int packageSheet(const std::string& in, const std::string& out) {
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
    // Uses the default sheet width of 1360.
    auto sheet = qm::ContactSheet().render(package.pictures, title, &fonts);
    if (!qm::saveSurfacePng(*sheet, out, error)) {
        std::fprintf(stderr, "contactsheet: %s: %s\n", out.c_str(), error.c_str());
        return 1;
    }
    return 0;
}

// Every level's start on sheets of chapters; the data packages come from --data, else from
// where the simulator would find them (beside this program, or installed).
int levelSheets(const std::vector<std::string>& args) {
    qm::LevelSheetsRequest request;
    // Set before the arguments are read so that --data can override it.
    request.dataDir = qm::simDataFolder();
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A --data with nothing after it falls to the next branch and is reported as an unknown
        // option.
        if (args[i] == "--data" && i + 1 < args.size()) {
            request.dataDir = args[++i];
        } else if (args[i].rfind("--", 0) == 0) {
            std::fprintf(stderr, "contactsheet: unknown option \"%s\"\n%s", qm::escapeForMessage(args[i]).c_str(),
                         kUsage);
            // Exit status 2 marks a usage error, 1 a failed run.
            return 2;
        } else {
            positional.push_back(args[i]);
        }
    }
    if (positional.size() != 2) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    request.levelsFile = positional[0];
    request.outFolder = positional[1];
    std::vector<std::string> written, problems;
    std::string error;
    const bool made = qm::writeLevelSheets(request, written, problems, error);
    // The sheets written are printed even when a later one failed.
    for (const std::string& path : written) std::printf("%s\n", path.c_str());
    for (const std::string& problem : problems) std::fprintf(stderr, "contactsheet: %s\n", problem.c_str());
    if (!made) std::fprintf(stderr, "contactsheet: %s\n", error.c_str());
    // The exit status is 1 when any problem was reported, even when every sheet was written.
    return made && problems.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // "levels" as the first argument picks the level mode. Any other call needs exactly two
    // arguments.
    if (!args.empty() && args[0] == "levels") return levelSheets({args.begin() + 1, args.end()});
    if (args.size() != 2) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    return packageSheet(args[0], args[1]);
}
