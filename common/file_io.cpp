// Whole-file reading with a size limit, and saving that never leaves a half-written file.
#include "common/file_io.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <strings.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qm {

namespace fs = std::filesystem;

namespace {

// Every temporary file of a save is named "." + target name + kTempMarker + pid + "-XXXXXX".
constexpr const char* kTempMarker = ".qmsave-";
// Keeps the temporary's name within NAME_MAX whatever the length of the target's name.
constexpr std::size_t kTempNameKeep = 120;

std::string why(int err) { return std::strerror(err); }

void setFailure(ReadFailure* failure, ReadFailure what) {
    if (failure) *failure = what;
}

// Opens a regular file for reading without ever waiting (a FIFO would block an ordinary open);
// `size` is its length when opened.
int openRegularFile(const std::string& path, std::uint64_t& size, std::string& error, ReadFailure* failure) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        const int err = errno;
        error = path + ": cannot open: " + why(err);
        // A symbolic link that loops or leads nowhere is something at the path all the same.
        ReadFailure kind = ReadFailure::CannotRead;
        struct stat link {};
        if (err == ELOOP) kind = ReadFailure::NotRegular;
        if (err == ENOENT) kind = ::lstat(path.c_str(), &link) == 0 ? ReadFailure::NotRegular : ReadFailure::Missing;
        if (err == ENOTDIR) kind = ReadFailure::Missing;  // a folder on the way is a file: nothing there
        setFailure(failure, kind);
        return -1;
    }
    if (S_ISDIR(st.st_mode)) {
        error = path + ": is a folder, not a file";
        setFailure(failure, ReadFailure::NotRegular);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        error = path + ": is not a regular file";
        setFailure(failure, ReadFailure::NotRegular);
        return -1;
    }
    int fd = readSystemCalls().open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = path + ": cannot open: " + why(errno);
        setFailure(failure, ReadFailure::CannotRead);
        return -1;
    }
    // Whatever replaced the file since the check above is looked at again through the open file.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = path + (S_ISDIR(st.st_mode) ? ": is a folder, not a file" : ": is not a regular file");
        setFailure(failure, ReadFailure::NotRegular);
        return -1;
    }
    size = static_cast<std::uint64_t>(st.st_size);
    return fd;
}

std::string tooLarge(const std::string& path, std::uint64_t maxBytes) {
    return path + ": file is too large (more than " + std::to_string(maxBytes) + " bytes)";
}

// Reads up to maxBytes + 1 bytes, so that the caller can tell a file longer than maxBytes. With
// `refuseLarger`, a file whose size is already over maxBytes is refused before a byte is read.
bool readUpTo(const std::string& path, std::vector<std::uint8_t>& data, std::uint64_t maxBytes, bool refuseLarger,
              std::string& error, ReadFailure* failure) {
    setFailure(failure, ReadFailure::None);
    std::uint64_t size = 0;
    int fd = openRegularFile(path, size, error, failure);
    if (fd < 0) return false;
    if (refuseLarger && size > maxBytes) {
        ::close(fd);
        error = tooLarge(path, maxBytes) + ": it holds " + std::to_string(size) + " bytes";
        setFailure(failure, ReadFailure::TooLarge);
        return false;
    }
    // One allocation of the size the file has (it may still grow or shrink while it is read).
    data.reserve(static_cast<std::size_t>(std::min(size, maxBytes) + 1));
    std::uint8_t chunk[65536];
    for (;;) {
        const std::uint64_t room = maxBytes + 1 - data.size();
        const size_t want = room < sizeof chunk ? static_cast<size_t>(room) : sizeof chunk;
        ssize_t n = ::read(fd, chunk, want);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = path + ": read error: " + why(errno);
            setFailure(failure, ReadFailure::CannotRead);
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        data.insert(data.end(), chunk, chunk + n);
        if (data.size() > maxBytes) break;
    }
    ::close(fd);
    return true;
}

int realMkstemp(char* name) { return ::mkstemp(name); }
ssize_t realWrite(int fd, const void* data, size_t size) { return ::write(fd, data, size); }
int realFsync(int fd) { return ::fsync(fd); }
int realClose(int fd) { return ::close(fd); }
int realRename(const char* from, const char* to) { return std::rename(from, to); }
int realOpen(const char* path, int flags) { return ::open(path, flags); }

