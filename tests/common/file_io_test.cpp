// Whole-file reading limits and atomic saving.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/file_io.h"

#include <cerrno>
#include <chrono>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// One scratch folder per process, named by its pid, so test processes running side by side never
// share files; create_directories accepts a folder that already exists, and each test removes the
// whole folder with remove_all when it ends.
fs::path tempDir() {
    fs::path dir = fs::temp_directory_path() / ("qm_fileio_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir;
}

// Read in binary mode so the bytes are compared exactly as the save wrote them.
std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// The second save is shorter than the first: 4 bytes, then 3. A save that overwrote in place
// without truncating would leave "new!", so reading back exactly "new" shows the old file was
// replaced whole.
TEST(FileIo, SaveReplacesWholeFileAndLeavesNoTemporary) {
    fs::path dir = tempDir();
    fs::path file = dir / "a.bin";
    std::string error;
    std::vector<std::uint8_t> first{'o', 'l', 'd', '!'};
    std::vector<std::uint8_t> second{'n', 'e', 'w'};
    ASSERT_TRUE(qm::saveFileAtomically(file.string(), first, error)) << error;
    ASSERT_TRUE(qm::saveFileAtomically(file.string(), second, error)) << error;
    EXPECT_EQ(readText(file), "new");
    // Exactly one entry in the folder means the save's temporary was renamed into place or
    // removed, never left beside the target.
    int entries = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(dir)) ++entries;
    EXPECT_EQ(entries, 1);
    fs::remove_all(dir);
}

TEST(FileIo, SaveToAPathInAMissingFolderFails) {
    fs::path dir = tempDir();
    fs::path file = dir / "keep.bin";
    std::string error;
    std::vector<std::uint8_t> old{'k', 'e', 'e', 'p'};
    ASSERT_TRUE(qm::saveFileAtomically(file.string(), old, error));
    // A target inside a folder that does not exist cannot be written.
    std::vector<std::uint8_t> next{'x'};
    // The old file must come through the failed save unchanged, and the error must name the path
    // it could not write.
    EXPECT_FALSE(qm::saveFileAtomically((dir / "missing" / "keep.bin").string(), next, error));
    EXPECT_NE(error.find("missing"), std::string::npos);
    EXPECT_EQ(readText(file), "keep");
    fs::remove_all(dir);
}

TEST(FileIo, ReadRefusesFilesOverTheLimitAndMissingFiles) {
    fs::path dir = tempDir();
    fs::path file = dir / "big.bin";
    std::ofstream(file, std::ios::binary) << std::string(100, 'x');
    std::vector<std::uint8_t> bytes;
    std::string error;
    // The limit is inclusive: a file of exactly 100 bytes is read with a limit of 100 and refused
    // with 99.
    EXPECT_TRUE(qm::readWholeFile(file.string(), bytes, error, 100));
    EXPECT_EQ(bytes.size(), 100u);
    EXPECT_FALSE(qm::readWholeFile(file.string(), bytes, error, 99));
    EXPECT_NE(error.find("too large"), std::string::npos);
    // With no limit given the default applies; a missing file is refused with its name in the
    // message.
    EXPECT_FALSE(qm::readWholeFile((dir / "nope").string(), bytes, error));
    EXPECT_NE(error.find("nope"), std::string::npos);
    fs::remove_all(dir);
}

// Bytes this process has taken in through read() and the like so far.
std::uint64_t bytesReadSoFar() {
    // /proc/self/io is Linux only. Reading it goes through read() too, so its own text adds to
    // rchar; this is why the caller allows a margin instead of expecting no change at all.
    std::ifstream io("/proc/self/io");
    std::string key;
    std::uint64_t value = 0;
    // Each line is "key: value", so one key and one number are taken per line until rchar appears.
    while (io >> key >> value)
        if (key == "rchar:") return value;
    ADD_FAILURE() << "no rchar in /proc/self/io";
    return 0;
}

