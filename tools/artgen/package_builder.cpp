// Writes pictures and the manifest of a package folder.
#include "artgen/package_builder.h"

#include <algorithm>

namespace qm::artgen {

bool loadFonts(Fonts& fonts, std::string& error) {
    // && stops after the first failure, so bold is not loaded if regular fails, and error holds
    // that font's message.
    return fonts.regular.load(art::regularFontPath(), error) && fonts.bold.load(art::boldFontPath(), error);
}

std::vector<Canvas> makeFrames(int count, const std::function<Canvas(int)>& frame) {
    std::vector<Canvas> out;
    // A negative count reserves nothing and the loop never runs, giving an empty vector.
    out.reserve(std::size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i) out.push_back(frame(i));
    return out;
}

Canvas sheet(const std::vector<Canvas>& frames) {
    // An empty strip becomes a 1 x 1 canvas rather than a zero-size one.
    if (frames.empty()) return Canvas(1, 1);
    int w = frames[0].width(), h = frames[0].height();
    Canvas out(w * int(frames.size()), h);
    // Frame i is copied at x = i x w, using the first frame's size for all: four 40 x 40 frames
    // make a 160 x 40 sheet.
    for (std::size_t i = 0; i < frames.size(); ++i) out.copy(frames[i], int(i) * w, 0);
    return out;
}

int PackageBuilder::add(const std::string& name, const Canvas& picture, int patternWidth, int patternHeight,
                        int skipWidth, int skipHeight, bool transparent) {
    std::string file = name + ".png";
    std::string error;
    // A failed save does not stop the run; only the first error is kept, and the picture is still
    // listed in the manifest.
    if (!art::savePng(picture, folder_ + "/" + file, error, !transparent) && firstError_.empty()) firstError_ = error;
    return manifest_.picture(name, file, patternWidth, patternHeight, skipWidth, skipHeight, transparent);
}

int PackageBuilder::addFrames(const std::string& name, const std::vector<Canvas>& frames, int skipWidth,
                              int skipHeight, bool transparent) {
    // An empty frame list gives a 0 x 0 pattern, which add treats as the whole picture.
    int w = frames.empty() ? 0 : frames[0].width(), h = frames.empty() ? 0 : frames[0].height();
    return add(name, sheet(frames), w, h, skipWidth, skipHeight, transparent);
}

bool PackageBuilder::finish(std::string& error) {
    // No manifest is written if any picture failed to save.
    if (!firstError_.empty()) {
        error = firstError_;
        return false;
    }
    return manifest_.write(folder_, error);
}

}  // namespace qm::artgen
