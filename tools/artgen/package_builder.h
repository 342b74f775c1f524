// Saves the pictures of one package as PNG files and lists them in its manifest.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "artkit/artkit.h"

namespace qm::artgen {

using art::Canvas;

// The two faces every generator writes with.
struct Fonts {
    art::Font regular;
    art::Font bold;
};
// Loads Liberation Sans regular and bold; false with `error` set when either is missing.
bool loadFonts(Fonts& fonts, std::string& error);

// Frames f(0) .. f(n-1), each drawn on a fresh canvas by the caller's function.
std::vector<Canvas> makeFrames(int count, const std::function<Canvas(int)>& frame);
// Lays equal-sized frames out left to right in one row.
Canvas sheet(const std::vector<Canvas>& frames);

class PackageBuilder {
public:
    explicit PackageBuilder(std::string folder) : folder_(std::move(folder)) {}

    // Adds a picture cut into patterns of patternWidth x patternHeight (0 = whole picture).
    // Returns its index in the package.
    int add(const std::string& name, const Canvas& picture, int patternWidth, int patternHeight, int skipWidth = 0,
            int skipHeight = 0, bool transparent = true);
    // Adds frames laid out in one row, each frame one pattern.
    int addFrames(const std::string& name, const std::vector<Canvas>& frames, int skipWidth = 0, int skipHeight = 0,
                  bool transparent = true);
    int count() const { return manifest_.pictureCount(); }
    // Writes the manifest; false with `error` set when anything failed on the way.
    bool finish(std::string& error);

private:
    std::string folder_;
    art::ManifestWriter manifest_;
    std::string firstError_;
};

}  // namespace qm::artgen
