// Writes the seed files of the fuzz targets that are too large to keep in the tree: a levels file
// holding one level of the largest size (100 x 100), its text form, and a whole classic levels
// file. Every byte is made here from fixed patterns, so the seeds are the same on every build.
//
// usage: fuzz_make_seeds FOLDER   (writes FOLDER/levels/ and FOLDER/classic/)
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "common/file_io.h"
#include "editor/dialogs/classic_source.h"
#include "levelsfile/levels_file.h"
#include "levelsfile/tile_catalogue.h"

namespace {

namespace fs = std::filesystem;

bool save(const fs::path& path, std::span<const std::uint8_t> bytes) {
    std::string error;
    if (qm::saveFileAtomically(path.string(), bytes, error)) return true;
    std::fprintf(stderr, "fuzz_make_seeds: %s\n", error.c_str());
    return false;
}

// A 100 x 100 level with a bit of everything: walls in a grid of rooms, circuits, infotrons,
// balls and charges, ports drawn on top, both enemies, bombs and an exit.
qm::LevelRecord largestLevel() {
    namespace t = qm::tile;
    qm::LevelRecord level = qm::makeNewLevel();
    level.levelName = "Largest seed";
    level.width = qm::kMaxLevelSide;
    level.height = qm::kMaxLevelSide;
    level.startX = 60;
    level.startY = 60;
    level.infotronsNeeded = 40;
    level.cells.assign(static_cast<std::size_t>(level.width) * level.height, qm::LevelCell{});
    const std::int32_t fill[] = {t::kCircuitA, t::kCircuitB, t::kEmpty,   t::kInfotron, t::kCircuitC, t::kBall,
                                 t::kDust,     t::kEmpty,    t::kCharge,  t::kCircuitA, t::kBomb,     t::kEmpty,
                                 t::kCrawler,  t::kCircuitB, t::kExtraLife, t::kSpark,  t::kEmpty,    t::kCircuitC};
    const std::int32_t ports[] = {49, 50, 51, 52};
    for (int row = 0; row < level.height; ++row) {
        for (int column = 0; column < level.width; ++column) {
            qm::LevelCell& cell = level.cellAt(row, column);
            cell.layer = qm::kLayerNormal;
            if (row % 10 == 9 || column % 10 == 9) {
                // Room walls with a door in each, some doors being ports.
                const bool door = (row % 10 == 9 && column % 10 == 4) || (column % 10 == 9 && row % 10 == 4);
                if (door && (row + column) % 3 == 0) {
                    cell.tile = ports[(row / 10 + column / 10) % 4];
                    cell.layer = qm::kLayerOnTop;
                } else {
                    cell.tile = door ? t::kEmpty : 41 + (row / 10 + column / 10) % 8;
                }
                continue;
            }
            cell.tile = fill[(row * 7 + column * 3) % (sizeof fill / sizeof fill[0])];
            cell.pattern = (row + column) % 4;
        }
    }
    level.cellAt(0, 0).tile = t::kEmpty;
    level.cellAt(98, 98).tile = 63;  // the exit
    return level;
}

// 111 records of a 60 x 24 playfield (ringed with wall bytes), six bytes of settings, a
// 23-byte title and the rest of the record. The playfields use every byte value somewhere,
// those above the usual codes included, so that every entry of the import's table is reached.
std::vector<std::uint8_t> classicFile() {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(qm::kClassicFileBytes), 0);
    for (int n = 0; n < qm::kClassicLevels; ++n) {
        std::uint8_t* record = bytes.data() + static_cast<std::size_t>(n) * qm::kClassicRecordBytes;
        for (int row = 0; row < qm::kClassicRows; ++row) {
            for (int column = 0; column < qm::kClassicColumns; ++column) {
                std::uint8_t& b = record[row * qm::kClassicColumns + column];
                const bool ring = row == 0 || column == 0 || row == qm::kClassicRows - 1 ||
                                  column == qm::kClassicColumns - 1;
                if (ring) {
                    b = 6;
                } else if (n % 8 == 7) {
                    b = static_cast<std::uint8_t>((row * qm::kClassicColumns + column + n) & 255);
                } else {
                    b = static_cast<std::uint8_t>((row * 5 + column * 3 + n) % 41);
                }
            }
        }
        const std::string title = "  SEED LEVEL " + std::to_string(n + 1) + " OF " + std::to_string(qm::kClassicLevels);
        for (int i = 0; i < qm::kClassicTitleBytes; ++i)
            record[qm::kClassicTitleOffset + i] = i < static_cast<int>(title.size()) ? title[i] : '-';
        for (int i = qm::kClassicRows * qm::kClassicColumns; i < qm::kClassicTitleOffset; ++i)
            record[i] = static_cast<std::uint8_t>(n + i);
    }
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: fuzz_make_seeds FOLDER\n", stderr);
        return 2;
    }
    const fs::path folder = argv[1];
    std::error_code made;
    fs::create_directories(folder / "levels", made);
    fs::create_directories(folder / "classic", made);

    qm::LevelsFile file;
    file.header.levelsAuthor = "Quillmoor fuzz seeds";
    file.header.levelCount = 1;
    file.levels = {largestLevel()};
    std::vector<std::uint8_t> levels;
    std::string error;
    std::string text;
    if (!qm::writeLevelsFile(file, levels, error) || !qm::levelsBytesToText(levels, text, error)) {
        std::fprintf(stderr, "fuzz_make_seeds: %s\n", error.c_str());
        return 1;
    }
    const auto* textBytes = reinterpret_cast<const std::uint8_t*>(text.data());
    if (!save(folder / "levels" / "largest.lev", levels) ||
        !save(folder / "levels" / "largest.txt", std::span(textBytes, text.size())) ||
        !save(folder / "classic" / "generated.dat", classicFile()))
        return 1;
    return 0;
}
