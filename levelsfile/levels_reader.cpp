// Reading levels files: parse into temporaries, check everything against the real length, commit.
#include "levelsfile/levels_reader.h"

#include <bit>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/file_io.h"

namespace qm {

namespace {

// Assembles the four bytes at p as a little-endian 32-bit value whatever the host byte order, then
// reinterprets the bits as signed, so bytes FF FF FF FF give -1. The caller must already know that
// four bytes are readable at p.
std::int32_t int32At(const std::uint8_t* p) {
    std::uint32_t v = static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                      static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
    return static_cast<std::int32_t>(v);
}

// Only exactly 1 takes the singular, so messages read "1 byte" but "0 bytes" and "255 bytes".
std::string bytesText(std::int64_t n) { return std::to_string(n) + (n == 1 ? " byte" : " bytes"); }

// Where the parts of one level record lie; filled by checkRecord once every part is known to fit.
struct RecordExtent {
    // Positions are absolute indices into the file's bytes. Each length comes from a one-byte
    // prefix, so it is at most 255.
    std::size_t tileSetPos = 0, tileSetLength = 0;
    std::size_t namePos = 0, nameLength = 0;
    // The five 32-bit fields follow one another from here: startX, startY at +4, spareWord at +8,
    // width at +12 and height at +16.
    std::size_t intsPos = 0;  // startX
    // Width and height are kept already decoded, because checkRecord must read and bound them
    // before it can size the cells.
    std::int32_t width = 0, height = 0;
    std::size_t cellsPos = 0;
    std::size_t end = 0;  // one past infotronsNeeded
};

// Reads the layout in order: a 4-byte headerWord, a 1-byte author length, the author bytes, a
// 4-byte levelCount, then kMaxLevels 4-byte offsets. Each step checks that its bytes fit before
// reading them. For example, an author length of 6 puts levelCount at offset 11 and the directory
// at 15.
bool checkHeader(std::span<const std::uint8_t> bytes, Tlevels& header, std::string& error) {
    const std::size_t size = bytes.size();
    // Five bytes covers headerWord plus the author length byte.
    if (size < 5) {
        error = "the file is too short for a levels file header (" + bytesText(static_cast<std::int64_t>(size)) + ")";
        return false;
    }
    header.headerWord = int32At(bytes.data());
    const std::size_t authorLength = bytes[4];
    if (5 + authorLength > size) {
        error = "levelsAuthor of " + bytesText(static_cast<std::int64_t>(authorLength)) +
                " at offset 5 runs past the end of the file (" + bytesText(static_cast<std::int64_t>(size)) + ")";
        return false;
    }
    header.levelsAuthor.assign(reinterpret_cast<const char*>(bytes.data() + 5), authorLength);
    const std::size_t countPos = 5 + authorLength;
    if (countPos + 4 > size) {
        error = "levelCount at offset " + std::to_string(countPos) + " runs past the end of the file (" +
                bytesText(static_cast<std::int64_t>(size)) + ")";
        return false;
    }
    header.levelCount = int32At(bytes.data() + countPos);
    // Rejecting a negative or oversized count here lets the callers size vectors and loops from
    // levelCount without any further check.
    if (header.levelCount < 0 || header.levelCount > kMaxLevels) {
        error = "levelCount " + std::to_string(header.levelCount) + " at offset " + std::to_string(countPos) +
                " is outside 0.." + std::to_string(kMaxLevels);
        return false;
    }
    const std::size_t tablePos = countPos + 4;
    // The whole directory must be present even when levelCount is smaller, and every entry is read
    // into levelOffsets, used or not.
    if (tablePos + 4 * kMaxLevels > size) {
        error = "the directory (" + bytesText(4 * kMaxLevels) + " at offset " + std::to_string(tablePos) +
                ") runs past the end of the file (" + bytesText(static_cast<std::int64_t>(size)) + ")";
        return false;
    }
    for (int k = 0; k < kMaxLevels; ++k) header.levelOffsets[k] = int32At(bytes.data() + tablePos + 4 * k);
    return true;
}

// Checks that level k's record (at its directory entry) lies whole inside the file with sane
// string lengths and grid size.
bool checkRecord(std::span<const std::uint8_t> bytes, const Tlevels& header, int k, RecordExtent& ext,
                 std::string& error) {
    // Signed 64-bit arithmetic lets a negative int32 offset show as negative, and lets
    // offset-plus-length sums compare with size without wrapping.
    const auto size = static_cast<std::int64_t>(bytes.size());
    // Directory entries are 0-based, while k counts levels from 1.
    const std::int64_t offset = header.levelOffsets[k - 1];
    const std::string level = "level " + std::to_string(k);
    // The end of the header depends on the author length; a record must start at or after it.
    const std::int64_t headerEnd = levelsHeaderSize(header.levelsAuthor);
    if (offset < 0 || offset >= size) {
        error = level + ": offset " + std::to_string(offset) + " is outside the file (" + bytesText(size) + ")";
        return false;
    }
    if (offset < headerEnd) {
        error = level + ": offset " + std::to_string(offset) + " lies inside the header (which ends at " +
                std::to_string(headerEnd) + ")";
        return false;
    }
    const std::string where = level + " (at offset " + std::to_string(offset) + "): ";
    // Builds the common "runs past the end" message and returns false, so each bounds check can
    // simply return its result.
    auto pastEnd = [&](const char* what, std::int64_t pos, std::int64_t length) {
        error = where + what + " (" + bytesText(length) + " at offset " + std::to_string(pos) +
                ") runs past the end of the file (" + bytesText(size) + ")";
        return false;
    };
    std::int64_t pos = offset;
    // offset < size was checked just above, so this length byte is in range.
    ext.tileSetLength = bytes[static_cast<std::size_t>(pos)];
    ext.tileSetPos = static_cast<std::size_t>(pos + 1);
    if (pos + 1 + static_cast<std::int64_t>(ext.tileSetLength) > size)
        return pastEnd("tileSetFile", pos + 1, static_cast<std::int64_t>(ext.tileSetLength));
    pos += 1 + static_cast<std::int64_t>(ext.tileSetLength);
    if (pos + 1 > size) return pastEnd("the length of levelName", pos, 1);
    ext.nameLength = bytes[static_cast<std::size_t>(pos)];
    ext.namePos = static_cast<std::size_t>(pos + 1);
    if (pos + 1 + static_cast<std::int64_t>(ext.nameLength) > size)
        return pastEnd("levelName", pos + 1, static_cast<std::int64_t>(ext.nameLength));
    pos += 1 + static_cast<std::int64_t>(ext.nameLength);
    // Twenty bytes holds the five 32-bit fields; only width and height are decoded now, because
    // only they affect where later parts lie.
    if (pos + 20 > size) return pastEnd("startX, startY, spareWord, width and height", pos, 20);
    ext.intsPos = static_cast<std::size_t>(pos);
    ext.width = int32At(bytes.data() + pos + 12);
    ext.height = int32At(bytes.data() + pos + 16);
    // Width and height are bounded before they are multiplied, so the cell byte count below stays
    // small and exact.
    if (ext.width < 1 || ext.width > kMaxLevelSide) {
        error = where + "width " + std::to_string(ext.width) + " at offset " + std::to_string(pos + 12) +
                " is outside 1.." + std::to_string(kMaxLevelSide);
        return false;
    }
    if (ext.height < 1 || ext.height > kMaxLevelSide) {
        error = where + "height " + std::to_string(ext.height) + " at offset " + std::to_string(pos + 16) +
                " is outside 1.." + std::to_string(kMaxLevelSide);
        return false;
    }
    pos += 20;
    // Widening to 64 bits before multiplying keeps the product exact; for example, 60 by 24 gives
    // 1440 cells of kCellBytes each.
    const std::int64_t cellBytes = std::int64_t{kCellBytes} * ext.width * ext.height;
    if (pos + cellBytes > size) return pastEnd("the cells", pos, cellBytes);
    ext.cellsPos = static_cast<std::size_t>(pos);
    pos += cellBytes;
    if (pos + 4 > size) return pastEnd("infotronsNeeded", pos, 4);
    // infotronsNeeded is the last four bytes of the record, so decodeRecord reads it at end - 4.
    ext.end = static_cast<std::size_t>(pos + 4);
    return true;
}

// Requires ext from a successful checkRecord on these same bytes, because nothing is
// bounds-checked again here.
void decodeRecord(std::span<const std::uint8_t> bytes, const RecordExtent& ext, LevelRecord& level) {
    const std::uint8_t* data = bytes.data();
    level.tileSetFile.assign(reinterpret_cast<const char*>(data + ext.tileSetPos), ext.tileSetLength);
    level.levelName.assign(reinterpret_cast<const char*>(data + ext.namePos), ext.nameLength);
    level.startX = int32At(data + ext.intsPos);
    level.startY = int32At(data + ext.intsPos + 4);
    level.spareWord = int32At(data + ext.intsPos + 8);
    level.width = ext.width;
    level.height = ext.height;
    const std::size_t count = static_cast<std::size_t>(ext.width) * static_cast<std::size_t>(ext.height);
    level.cells.resize(count);
    const std::uint8_t* src = data + ext.cellsPos;
    // The fast path is compiled in only when the host is little-endian and LevelCell has exactly
    // the on-disk size and is trivially copyable; otherwise each cell is decoded field by field.
    if constexpr (std::endian::native == std::endian::little && sizeof(LevelCell) == kCellBytes &&
                  std::is_trivially_copyable_v<LevelCell>) {
        // The cell records lie in the file exactly as LevelCell lies in memory.
        std::memcpy(level.cells.data(), src, count * kCellBytes);
    } else {
        // Each cell is four little-endian int32 values, taken in the order of LevelCell's members.
        for (std::size_t i = 0; i < count; ++i, src += kCellBytes)
            level.cells[i] = LevelCell{int32At(src), int32At(src + 4), int32At(src + 8), int32At(src + 12)};
    }
    level.infotronsNeeded = int32At(data + ext.end - 4);
}

// Reads the whole file, capped at kMaxLevelsFileBytes, and hands the bytes to fn. Only errors from
// fn get the path in front; read failures keep the message that readWholeFile set.
template <typename Fn>
bool loadThen(const std::string& path, std::string& error, Fn&& fn) {
    std::vector<std::uint8_t> bytes;
    if (!readWholeFile(path, bytes, error, static_cast<std::uint64_t>(kMaxLevelsFileBytes))) return false;
    if (!fn(std::span<const std::uint8_t>(bytes), error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

}  // namespace

// The result is built in a local and moved into out only after every record has checked and
// decoded, so a failure at any level leaves out as it was.
bool readLevelsFile(std::span<const std::uint8_t> bytes, LevelsFile& out, std::string& error) {
    LevelsFile file;
    if (!checkHeader(bytes, file.header, error)) return false;
    // Safe to size from levelCount, because checkHeader has already bounded it.
    file.levels.resize(static_cast<std::size_t>(file.header.levelCount));
    for (int k = 1; k <= file.header.levelCount; ++k) {
        RecordExtent ext;
        if (!checkRecord(bytes, file.header, k, ext, error)) return false;
        decodeRecord(bytes, ext, file.levels[static_cast<std::size_t>(k - 1)]);
    }
    out = std::move(file);
    return true;
}

// Checks each record fully, exactly as readLevelsFile does, but keeps only the names and skips
// decoding the cells.
bool readLevelsDirectory(std::span<const std::uint8_t> bytes, LevelsDirectory& out, std::string& error) {
    LevelsDirectory dir;
    if (!checkHeader(bytes, dir.header, error)) return false;
    dir.levelNames.reserve(static_cast<std::size_t>(dir.header.levelCount));
    for (int k = 1; k <= dir.header.levelCount; ++k) {
        RecordExtent ext;
        if (!checkRecord(bytes, dir.header, k, ext, error)) return false;
        dir.levelNames.emplace_back(reinterpret_cast<const char*>(bytes.data() + ext.namePos), ext.nameLength);
    }
    out = std::move(dir);
    return true;
}

// Only the header and record k are checked; damage in the other records does not stop this from
// succeeding.
bool readLevel(std::span<const std::uint8_t> bytes, int k, LevelRecord& out, std::string& error) {
    Tlevels header;
    if (!checkHeader(bytes, header, error)) return false;
    // The range check must come before checkRecord, which indexes levelOffsets[k - 1].
    if (k < 1 || k > header.levelCount) {
        error = "level " + std::to_string(k) + " does not exist: the file holds " +
                std::to_string(header.levelCount) + (header.levelCount == 1 ? " level" : " levels");
        return false;
    }
    RecordExtent ext;
    if (!checkRecord(bytes, header, k, ext, error)) return false;
    LevelRecord level;
    decodeRecord(bytes, ext, level);
    out = std::move(level);
    return true;
}

// The lambdas capture out by reference, and the read* functions write to it only on success.
bool loadLevelsFile(const std::string& path, LevelsFile& out, std::string& error) {
    return loadThen(path, error, [&](std::span<const std::uint8_t> b, std::string& e) { return readLevelsFile(b, out, e); });
}

bool loadLevelsDirectory(const std::string& path, LevelsDirectory& out, std::string& error) {
    return loadThen(path, error,
                    [&](std::span<const std::uint8_t> b, std::string& e) { return readLevelsDirectory(b, out, e); });
}

bool loadLevel(const std::string& path, int k, LevelRecord& out, std::string& error) {
    return loadThen(path, error, [&](std::span<const std::uint8_t> b, std::string& e) { return readLevel(b, k, out, e); });
}

}  // namespace qm
