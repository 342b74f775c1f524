// Moves a damaged file out of the way under a free name, so that saving later never destroys it.
#include "game/shell/keep_aside.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <unistd.h>

namespace qm {

bool keepAside(const std::string& path, std::string& keptPath, std::string& error) {
    constexpr int kMaxTries = 1000;
    for (int n = 1; n <= kMaxTries; ++n) {
        std::string candidate = path + ".damaged" + (n == 1 ? std::string() : std::to_string(n));
        // A hard link claims the name atomically and fails if it is taken, so a kept copy is
        // never replaced; the old name is removed only once the new one exists.
        if (::link(path.c_str(), candidate.c_str()) == 0) {
            ::unlink(path.c_str());
            keptPath = candidate;
            return true;
        }
        if (errno == EEXIST) continue;
        // File systems without hard links: rename, after checking the name is free.
        if (::access(candidate.c_str(), F_OK) == 0) continue;
        if (std::rename(path.c_str(), candidate.c_str()) == 0) {
            keptPath = candidate;
            return true;
        }
        error = path + ": cannot be kept aside as " + candidate + ": " + std::strerror(errno);
        return false;
    }
    error = path + ": cannot be kept aside: too many kept copies already";
    return false;
}

bool keepCopyAside(const std::string& path, std::string& keptPath, std::string& error) {
    constexpr int kMaxTries = 1000;
    for (int n = 1; n <= kMaxTries; ++n) {
        std::string candidate = path + ".damaged" + (n == 1 ? std::string() : std::to_string(n));
        if (::linkat(AT_FDCWD, path.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            keptPath = candidate;
            return true;
        }
        if (errno == EEXIST) continue;
        // No hard link here (another file system, or one without them): copy, never over a kept copy.
        std::error_code ec;
        if (std::filesystem::exists(std::filesystem::symlink_status(candidate))) continue;
        if (std::filesystem::copy_file(path, candidate, std::filesystem::copy_options::none, ec)) {
            keptPath = candidate;
            return true;
        }
        error = path + ": cannot be kept aside as " + candidate + ": " + ec.message();
        return false;
    }
    error = path + ": cannot be kept aside: too many kept copies already";
    return false;
}

std::string fileNameOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace qm
