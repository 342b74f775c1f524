// Where the programs find their data, and where they keep the files they write for their user.
#include "common/program_folders.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/file_io.h"

namespace fs = std::filesystem;

namespace qm {

namespace {

std::string withSeparator(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder.push_back('/');
    return folder;
}

std::string normalFolder(const std::string& folder) {
    // lexically_normal works on the text alone, without touching the disk:
    // "/usr/games/../share/quillmoor/" becomes "/usr/share/quillmoor/", and doubled separators
    // collapse, so two spellings of one folder compare equal.
    return withSeparator(fs::path(folder).lexically_normal().string());
}

// Makes the folder and every missing parent, each private to the user as the base directory
// rules ask (0700); folders already there keep their permissions.
bool makeFolders(const std::string& folder, std::string& error) {
    fs::path sofar;
    for (const fs::path& part : fs::path(folder).lexically_normal()) {
        // Iterating a lexically normal path with a trailing separator yields an empty last part,
        // which would otherwise be appended as a no-op and mkdir'd a second time.
        if (part.empty()) continue;
        sofar /= part;
        // For an absolute path the first part is the root "/", which mkdir always reports as
        // existing; each step creates only what is missing.
        if (::mkdir(sofar.c_str(), 0700) == 0 || errno == EEXIST) continue;
        error = "cannot make the folder " + sofar.string() + " (" + std::strerror(errno) + ")";
        return false;
    }
    struct stat st {};
    // mkdir reports EEXIST for an existing file of any kind at that name, not only a folder, so
    // the loop can pass a plain file; this stat, which follows symbolic links, is what refuses a
    // target that is not a folder.
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        error = folder + " is not a folder";
        return false;
    }
    return true;
}

}  // namespace

std::string findDataFolder(const std::string& programFolder, const std::string& dataFile) {
    const std::string own = withSeparator(programFolder);
    if (fileReadable(findFileNoCase(own, dataFile))) return own;
    // Built on the program's own folder, so a relocated copy finds its data relative to wherever
    // it now sits.
    const std::string installed = normalFolder(own + kInstalledDataFolder);
    if (fileReadable(findFileNoCase(installed, dataFile))) return installed;
    return own;
}

std::string userDataFolder(const char* xdgDataHome, const char* home) {
    // Only an absolute value counts, and it is checked before HOME, so a relative or empty
    // XDG_DATA_HOME falls through to HOME.
    if (xdgDataHome && xdgDataHome[0] == '/') return normalFolder(std::string(xdgDataHome) + "/quillmoor");
    if (home && home[0] == '/') return normalFolder(std::string(home) + "/.local/share/quillmoor");
    return "";
}

std::string chooseFilesFolder(const std::string& programFolder, const std::string& dataDir) {
    const std::string data = normalFolder(dataDir);
    // The data folder is kept only when it is the program's own folder, compared after normalizing
    // both, and access() finds it writable for the process's real user.
    if (data == normalFolder(programFolder) && ::access(data.c_str(), W_OK) == 0) return data;
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') {
        // getpwuid may give null (no account entry), which leaves home null so userDataFolder
        // returns "".
        const passwd* account = ::getpwuid(::getuid());
        home = account ? account->pw_dir : nullptr;
    }
    std::string user = userDataFolder(std::getenv("XDG_DATA_HOME"), home);
    return user.empty() ? data : user;
}

bool prepareFilesFolder(const std::string& filesDir, const std::string& dataDir,
                        const std::vector<std::string>& seedFiles, std::string& error) {
    const std::string files = normalFolder(filesDir);
    // A portable copy writes into its data folder, so there is nothing to make and nothing to
    // seed.
    if (files == normalFolder(dataDir)) return true;
    if (!makeFolders(files, error)) return false;
    for (const std::string& name : seedFiles) {
        std::error_code ec;
        // symlink_status makes any entry under that name count as present, even a dangling link,
        // so no user file is replaced; the error_code form keeps a failed lookup from throwing.
        if (fs::exists(fs::symlink_status(findFileNoCase(files, name), ec))) continue;
        const std::string source = findFileNoCase(withSeparator(dataDir), name);
        // A seed missing from the data folder is for the program's own data check to report.
        if (!fileReadable(source)) continue;
        std::vector<std::uint8_t> bytes;
        // The copy is named as `name` is spelt, not as the source's real case; the first failure
        // ends seeding, and copies already made stay.
        if (!readWholeFile(source, bytes, error) || !saveFileAtomically(files + name, bytes, error)) return false;
    }
    return true;
}

}  // namespace qm
