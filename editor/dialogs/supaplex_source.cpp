// Reading the classic Supaplex levels file and translating its elements into this game's tile codes.
#include "editor/dialogs/supaplex_source.h"

#include "common/file_io.h"
#include "levelsfile/tile_catalogue.h"

namespace qm {

namespace {

// Records lie back to back, so level n, counted from 1, starts at (n - 1) * 1536; level 111 starts
// at 168960 and ends at the 170496th byte. Callers must pass n in 1..kSupaplexLevels; nothing here
// checks it.
const std::uint8_t* record(const SupaplexSource& source, int n) {
    return source.bytes.data() + std::size_t(n - 1) * kSupaplexRecordBytes;
}

}  // namespace

// Only the first kSupaplexFileBytes bytes are kept; anything after them is ignored.
bool readSupaplexSource(std::span<const std::uint8_t> bytes, SupaplexSource& out, std::string& error) {
    if (bytes.size() < std::size_t(kSupaplexFileBytes)) {
        error = "it is " + std::to_string(bytes.size()) + " bytes long, and a Supaplex levels file holds " +
                std::to_string(kSupaplexLevels) + " levels in " + std::to_string(kSupaplexFileBytes) + " bytes";
        return false;
    }
    out.bytes.assign(bytes.begin(), bytes.begin() + kSupaplexFileBytes);
    return true;
}

bool loadSupaplexSource(const std::string& path, SupaplexSource& out, std::string& error) {
    std::vector<std::uint8_t> bytes;
    bool whole = false;
    // Reads at most kSupaplexFileBytes from the start; readSupaplexSource then checks the length,
    // and its message gets the path in front.
    if (!readFileStart(path, bytes, whole, error, kSupaplexFileBytes)) return false;
    if (!readSupaplexSource(bytes, out, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

std::string supaplexTitle(const SupaplexSource& source, int n) {
    const std::uint8_t* title = record(source, n) + kSupaplexTitleOffset;
    // Exactly 23 bytes are taken, zero bytes included, so the string's length is always 23.
    return std::string(reinterpret_cast<const char*>(title), kSupaplexTitleBytes);
}

bool checkSupaplexLevel(const SupaplexSource& source, int n, std::string& error) {
    const std::uint8_t* field = record(source, n);
    // Scans the whole 60 x 24 field, outer ring included, row by row, and stops at the first byte
    // above kLastSupaplexElement, so the message names the topmost, then leftmost, such byte,
    // counting from 1.
    for (int row = 0; row < kSupaplexRows; ++row)
        for (int column = 0; column < kSupaplexColumns; ++column) {
            const int b = field[row * kSupaplexColumns + column];
            if (b > kLastSupaplexElement) {
                error = "level " + std::to_string(n) + " holds the value " + std::to_string(b) + " at row " +
                        std::to_string(row + 1) + ", column " + std::to_string(column + 1) +
                        " of its playfield, which is no Supaplex element (0 to " +
                        std::to_string(kLastSupaplexElement) + ")";
                return false;
            }
        }
    return true;
}

std::array<LevelCell, 256> supaplexTranslationTable() {
    using namespace tile;
    std::array<LevelCell, 256> table;
    // Bytes given no entry below, such as 21 to 23, 25 and anything above 38, become kCircuitA on
    // the normal layer.
    table.fill({kCircuitA, 0, kLayerNormal, 0});
    auto set = [&](int b, std::int32_t code, std::int32_t pattern = 0, std::int32_t layer = kLayerNormal) {
        // Stored as {code, 0, layer, pattern}, so the pattern is the fourth member and the second
        // stays 0.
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
    // Bytes 9 to 16 cycle through four port codes on the top layer: 9 and 13 give kPortRight, 12
    // and 16 give kPortRight + 3.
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

void translateSupaplexLevel(const SupaplexSource& source, int n, EditorLevel& level) {
    const std::array<LevelCell, 256> table = supaplexTranslationTable();
    const std::uint8_t* field = record(source, n);
    level.allocate();
    level.width = kSupaplexColumns - 2;
    level.height = kSupaplexRows - 2;
    for (int i = 1; i <= level.height; ++i)
        for (int j = 1; j <= level.width; ++j) {
            // Level cell (i, j) reads source row i, column j, so cell (1, 1) comes from record
            // byte 61, and the source's first and last rows and columns are dropped; only tile,
            // pattern and layer are written.
            const LevelCell& to = table[field[i * kSupaplexColumns + j]];
            LevelCell& cell = level.cell(i, j);
            cell.tile = to.tile;
            cell.pattern = to.pattern;
            cell.layer = to.layer;
        }
}

}  // namespace qm
