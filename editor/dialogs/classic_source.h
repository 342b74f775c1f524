// The classic levels file the editor imports from: reading it, its level titles, and translating a level's playfield.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "editor/main/editor_level.h"
#include "levelsfile/levels_model.h"

namespace qm {

inline constexpr int kClassicLevels = 111;
inline constexpr int kClassicRecordBytes = 1536;
inline constexpr int kClassicFileBytes = kClassicLevels * kClassicRecordBytes;  // 333 blocks of 512
inline constexpr int kClassicColumns = 60;  // the playfield, row by row from the start of a record
inline constexpr int kClassicRows = 24;
inline constexpr int kClassicTitleOffset = 1446;
inline constexpr int kClassicTitleBytes = 23;

// The first kClassicFileBytes bytes of a source file.
struct ClassicSource {
    std::vector<std::uint8_t> bytes;
};

// Takes the first 170 496 bytes; a shorter input is refused with a message saying its size.
bool readClassicSource(std::span<const std::uint8_t> bytes, ClassicSource& out, std::string& error);
// Reads a file's first 170 496 bytes; errors name the file.
bool loadClassicSource(const std::string& path, ClassicSource& out, std::string& error);

// The 23 title bytes of level n (1..111), each byte one character.
std::string classicTitle(const ClassicSource& source, int n);

// The tile code, pattern and layer each source byte becomes (`spare` is unused); every byte has
// one, bytes 39 to 255 being base.
std::array<LevelCell, 256> classicTranslationTable();

// Makes `level` 58 x 22 and fills those cells from the interior of level n's 60 x 24 playfield
// (its outer ring is left out); everything else of the level keeps its values.
void translateClassicLevel(const ClassicSource& source, int n, EditorLevel& level);

}  // namespace qm
