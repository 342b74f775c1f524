// Whole-file reading limits and atomic saving.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/file_io.h"

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

fs::path tempDir() {
    fs::path dir = fs::temp_directory_path() / ("qm_fileio_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir;
}

std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(FileIo, SaveReplacesWholeFileAndLeavesNoTemporary) {
    fs::path dir = tempDir();
    fs::path file = dir / "a.bin";
    std::string error;
    std::vector<std::uint8_t> first{'o', 'l', 'd', '!'};
    std::vector<std::uint8_t> second{'n', 'e', 'w'};
    ASSERT_TRUE(qm::saveFileAtomically(file.string(), first, error)) << error;
    ASSERT_TRUE(qm::saveFileAtomically(file.string(), second, error)) << error;
    EXPECT_EQ(readText(file), "new");
    int entries = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(dir)) ++entries;
    EXPECT_EQ(entries, 1);
    fs::remove_all(dir);
}

TEST(FileIo, FailedSaveKeepsTheOldFile) {
    fs::path dir = tempDir();
    fs::path file = dir / "keep.bin";
    std::string error;
    std::vector<std::uint8_t> old{'k', 'e', 'e', 'p'};
    ASSERT_TRUE(qm::saveFileAtomically(file.string(), old, error));
    // A target inside a folder that does not exist cannot be written.
    std::vector<std::uint8_t> next{'x'};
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
    EXPECT_TRUE(qm::readWholeFile(file.string(), bytes, error, 100));
    EXPECT_EQ(bytes.size(), 100u);
    EXPECT_FALSE(qm::readWholeFile(file.string(), bytes, error, 99));
    EXPECT_NE(error.find("too large"), std::string::npos);
    EXPECT_FALSE(qm::readWholeFile((dir / "nope").string(), bytes, error));
    EXPECT_NE(error.find("nope"), std::string::npos);
    fs::remove_all(dir);
}

TEST(FileIo, FindsFilesWithoutRegardToCase) {
    fs::path dir = tempDir();
    std::ofstream(dir / "Quillmoor.Cfg") << "x";
    std::string folder = dir.string() + "/";
    EXPECT_EQ(qm::findFileNoCase(folder, "Quillmoor.cfg"), folder + "Quillmoor.Cfg");
    EXPECT_EQ(qm::findFileNoCase(folder, "absent.txt"), folder + "absent.txt");
    fs::remove_all(dir);
}