TEST(FileIo, AFileOverTheLimitIsRefusedFromItsSizeBeforeAnythingIsRead) {
    fs::path dir = tempDir();
    fs::path file = dir / "huge.dxg";
    std::ofstream(file, std::ios::binary) << "PK";
    // The ull suffix keeps 3 * 1024^3 = 3221225472 from overflowing int. The file holds "PK" and
    // then a hole that needs no disk space.
    fs::resize_file(file, 3ull * 1024 * 1024 * 1024);  // sparse: takes no room on the disk
    std::vector<std::uint8_t> bytes;
    std::string error;
    const std::uint64_t before = bytesReadSoFar();
    EXPECT_FALSE(qm::readWholeFile(file.string(), bytes, error));  // the limit of 256 MiB
    // Under 64 KiB read, against 3 GiB on disk, shows the size was taken from the file's metadata
    // before any reading began.
    EXPECT_LT(bytesReadSoFar() - before, 64u * 1024) << "the file was read before it was refused";
    // 268435456 is 256 * 1024 * 1024; the message gives both the limit and the real size.
    EXPECT_NE(error.find("huge.dxg: file is too large (more than 268435456 bytes): it holds 3221225472 bytes"),
              std::string::npos)
        << error;
    EXPECT_TRUE(bytes.empty());
    fs::remove_all(dir);
}

TEST(FileIo, FindsFilesWithoutRegardToCase) {
    fs::path dir = tempDir();
    std::ofstream(dir / "Quillmoor.Cfg") << "x";
    std::string folder = dir.string() + "/";
    // The name on disk is returned with its own case; with no match the name is returned as asked,
    // joined to the folder.
    EXPECT_EQ(qm::findFileNoCase(folder, "Quillmoor.cfg"), folder + "Quillmoor.Cfg");
    EXPECT_EQ(qm::findFileNoCase(folder, "absent.txt"), folder + "absent.txt");
    fs::remove_all(dir);
}

namespace {

std::vector<std::uint8_t> bytesOf(const std::string& s) { return {s.begin(), s.end()}; }

int entriesIn(const fs::path& dir) {
    int n = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(dir)) ++n;
    return n;
}

// Makes one of the save's system calls fail for the length of a test; every call is counted.
struct FaultySaves {
    FaultySaves() { saved = qm::saveSystemCalls(); }
    ~FaultySaves() {
        // Restore the saved hooks and clear the pointer, so a later save neither reaches a
        // destroyed object nor keeps the faults.
        qm::saveSystemCalls() = saved;
        current() = nullptr;
    }
    // The replacement calls are captureless lambdas, so this static pointer is their only way to
    // reach the test's state.
    static FaultySaves*& current() {
        static FaultySaves* f = nullptr;
        return f;
    }
    qm::SaveSystemCalls saved;
    // An empty name fails nothing, but every call is still counted and recorded.
    std::string failing;          // "mkstemp", "write", "shortwrite", "fsync", "close", "rename", "folderfsync"
    int writes = 0;
    std::vector<bool> fsyncOnFolder;  // one entry per fsync: was its descriptor a folder?

    void install(const std::string& which) {
        failing = which;
        current() = this;
        qm::SaveSystemCalls& c = qm::saveSystemCalls();
        c.mkstemp = [](char* t) {
            // The comma expression sets errno and returns -1, and no temporary file is created.
            if (current()->failing == "mkstemp") return errno = ENOSPC, -1;
            return ::mkstemp(t);
        };
        // Every call is counted, whether or not it fails.
        c.write = [](int fd, const void* d, size_t n) -> ssize_t {
            FaultySaves& f = *current();
            ++f.writes;
            if (f.failing == "write") return errno = ENOSPC, -1;
            // Half of the bytes go through, then the disk is full.
            if (f.failing == "shortwrite") {
                // For the 200000-byte save below, the first call writes 100000 bytes and every
                // later call fails with ENOSPC, so the save is left with a temporary holding only
                // part of the data. A 1-byte request is written whole.
                if (f.writes == 1) return ::write(fd, d, n > 1 ? n / 2 : n);
                return errno = ENOSPC, -1;
            }
            return ::write(fd, d, n);
        };
        c.fsync = [](int fd) {
            FaultySaves& f = *current();
            struct stat st {};
            // fstat on the descriptor tells the file's fsync from the folder's. The entry is
            // recorded before any failure, so the order of calls is kept even when one of them
            // fails.
            const bool folder = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
            f.fsyncOnFolder.push_back(folder);
            // "fsync" fails only the file and "folderfsync" only the folder, so each step can be
            // made to fail on its own.
            if (f.failing == "fsync" && !folder) return errno = EIO, -1;
            if (f.failing == "folderfsync" && folder) return errno = EIO, -1;
            return ::fsync(fd);
        };
        c.close = [](int fd) {
            // The real close runs first, so the descriptor is released even when a failure is
            // reported and nothing stays open across the six cases.
            int r = ::close(fd);
            if (current()->failing == "close") return errno = EIO, -1;
            return r;
        };
        c.rename = [](const char* a, const char* b) {
            // EXDEV is the error a rename gives across file systems; the target itself is never
            // touched.
            if (current()->failing == "rename") return errno = EXDEV, -1;
            return std::rename(a, b);
        };
    }
};

}  // namespace

