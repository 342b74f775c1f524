// The levels files opened or saved last, most recent first, for the File menu's "Open recent".
#pragma once

#include <string>
#include <vector>

namespace qm {

class RecentFiles {
public:
    static constexpr std::size_t kMaxFiles = 8;

    const std::vector<std::string>& paths() const { return paths_; }
    // Takes a list as it was kept: empty entries and repeats dropped, at most kMaxFiles.
    void set(const std::vector<std::string>& paths);
    // Puts a file first (as an absolute path), once.
    void add(const std::string& path);
    void remove(const std::string& path);
    void clear() { paths_.clear(); }

private:
    std::vector<std::string> paths_;
};

}  // namespace qm
