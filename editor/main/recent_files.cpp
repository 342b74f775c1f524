// The list of levels files opened or saved last.
#include "editor/main/recent_files.h"

#include <algorithm>
#include <filesystem>

namespace qm {

namespace {

// The same file named from another working folder is the same entry.
std::string absolutePath(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return ec ? path : absolute.lexically_normal().string();
}

}  // namespace

void RecentFiles::set(const std::vector<std::string>& paths) {
    paths_.clear();
    for (const std::string& path : paths) {
        if (path.empty() || std::find(paths_.begin(), paths_.end(), path) != paths_.end()) continue;
        if (paths_.size() == kMaxFiles) break;
        paths_.push_back(path);
    }
}

void RecentFiles::add(const std::string& path) {
    const std::string absolute = absolutePath(path);
    remove(absolute);
    paths_.insert(paths_.begin(), absolute);
    if (paths_.size() > kMaxFiles) paths_.resize(kMaxFiles);
}

void RecentFiles::remove(const std::string& path) {
    paths_.erase(std::remove(paths_.begin(), paths_.end(), path), paths_.end());
}

}  // namespace qm