TEST(FileIo, EveryFailingSystemCallKeepsTheOldFileByteForByte) {
    fs::path dir = tempDir();
    fs::path file = dir / "keep.bin";
    std::string old;
    // 70000 bytes of i * 7, which wraps as char, so a partial overwrite shows up anywhere in the
    // file. The new data is 200000 bytes of 'n'.
    for (int i = 0; i < 70000; ++i) old.push_back(static_cast<char>(i * 7));
    std::string error;
    ASSERT_TRUE(qm::saveFileAtomically(file.string(), bytesOf(old), error)) << error;
    const std::vector<std::uint8_t> next(200000, 'n');
    // "folderfsync" is not in this list: a failure there comes after the rename, and the next test
    // shows the save still succeeds in that case.
    for (std::string which : {"mkstemp", "write", "shortwrite", "fsync", "close", "rename"}) {
        FaultySaves faults;
        faults.install(which);
        error.clear();
        EXPECT_FALSE(qm::saveFileAtomically(file.string(), next, error)) << which;
        EXPECT_NE(error.find("keep.bin"), std::string::npos) << which << ": " << error;
        EXPECT_EQ(readText(file), old) << which;
        EXPECT_EQ(entriesIn(dir), 1) << which << ": the temporary is removed";
    }
    fs::remove_all(dir);
}

TEST(FileIo, TheFolderIsFlushedAfterTheRename) {
    fs::path dir = tempDir();
    fs::path file = dir / "synced.bin";
    std::string error;
    {
        FaultySaves faults;
        // No fault is set, so the hooks only record; exactly two fsyncs happen, on the file first
        // and then on its folder.
        faults.install("");
        ASSERT_TRUE(qm::saveFileAtomically(file.string(), bytesOf("data"), error)) << error;
        ASSERT_EQ(faults.fsyncOnFolder.size(), 2u);
        EXPECT_FALSE(faults.fsyncOnFolder[0]) << "the temporary file first";
        EXPECT_TRUE(faults.fsyncOnFolder[1]) << "then its folder";
    }
    {
        // The new file is in place: the save has gone through, with a warning.
        FaultySaves faults;
        faults.install("folderfsync");
        std::string warning;
        EXPECT_TRUE(qm::saveFileAtomically(file.string(), bytesOf("more"), error, &warning));
        EXPECT_EQ(readText(file), "more");
        EXPECT_NE(warning.find("synced.bin: saved, but its folder could not be flushed to disk"), std::string::npos)
            << warning;
        EXPECT_EQ(entriesIn(dir), 1);
    }
    {
        // The warning is set to "stale" first, to show that a fully successful save clears it.
        std::string warning = "stale";
        ASSERT_TRUE(qm::saveFileAtomically(file.string(), bytesOf("again"), error, &warning)) << error;
        EXPECT_EQ(warning, "") << "a save that fully succeeded has no warning";
    }
    fs::remove_all(dir);
}