// Follows a chain of symbolic links to the file it ends at (which need not exist yet).
bool resolveLinks(const std::string& path, std::string& resolved, std::string& error) {
    std::string current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            resolved = current;
            return true;
        }
        std::vector<char> target(PATH_MAX + 1);
        ssize_t n = ::readlink(current.c_str(), target.data(), PATH_MAX);
        if (n < 0) {
            error = path + ": cannot follow the symbolic link: " + why(errno);
            return false;
        }
        fs::path next(std::string(target.data(), static_cast<size_t>(n)));
        if (next.is_relative()) next = fs::path(current).parent_path() / next;
        current = next.string();
    }
    error = path + ": too many levels of symbolic links";
    return false;
}

// True for "." + anything + kTempMarker + digits + "-" + six characters; gives the digits.
bool isOurTemporary(const char* name, long& pid) {
    const std::string_view n(name);
    if (n.size() < 2 || n[0] != '.') return false;
    const std::size_t at = n.rfind(kTempMarker);
    if (at == std::string_view::npos) return false;
    const std::string_view rest = n.substr(at + std::strlen(kTempMarker));
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash > 9 || rest.size() != dash + 7) return false;
    pid = 0;
    for (std::size_t i = 0; i < dash; ++i) {
        if (rest[i] < '0' || rest[i] > '9') return false;
        pid = pid * 10 + (rest[i] - '0');
    }
    return pid > 0;
}

// Removes the temporaries that saves killed before they finished left in the folder: those of
// this user whose process no longer runs. A save still running in another process keeps its own.
void removeStaleTemporaries(const std::string& dir) {
    DIR* d = ::opendir(dir.c_str());
    if (!d) return;
    const int dfd = ::dirfd(d);
    while (const dirent* entry = ::readdir(d)) {
        long pid = 0;
        if (!isOurTemporary(entry->d_name, pid) || pid == static_cast<long>(::getpid())) continue;
        struct stat st {};
        if (::fstatat(dfd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
        if (st.st_uid != ::geteuid()) continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        ::unlinkat(dfd, entry->d_name, 0);
    }
    ::closedir(d);
}

}  // namespace

SaveSystemCalls& saveSystemCalls() {
    static SaveSystemCalls calls{realMkstemp, realWrite, realFsync, realClose, realRename};
    return calls;
}

ReadSystemCalls& readSystemCalls() {
    static ReadSystemCalls calls{realOpen};
    return calls;
}

bool readWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error,
                   std::uint64_t maxBytes, ReadFailure* failure) {
    std::vector<std::uint8_t> data;
    if (!readUpTo(path, data, maxBytes, true, error, failure)) return false;
    if (data.size() > maxBytes) {  // it grew while it was read
        error = tooLarge(path, maxBytes);
        setFailure(failure, ReadFailure::TooLarge);
        return false;
    }
    bytes = std::move(data);
    return true;
}

bool readFileStart(const std::string& path, std::vector<std::uint8_t>& bytes, bool& wholeFile, std::string& error,
                   std::uint64_t maxBytes, ReadFailure* failure) {
    std::vector<std::uint8_t> data;
    if (!readUpTo(path, data, maxBytes, false, error, failure)) return false;
    wholeFile = data.size() <= maxBytes;
    if (!wholeFile) data.resize(static_cast<std::size_t>(maxBytes));
    bytes = std::move(data);
    return true;
}

