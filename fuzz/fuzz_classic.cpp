// Fuzz target: feeds arbitrary bytes to the editor's reader of classic levels files and translates every level it accepts.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "editor/dialogs/classic_source.h"

namespace {

void check(bool ok) {
    if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Short inputs are padded to a whole file with their own bytes repeated, so that the fuzzer
    // reaches the checks and the translation without having to grow 170 496 bytes first.
    std::vector<std::uint8_t> bytes(data, data + size);
    if (size > 0 && size < std::size_t(qm::kClassicFileBytes) && data[0] % 2 == 0)
        while (bytes.size() < std::size_t(qm::kClassicFileBytes)) bytes.push_back(data[bytes.size() % size]);

    qm::ClassicSource source;
    std::string error;
    const bool read = qm::readClassicSource(bytes, source, error);
    check(read == (bytes.size() >= std::size_t(qm::kClassicFileBytes)));
    check(read || !error.empty());
    if (!read) return 0;
    check(source.bytes.size() == std::size_t(qm::kClassicFileBytes));
    qm::EditorLevel level;
    level.makeNew();
    for (int n = 1; n <= qm::kClassicLevels; ++n) {
        check(qm::classicTitle(source, n).size() == std::size_t(qm::kClassicTitleBytes));
        qm::translateClassicLevel(source, n, level);
        check(level.width == 58 && level.height == 22);
        const qm::LevelCell& corner = level.cell(22, 58);
        check(corner.layer == qm::kLayerNormal || corner.layer == qm::kLayerOnTop);
    }
    return 0;
}