TEST(FileIo, SaveWritesThroughASymbolicLink) {
    fs::path dir = tempDir();
    fs::create_directories(dir / "real");
    std::string error;
    ASSERT_TRUE(qm::saveFileAtomically((dir / "real" / "target.cfg").string(), bytesOf("old"), error));
    // The link targets are relative and resolve against dir, so link2.cfg leads through link.cfg
    // to real/target.cfg.
    fs::create_symlink("real/target.cfg", dir / "link.cfg");
    fs::create_symlink("link.cfg", dir / "link2.cfg");
    ASSERT_TRUE(qm::saveFileAtomically((dir / "link2.cfg").string(), bytesOf("new"), error)) << error;
    EXPECT_TRUE(fs::is_symlink(dir / "link.cfg"));
    EXPECT_TRUE(fs::is_symlink(dir / "link2.cfg"));
    EXPECT_EQ(readText(dir / "real" / "target.cfg"), "new");
    // The temporary is made beside the real target and never beside the links. dir holds only
    // real, link.cfg and link2.cfg, which is why the count is 3.
    EXPECT_EQ(entriesIn(dir / "real"), 1);
    EXPECT_EQ(entriesIn(dir), 3);
    fs::remove_all(dir);
}

TEST(FileIo, ReadOnlyFoldersAndOddTargetsAreRefusedWithAClearMessage) {
    fs::path dir = tempDir();
    fs::path file = dir / "locked.cfg";
    std::string error;
    ASSERT_TRUE(qm::saveFileAtomically(file.string(), bytesOf("locked"), error));
    // Only read permission for all, so the error must say the file is read-only and the old text
    // must stay.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(qm::saveFileAtomically(file.string(), bytesOf("changed"), error));
    EXPECT_NE(error.find("read-only"), std::string::npos) << error;
    EXPECT_EQ(readText(file), "locked");
    fs::create_directory(dir / "folder.cfg");
    EXPECT_FALSE(qm::saveFileAtomically((dir / "folder.cfg").string(), bytesOf("x"), error));
    EXPECT_NE(error.find("folder"), std::string::npos) << error;
    ASSERT_EQ(::mkfifo((dir / "fifo.cfg").c_str(), 0644), 0);
    EXPECT_FALSE(qm::saveFileAtomically((dir / "fifo.cfg").string(), bytesOf("x"), error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    // The fifo is still a fifo: the save refused the target instead of renaming a regular file
    // over it.
    EXPECT_EQ(fs::status(dir / "fifo.cfg").type(), fs::file_type::fifo);
    fs::remove_all(dir);
}

TEST(FileIo, SaveKeepsTheModeOfTheFileItReplaces) {
    fs::path dir = tempDir();
    fs::path file = dir / "mode.cfg";
    std::string error;
    ASSERT_TRUE(qm::saveFileAtomically(file.string(), bytesOf("a"), error));
    // A new file gets 0644; saving over a file whose mode was set to 0600 keeps 0600.
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms(0644));
    fs::permissions(file, fs::perms(0600));
    ASSERT_TRUE(qm::saveFileAtomically(file.string(), bytesOf("b"), error));
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms(0600));
    fs::remove_all(dir);
}

TEST(FileIo, TemporariesOfKilledSavesAreRemovedByTheNextSaveIntoTheFolder) {
    fs::path dir = tempDir();
    // A process that has ended: its pid names no running process any more.
    pid_t child = ::fork();
    // The child exits at once and waitpid reaps it, so its pid belongs to no running process.
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    const std::string dead = std::to_string(child);
    const std::string alive = "1";  // init runs as long as the system does
    const std::string self = std::to_string(::getpid());
    // Stale names have the form ".<name>.qmsave-<dead pid>-<six characters>", whatever the target
    // file is called.
    const std::vector<std::string> stale{".other.grf.qmsave-" + dead + "-a1B2c3", ".x.qmsave-" + dead + "-zzzzzz"};
    // Kept are a temporary of a live pid (1), one of this process, a name without the qmsave tag,
    // a name without the leading dot, and a suffix of seven characters.
    const std::vector<std::string> kept{".other.grf.qmsave-" + alive + "-a1B2c3",
                                        ".other.grf.qmsave-" + self + "-a1B2c3", ".other.grf.aBcDeF",
                                        "other.grf.qmsave-" + dead + "-a1B2c3", ".other.qmsave-" + dead + "-toolong"};
    for (const auto& n : stale) std::ofstream(dir / n) << std::string(1000, 't');
    for (const auto& n : kept) std::ofstream(dir / n) << "t";
    std::string error;
    ASSERT_TRUE(qm::saveFileAtomically((dir / "new.bin").string(), bytesOf("x"), error)) << error;
    for (const auto& n : stale) EXPECT_FALSE(fs::exists(dir / n)) << n;
    for (const auto& n : kept) EXPECT_TRUE(fs::exists(dir / n)) << n;
    fs::remove_all(dir);
}

