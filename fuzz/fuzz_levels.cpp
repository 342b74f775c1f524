// Fuzz target: feeds arbitrary bytes to the levels file readers and to the levels text parser.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "levelsfile/levels_file.h"

namespace {

void check(bool ok) {
    if (!ok) __builtin_trap();
}

// As a binary levels file: the three readers agree, and whatever they accept dumps to text that
// builds back into the very same bytes.
void asLevelsFile(std::span<const std::uint8_t> bytes) {
    qm::LevelsFile file;
    std::string error;
    const bool whole = qm::readLevelsFile(bytes, file, error);
    check(whole || !error.empty());

    qm::LevelsDirectory dir;
    std::string dirError;
    const bool names = qm::readLevelsDirectory(bytes, dir, dirError);
    check(names == whole);
    if (!whole) {
        check(dirError == error);
        qm::LevelRecord level;
        qm::readLevel(bytes, 1, level, error);
        return;
    }
    for (std::size_t k = 1; k <= file.levels.size(); ++k) {
        check(dir.levelNames[k - 1] == file.levels[k - 1].levelName);
        qm::LevelRecord level;
        check(qm::readLevel(bytes, static_cast<int>(k), level, error));
        check(level == file.levels[k - 1]);
    }

    const std::string text = qm::levelsToText(file, qm::describeLayout(bytes, file));
    std::vector<std::uint8_t> back;
    check(qm::levelsTextToBytes(text, back, error));
    check(std::equal(back.begin(), back.end(), bytes.begin(), bytes.end()));
}

// As text: whatever parses and builds reads back as the same levels.
void asText(std::span<const std::uint8_t> bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    qm::LevelsFile file;
    qm::LevelsLayout layout;
    std::string error;
    if (!qm::levelsFromText(text, file, layout, error)) {
        check(!error.empty());
        return;
    }
    std::vector<std::uint8_t> built;
    if (!qm::buildLevelsBytes(file, layout, built, error)) {
        check(!error.empty());
        return;
    }
    qm::LevelsFile read;
    check(qm::readLevelsFile(built, read, error));
    check(read.levels == file.levels);
    check(read.header.levelsAuthor == file.header.levelsAuthor && read.header.headerWord == file.header.headerWord);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    asLevelsFile(bytes);
    asText(bytes);
    return 0;
}
