// Test-play: the one-level levels file and the temporary folder it is written to.
#include "editor/main/test_play.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace qm {

// Only the header word and author are taken from the open file; the count is set to 1 to match the
// single record.
LevelsFile singleLevelFile(const Tlevels& header, const LevelRecord& level) {
    LevelsFile file;
    file.header.headerWord = header.headerWord;
    file.header.levelsAuthor = header.levelsAuthor;
    file.header.levelCount = 1;
    file.levels.push_back(level);
    return file;
}

PlayFolder::~PlayFolder() {
    // A folder never made leaves nothing to remove; errors from remove_all go into ec and are
    // ignored.
    if (folder_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
}

std::string PlayFolder::nextFile(std::string& error) {
    if (folder_.empty()) {
        std::error_code ec;
        // mkdtemp replaces the trailing XXXXXX in place with a unique name and makes the folder,
        // so the pattern string itself becomes the folder's path.
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "quillmoor-play-XXXXXX").string();
        if (ec || ::mkdtemp(pattern.data()) == nullptr) {
            error = "no temporary folder could be made for it: " +
                    (ec ? ec.message() : std::string(std::strerror(errno)));
            return "";
        }
        folder_ = pattern;
    }
    // files_ counts up from 1 for the folder's life, so each call names a new file: level-1.lev,
    // then level-2.lev.
    return folder_ + "/level-" + std::to_string(++files_) + ".lev";
}

namespace {

std::string withoutLevExtension(const std::string& path) {
    // Only a name longer than ".lev" loses the extension: "level-1.lev" gives "level-1", while
    // ".lev" alone stays whole.
    return path.size() > 4 && path.compare(path.size() - 4, 4, ".lev") == 0 ? path.substr(0, path.size() - 4) : path;
}

}  // namespace

std::string PlayFolder::errorFileOf(const std::string& levelsPath) {
    return withoutLevExtension(levelsPath) + ".err";
}

std::string PlayFolder::statusFileOf(const std::string& levelsPath) {
    return withoutLevExtension(levelsPath) + ".status";
}

bool programRunnable(const std::string& path) {
    std::error_code ec;
    // Both a regular file and, by access with X_OK, executable for this process.
    return std::filesystem::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace qm
