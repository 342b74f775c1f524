// Whole-file reading with a size limit, and saving that never leaves a half-written file.
#include "common/file_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <strings.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qm {

namespace fs = std::filesystem;

bool readWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error,
                   std::uint64_t maxBytes) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        error = path + ": cannot open: " + std::strerror(errno);
        return false;
    }
    std::vector<std::uint8_t> data;
    std::uint8_t chunk[65536];
    for (;;) {
        size_t n = std::fread(chunk, 1, sizeof chunk, f);
        if (n > 0) {
            if (data.size() + n > maxBytes) {
                std::fclose(f);
                error = path + ": file is too large (more than " + std::to_string(maxBytes) + " bytes)";
                return false;
            }
            data.insert(data.end(), chunk, chunk + n);
        }
        if (n < sizeof chunk) break;
    }
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        error = path + ": read error";
        return false;
    }
    bytes = std::move(data);
    return true;
}

bool saveFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes, std::string& error) {
    fs::path target(path);
    fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // A hidden name beside the target, so the rename stays within one file system.
    std::string hidden = ".";
    hidden += target.filename().string();
    hidden += ".XXXXXX";
    std::string tmpl = (dir / hidden).string();
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    int fd = mkstemp(name.data());
    if (fd < 0) {
        error = path + ": cannot create a temporary file: " + std::strerror(errno);
        return false;
    }
    size_t done = 0;
    bool ok = true;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        done += static_cast<size_t>(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    int savedErrno = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (ok) {
        // Keep the permissions of the file being replaced; new files get the usual 0644.
        struct stat st {};
        mode_t mode = (::stat(path.c_str(), &st) == 0) ? (st.st_mode & 07777) : 0644;
        ::chmod(name.data(), mode);
        if (std::rename(name.data(), path.c_str()) != 0) {
            ok = false;
            savedErrno = errno;
        }
    }
    if (!ok) {
        std::remove(name.data());
        error = path + ": cannot save: " + std::strerror(savedErrno);
        return false;
    }
    return true;
}

bool fileReadable(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

std::string findFileNoCase(const std::string& folder, const std::string& name) {
    std::string direct = folder + name;
    if (fileReadable(direct)) return direct;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder.empty() ? "." : folder, ec)) {
        std::string candidate = entry.path().filename().string();
        if (strcasecmp(candidate.c_str(), name.c_str()) == 0) return folder + candidate;
    }
    return direct;
}

}  // namespace qm
