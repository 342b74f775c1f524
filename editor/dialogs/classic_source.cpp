// Reading the classic levels file and translating its elements into this game's tile codes.
#include "editor/dialogs/classic_source.h"

#include "common/file_io.h"
#include "levelsfile/tile_catalogue.h"

namespace qm {

namespace {

const std::uint8_t* record(const ClassicSource& source, int n) {
    // Levels are numbered from 1, so level 1 starts at byte 0 and level n at (n - 1) times the
    // record size; n is not checked against kClassicLevels.
    return source.bytes.data() + std::size_t(n - 1) * kClassicRecordBytes;
}

}  // namespace

bool readClassicSource(std::span<const std::uint8_t> bytes, ClassicSource& out, std::string& error) {
    // A shorter input is refused; a longer one is accepted, and only its first kClassicFileBytes
    // bytes are kept.
    if (bytes.size() < std::size_t(kClassicFileBytes)) {
        error = "it is " + std::to_string(bytes.size()) + " bytes long, and a classic levels file holds " +
                std::to_string(kClassicLevels) + " levels in " + std::to_string(kClassicFileBytes) + " bytes";
        return false;
    }
    out.bytes.assign(bytes.begin(), bytes.begin() + kClassicFileBytes);
    return true;
}

bool loadClassicSource(const std::string& path, ClassicSource& out, std::string& error) {
    std::vector<std::uint8_t> bytes;
    bool whole = false;
    // At most kClassicFileBytes are read, so `whole` is not looked at: a longer file is simply
    // cut, and a short one fails in readClassicSource.
    if (!readFileStart(path, bytes, whole, error, kClassicFileBytes)) return false;
    if (!readClassicSource(bytes, out, error)) {
        // The reader's own errors already begin with the path; this prefix gives the parse error
        // the same "PATH: why" form.
        error = path + ": " + error;
        return false;
    }
    return true;
}

std::string classicTitle(const ClassicSource& source, int n) {
    const std::uint8_t* title = record(source, n) + kClassicTitleOffset;
    // The fixed-width title is copied byte for byte, padding included; no terminator is searched
    // for.
    return std::string(reinterpret_cast<const char*>(title), kClassicTitleBytes);
}

std::array<LevelCell, 256> classicTranslationTable() {
    using namespace tile;
    std::array<LevelCell, 256> table;
    // Every byte value not set below becomes kCircuitA on the normal layer, so unknown elements
    // still give a valid cell.
    table.fill({kCircuitA, 0, kLayerNormal, 0});
    auto set = [&](int b, std::int32_t code, std::int32_t pattern = 0, std::int32_t layer = kLayerNormal) {
        // The second field stays 0 and is never copied into a level by translateClassicLevel.
        table[std::size_t(b)] = {code, 0, layer, pattern};
    };
    set(0, kEmpty);
    set(1, kBall);
    set(2, kCircuitA);
    set(3, kCircuitA);  // the player's start is set in the levels dialog
    set(4, kInfotron);
    set(5, kWallCracked);
    set(6, kHardware);
    set(7, kExit);
    set(8, kCharge);
    // Bytes 9 to 16 cycle through four port codes from kPortRight: 9 and 13 give kPortRight, 12
    // and 16 give kPortRight + 3, all on top.
    for (int b = 9; b <= 16; ++b) set(b, kPortRight + (b - 9) % 4, 0, kLayerOnTop);  // ports and special ports
    set(17, kCrawler);
    set(18, kCharge);
    set(19, kConsole);
    set(20, kBomb);
    set(24, kSpark);
    set(26, kLongRow, 0);
    set(27, kLongRow, 1);
    set(28, kCrate);
    set(29, kCobbles);
    set(30, kWallScreen);
    set(31, kCobbles);
    set(32, kWallScreen);
    set(33, kWallSmallBricks);
    set(34, kCobbles);
    set(35, kCobbles);
    set(36, kRow7);
    set(37, kLongColumn, 0);
    set(38, kLongColumn, 1);
    return table;
}

void translateClassicLevel(const ClassicSource& source, int n, EditorLevel& level) {
    // The table is rebuilt on every call.
    const std::array<LevelCell, 256> table = classicTranslationTable();
    const std::uint8_t* field = record(source, n);
    level.allocate();
    // The classic field has a one-cell border on each side, which is dropped; the level keeps only
    // the inner cells.
    level.width = kClassicColumns - 2;
    level.height = kClassicRows - 2;
    for (int i = 1; i <= level.height; ++i)
        for (int j = 1; j <= level.width; ++j) {
            // Row-major indexing inside the record: i = 1, j = 1 reads byte kClassicColumns + 1,
            // the first cell inside the border, and it lands in level cell (1, 1).
            const LevelCell& to = table[field[i * kClassicColumns + j]];
            LevelCell& cell = level.cell(i, j);
            cell.tile = to.tile;
            cell.pattern = to.pattern;
            cell.layer = to.layer;
        }
}

}  // namespace qm
