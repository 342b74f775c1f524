// Saves a package's pictures and its manifest into the folder the packer reads.
#include "menugen/package_folder.h"

namespace qm::menu {

void PackageFolder::add(const std::string& name, const art::Canvas& picture, bool transparent) {
    if (!error_.empty()) return;
    const std::string file = name + ".png";
    std::string error;
    if (!art::savePng(picture, folder_ + "/" + file, error, !transparent)) {
        error_ = error;
        return;
    }
    manifest_.picture(name, file, 0, 0, 0, 0, transparent);
}

bool PackageFolder::finish(std::string& error) {
    if (error_.empty() && !manifest_.write(folder_, error_)) {
        if (error_.empty()) error_ = "cannot write the manifest in " + folder_;
    }
    error = error_;
    return error_.empty();
}

}  // namespace qm::menu
