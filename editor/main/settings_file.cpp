// Whether the editor's settings file is one it can read: looked at with stat, never opened.
#include "editor/main/settings_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "common/file_io.h"

namespace qm {

std::string settingsFileProblem(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return errno == ENOENT ? "" : escapeForMessage(path) + " cannot be looked at: " + std::strerror(errno);
    if (!S_ISREG(info.st_mode)) return escapeForMessage(path) + " is not a regular file";
    if (std::uint64_t(info.st_size) > kMaxSettingsFileBytes)
        return escapeForMessage(path) + " is " + std::to_string(info.st_size) + " bytes long; a settings file is at most " +
               std::to_string(kMaxSettingsFileBytes) + " bytes";
    return "";
}

}  // namespace qm