bool saveFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes, std::string& error,
                        std::string* warning) {
    const SaveSystemCalls& sys = saveSystemCalls();
    if (warning) warning->clear();
    std::string real;
    if (!resolveLinks(path, real, error)) return false;
    const std::string shownAs = real == path ? path : path + " (" + real + ")";

    // The mode of the file being replaced is kept; new files get the usual 0644.
    mode_t mode = 0644;
    struct stat st {};
    if (::stat(real.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            error = shownAs + ": cannot save: it is a folder";
            return false;
        }
        if (!S_ISREG(st.st_mode)) {
            error = shownAs + ": cannot save: it is not a regular file";
            return false;
        }
        // Renaming over a file needs only the folder to be writable; a read-only file is a wish
        // that it stay as it is, so it is honoured (also for root, who may write anything).
        if ((st.st_mode & 0222) == 0 || ::access(real.c_str(), W_OK) != 0) {
            error = shownAs + ": cannot save: the file is read-only";
            return false;
        }
        mode = st.st_mode & 07777;
    }

    const fs::path target(real);
    const std::string dir = target.has_parent_path() ? target.parent_path().string() : std::string(".");
    removeStaleTemporaries(dir);

    // A hidden name beside the target, so the rename stays within one file system.
    std::string hidden = "." + target.filename().string().substr(0, kTempNameKeep) + kTempMarker +
                         std::to_string(::getpid()) + "-XXXXXX";
    std::string tmpl = (fs::path(dir) / hidden).string();
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    int fd = sys.mkstemp(name.data());
    if (fd < 0) {
        error = shownAs + ": cannot create a temporary file: " + why(errno);
        return false;
    }
    size_t done = 0;
    bool ok = true;
    int savedErrno = 0;
    while (done < bytes.size()) {
        ssize_t n = sys.write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            savedErrno = n < 0 ? errno : ENOSPC;
            break;
        }
        done += static_cast<size_t>(n);
    }
    if (ok && ::fchmod(fd, mode) != 0) {
        ok = false;
        savedErrno = errno;
    }
    if (ok && sys.fsync(fd) != 0) {
        ok = false;
        savedErrno = errno;
    }
    if (sys.close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (ok && sys.rename(name.data(), real.c_str()) != 0) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) {
        ::unlink(name.data());
        error = shownAs + ": cannot save: " + why(savedErrno);
        return false;
    }
    // The rename lives in the folder: flush it too, or a power cut can undo the save.
    int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0 || sys.fsync(dirFd) != 0) {
        savedErrno = errno;
        if (dirFd >= 0) ::close(dirFd);
        if (warning)
            *warning = shownAs + ": saved, but its folder could not be flushed to disk (" + why(savedErrno) +
                       "): a power cut now could bring the old file back";
        return true;
    }
    ::close(dirFd);
    return true;
}

bool fileReadable(const std::string& path) {
    std::string error;
    std::uint64_t size = 0;
    int fd = openRegularFile(path, size, error, nullptr);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

std::string programFolder() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !exe.has_parent_path()) return "./";
    std::string folder = exe.parent_path().string();
    if (folder.back() != '/') folder.push_back('/');
    return folder;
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

std::string escapeForMessage(std::string_view text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    auto escape = [&](unsigned char c) {
        out += "\\x";
        out += kHex[c >> 4];
        out += kHex[c & 15];
    };
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            if (c < 0x20 || c == 0x7F) escape(c);
            else out += static_cast<char>(c);
            ++i;
            continue;
        }
        // The length of a valid UTF-8 sequence starting here, or 0.
        std::size_t len = 0;
        unsigned char lo = 0x80, hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) len = 2;
        else if (c >= 0xE0 && c <= 0xEF) len = 3, lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
        else if (c >= 0xF0 && c <= 0xF4) len = 4, lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
        bool valid = len != 0 && i + len <= n && s[i + 1] >= lo && s[i + 1] <= hi;
        for (std::size_t k = 2; valid && k < len; ++k) valid = s[i + k] >= 0x80 && s[i + k] <= 0xBF;
        // The C1 control characters (U+0080..U+009F) act on terminals like the ASCII ones.
        if (valid && c == 0xC2 && s[i + 1] <= 0x9F) valid = false;
        if (!valid) {
            escape(c);
            ++i;
            continue;
        }
        out.append(text.substr(i, len));
        i += len;
    }
    return out;
}

std::string causeOf(const std::string& error) {
    const std::size_t colon = error.rfind(": ");
    return colon == std::string::npos ? error : error.substr(colon + 2);
}

std::string errorWithoutPath(const std::string& error, const std::string& path) {
    const std::string prefix = path + ": ";
    return error.compare(0, prefix.size(), prefix) == 0 ? error.substr(prefix.size()) : error;
}

}  // namespace qm
