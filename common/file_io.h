// Whole-file reading with a size limit, and saving that never leaves a half-written file.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace qm {

// Why a read failed, for callers that treat the cases apart: a file that cannot be opened or
// read (no permission, an I/O error) may be whole, while one too large is not what it should be.
enum class ReadFailure {
    None,
    Missing,        // nothing at the path
    NotRegular,     // a folder, a FIFO, a device, a symbolic link that leads nowhere usable
    CannotRead,     // a regular file that could not be opened or read; `error` ends with the cause
    TooLarge,
};

// Reads the whole file. Fails (with a message naming the file) when it cannot be opened, is a
// folder or anything else that is not a regular file (a FIFO or a device is refused at once,
// never waited on), cannot be read, or is larger than maxBytes: that is told from the file's
// size before anything is read, so a huge file costs neither the time nor the memory of reading.
// `failure`, when given, says which of these it was.
bool readWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error,
                   std::uint64_t maxBytes = 256u * 1024u * 1024u, ReadFailure* failure = nullptr);

// Reads at most maxBytes from the start of a regular file; a longer file is not an error.
// `wholeFile` tells whether every byte of the file was read.
bool readFileStart(const std::string& path, std::vector<std::uint8_t>& bytes, bool& wholeFile, std::string& error,
                   std::uint64_t maxBytes, ReadFailure* failure = nullptr);

// The cause at the end of a reader's error ("PATH: cannot open: Permission denied" gives
// "Permission denied"): what follows its last ": ".
std::string causeOf(const std::string& error);

// Saves as a QSaveFile does. The bytes go to a temporary file in the target's folder, which is
// flushed to disk and renamed over the target; then the folder itself is flushed, so that a
// power cut after a save reported as done cannot bring the old file back. On any failure the old
// file is left as it was, byte for byte, and the temporary is removed: false, and `error` says
// why. True once the new file is in place; when its folder could not be flushed after that, the
// save has still gone through (the old file is gone) and `warning`, if given, says that a power
// cut could bring the old file back (otherwise it is cleared).
// - A target that is a symbolic link is written through the link: the file it points to is
//   replaced and the link stays.
// - A target that exists but is read-only, a folder or not a regular file is refused with a
//   message saying so.
// - Temporary files that earlier saves of a program of ours left behind when they were killed
//   (their process is gone) are removed from the folder before saving.
bool saveFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes, std::string& error,
                        std::string* warning = nullptr);

// True when the path names a regular file that can be opened for reading. A folder, a FIFO or a
// device is not one (and is never waited on).
bool fileReadable(const std::string& path);

// The folder of the running program, with a trailing separator ("./" when it cannot be found):
// the programs find their data there.
std::string programFolder();

// Looks up `name` inside `folder` without regard to letter case; returns the real path when
// found, else folder + name.
std::string findFileNoCase(const std::string& folder, const std::string& name);

// Text as it can be printed in a one-line message: control characters (NUL, line breaks, ...),
// DEL and bytes that are not part of valid UTF-8 become \xNN; everything else stays.
std::string escapeForMessage(std::string_view text);

// The readers' errors start with the file's path ("PATH: why"); `why` alone, for a message that
// names the file its own way. Any other error comes back whole.
std::string errorWithoutPath(const std::string& error, const std::string& path);

// The system calls a save makes, replaceable so that tests can make each one fail. Every field
// starts as the real call; `fsync` is used for the temporary file and then for its folder.
struct SaveSystemCalls {
    int (*mkstemp)(char* nameTemplate);
    ssize_t (*write)(int fd, const void* data, size_t size);
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);
};
SaveSystemCalls& saveSystemCalls();

// The system call a read opens its file with, replaceable so that tests can refuse a file that
// the test's user (root, say) could open anyway.
struct ReadSystemCalls {
    int (*open)(const char* path, int flags);
};
ReadSystemCalls& readSystemCalls();

}  // namespace qm
