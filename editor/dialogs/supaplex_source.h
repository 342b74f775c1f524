// The classic Supaplex levels file the editor imports from: reading it, its level titles, and translating a level's playfield.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "editor/main/editor_level.h"
#include "levelsfile/levels_model.h"

namespace qm {

inline constexpr int kSupaplexLevels = 111;
inline constexpr int kSupaplexRecordBytes = 1536;
inline constexpr int kSupaplexFileBytes = kSupaplexLevels * kSupaplexRecordBytes;  // 333 blocks of 512
inline constexpr int kSupaplexColumns = 60;  // the playfield, row by row from the start of a record
inline constexpr int kSupaplexRows = 24;
inline constexpr int kSupaplexTitleOffset = 1446;
inline constexpr int kSupaplexTitleBytes = 23;
// The highest element byte a Supaplex playfield holds.
inline constexpr int kLastSupaplexElement = 40;

// The first kSupaplexFileBytes bytes of a source file.
struct SupaplexSource {
    std::vector<std::uint8_t> bytes;
};

// Takes the first 170 496 bytes; a shorter input is refused with a message saying its size.
bool readSupaplexSource(std::span<const std::uint8_t> bytes, SupaplexSource& out, std::string& error);
// Reads a file's first 170 496 bytes; errors name the file.
bool loadSupaplexSource(const std::string& path, SupaplexSource& out, std::string& error);

// The 23 title bytes of level n (1..111), each byte one character.
std::string supaplexTitle(const SupaplexSource& source, int n);

// Checks that level n's playfield holds Supaplex elements only; names the first byte that is not
// one (its value, row and column).
bool checkSupaplexLevel(const SupaplexSource& source, int n, std::string& error);

// The tile code, pattern and layer each source byte becomes (`spare` is unused).
std::array<LevelCell, 256> supaplexTranslationTable();

// Makes `level` 58 x 22 and fills those cells from the interior of level n's 60 x 24 playfield
// (its outer ring is left out); everything else of the level keeps its values.
void translateSupaplexLevel(const SupaplexSource& source, int n, EditorLevel& level);

}  // namespace qm
