// mockup: draws the game's and the editor's screens from the built data into PNG files; the
// front-end screens through their own code.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "common/file_io.h"
#include "levelsfile/levels_reader.h"
#include "mockup/front_end_shots.h"
#include "mockup/mockup_scenes.h"
#include "platform/surface_png.h"

namespace {

// The folder already ends in '/'. On failure the package's error goes to stderr under the tool's
// name.
bool loadPackage(const std::string& folder, const char* name, qm::DataPackage& out) {
    std::string error;
    if (qm::loadDataPackage(folder + name, out, error)) return true;
    std::fprintf(stderr, "mockup: %s\n", error.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // Exit code 2 is for a wrong argument count; every other failure exits with 1.
    if (argc != 3) {
        std::fprintf(stderr, "usage: mockup DATA_DIR OUT_DIR\n");
        return 2;
    }
    const std::string data = std::string(argv[1]) + "/";
    const std::string out = std::string(argv[2]) + "/";
    std::error_code made;
    // The error_code form does not throw, and a folder that already exists is not an error.
    std::filesystem::create_directories(argv[2], made);
    if (made) {
        std::fprintf(stderr, "mockup: cannot create %s: %s\n", argv[2], made.message().c_str());
        return 1;
    }
    qm::mockup::MockupData d;
    // The || chain stops at the first package that fails, so later packages are not tried and only
    // one error is printed.
    if (!loadPackage(data, "meniu.dxg", d.menu) || !loadPackage(data, "editor.dxg", d.editor) ||
        !loadPackage(data, "computer.dxg", d.tiles) || !loadPackage(data, "quillmoor.dxg", d.characters))
        return 1;
    std::string error;
    if (!d.fonts.load(data + "LiberationSans-Regular.ttf", error)) {
        std::fprintf(stderr, "mockup: %s\n", error.c_str());
        return 1;
    }
    // The levels file is optional: without it the screens show a small level made here.
    d.level = qm::mockup::sampleLevel();
    qm::LevelsDirectory directory;
    if (qm::fileReadable(data + "quillmoor.lev")) {
        if (qm::loadLevelsDirectory(data + "quillmoor.lev", directory, error)) {
            d.levelNames = directory.levelNames;
            qm::LevelRecord first;
            // Only level 1 is used, and only when it is at most 99 cells each way. Otherwise the
            // sample level stays, but the file's level names are kept, and a failed read here is
            // not reported.
            if (qm::loadLevel(data + "quillmoor.lev", 1, first, error) && first.width <= 99 && first.height <= 99)
                d.level = first;
        } else {
            std::fprintf(stderr, "mockup: %s (showing a sample level)\n", error.c_str());
        }
    }
    std::vector<std::string> missing;
    int failures = 0;
    // Front-end scenes come first and drawn scenes after; both add to the same missing list.
    std::vector<qm::mockup::Scene> scenes = qm::mockup::frontEndScenes(d, data + "LiberationSans-Regular.ttf", missing);
    for (qm::mockup::Scene& scene : qm::mockup::drawScenes(d, missing)) scenes.push_back(std::move(scene));
    // A scene that cannot be saved is reported and counted, and the remaining scenes are still
    // written.
    for (const qm::mockup::Scene& scene : scenes) {
        const std::string path = out + scene.name + ".png";
        if (!qm::saveSurfacePng(scene.surface, path, error)) {
            std::fprintf(stderr, "mockup: %s: %s\n", path.c_str(), error.c_str());
            ++failures;
            continue;
        }
        std::printf("%s\n", path.c_str());
    }
    for (const std::string& name : missing) std::fprintf(stderr, "mockup: no picture \"%s\"\n", name.c_str());
    // Exits 1 when any save failed or any picture was missing, even when every PNG was written.
    return failures == 0 && missing.empty() ? 0 : 1;
}