TEST(FileIo, ReadersRefuseFoldersAndFifosAtOnce) {
    fs::path dir = tempDir();
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
    fs::create_directory(dir / "folder");
    std::vector<std::uint8_t> bytes;
    std::string error;
    // Opening a fifo for reading would wait for a writer; the 5-second bound shows the fifo is
    // refused without ever blocking.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(qm::readWholeFile((dir / "pipe").string(), bytes, error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    EXPECT_FALSE(qm::fileReadable((dir / "pipe").string()));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_FALSE(qm::readWholeFile((dir / "folder").string(), bytes, error));
    EXPECT_NE(error.find("is a folder"), std::string::npos) << error;
    EXPECT_FALSE(qm::fileReadable((dir / "folder").string()));
    std::ofstream(dir / "file") << "abc";
    EXPECT_TRUE(qm::fileReadable((dir / "file").string()));
    fs::remove_all(dir);
}

TEST(FileIo, ReadFileStartReadsThePrefixOfALongerFile) {
    fs::path dir = tempDir();
    std::ofstream(dir / "long") << std::string(100000, 'L') + "tail";
    std::vector<std::uint8_t> bytes;
    bool whole = true;
    std::string error;
    // The file holds 100004 bytes. A limit of 70000 yields the first 70000 with whole false; a
    // limit equal to the size yields all of it with whole true.
    ASSERT_TRUE(qm::readFileStart((dir / "long").string(), bytes, whole, error, 70000)) << error;
    EXPECT_EQ(bytes.size(), 70000u);
    EXPECT_FALSE(whole);
    ASSERT_TRUE(qm::readFileStart((dir / "long").string(), bytes, whole, error, 100004));
    EXPECT_EQ(bytes.size(), 100004u);
    EXPECT_TRUE(whole);
    fs::remove_all(dir);
}

TEST(FileIo, MessagesEscapeControlCharactersNulsAndBrokenUtf8) {
    using qm::escapeForMessage;
    EXPECT_EQ(escapeForMessage("plain text: 42"), "plain text: 42");
    // The explicit length of 3 is needed because a literal stops at the NUL. NUL, bytes below 0x20
    // and 0x7F come out as \xHH in upper-case hex.
    EXPECT_EQ(escapeForMessage(std::string("a\0b", 3)), "a\\x00b");
    // ESC followed by "[2J" is a terminal clear-screen sequence; once ESC is escaped it is printed
    // as text.
    EXPECT_EQ(escapeForMessage("line\nbreak\r\x1b[2J\x7f"), "line\\x0Abreak\\x0D\\x1B[2J\\x7F");
    EXPECT_EQ(escapeForMessage("caf\xC3\xA9 \xE2\x82\xAC"), "caf\xC3\xA9 \xE2\x82\xAC") << "valid UTF-8 stays";
    EXPECT_EQ(escapeForMessage("\xE9t\xE9"), "\\xE9t\\xE9") << "Latin-1 bytes are not UTF-8";
    // C2 85 is well-formed UTF-8 for U+0085, but it is a control character, so it is escaped byte
    // by byte.
    EXPECT_EQ(escapeForMessage("\xC2\x85"), "\\xC2\\x85") << "a C1 control";
    EXPECT_EQ(escapeForMessage("\xE2\x82"), "\\xE2\\x82") << "a sequence cut short";
    EXPECT_EQ(escapeForMessage("\xC0\xAF"), "\\xC0\\xAF") << "an overlong form";
    EXPECT_EQ(escapeForMessage("\xED\xA0\x80"), "\\xED\\xA0\\x80") << "a surrogate";
}
