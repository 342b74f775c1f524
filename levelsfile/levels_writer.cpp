// Writing levels files byte for byte as the readers expect them.
#include "levelsfile/levels_writer.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>
#include <utility>

#include "common/file_io.h"

namespace qm {

namespace {

// Writes the value as four little-endian bytes on any host. Negative values go through the
// unsigned cast, so 0x01020304 gives 04 03 02 01 and -1 gives FF FF FF FF.
void putInt32(std::uint8_t* p, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
    p[2] = static_cast<std::uint8_t>(v >> 16);
    p[3] = static_cast<std::uint8_t>(v >> 24);
}

// Appends through a raw pointer into a buffer sized in advance.
struct Emitter {
    // The next byte to write. Nothing checks it against the buffer's end, so each caller must size
    // the buffer to exactly what it then emits.
    std::uint8_t* p;
    void int32(std::int32_t v) {
        putInt32(p, v);
        p += 4;
    }
    // Writes one length byte and then the bytes, with no terminator. The length byte keeps only
    // the low 8 bits of the size, so callers keep strings within kMaxShortString beforehand,
    // either through checkWritable or by cutting them.
    void shortString(const std::string& s) {
        *p++ = static_cast<std::uint8_t>(s.size());
        std::memcpy(p, s.data(), s.size());
        p += s.size();
    }
    // Layout: header word, author, level count, then all kMaxLevels directory entries, whatever
    // levelCount is. The offsets come from the caller rather than from h.
    void header(const Tlevels& h, const std::array<std::int32_t, kMaxLevels>& offsets) {
        int32(h.headerWord);
        shortString(h.levelsAuthor);
        int32(h.levelCount);
        for (std::int32_t offset : offsets) int32(offset);
    }
    // Record order: tile set, name, start X and Y, spare word, width, height, the cells, then
    // infotronsNeeded. kLevelFixedBytes in levelRecordBytes must cover the fixed fields.
    void record(const LevelRecord& level) {
        shortString(level.tileSetFile);
        shortString(level.levelName);
        int32(level.startX);
        int32(level.startY);
        int32(level.spareWord);
        int32(level.width);
        int32(level.height);
        cells(level.cells);
        int32(level.infotronsNeeded);
    }
    void cells(const std::vector<LevelCell>& cells) {
        // On a little-endian host, with a trivially copyable LevelCell of exactly kCellBytes, the
        // whole cell array is copied at once. This relies on its memory layout matching the four
        // int32 fields the loop below writes.
        if constexpr (std::endian::native == std::endian::little && sizeof(LevelCell) == kCellBytes &&
                      std::is_trivially_copyable_v<LevelCell>) {
            std::memcpy(p, cells.data(), cells.size() * kCellBytes);
            p += cells.size() * kCellBytes;
        } else {
            for (const LevelCell& c : cells) {
                int32(c.tile);
                int32(c.spare);
                int32(c.layer);
                int32(c.pattern);
            }
        }
    }
};

// Strings of 0..kMaxShortString bytes pass. On failure the error names the field and its length.
bool checkString(const std::string& s, const std::string& what, std::string& error) {
    if (s.size() <= static_cast<std::size_t>(kMaxShortString)) return true;
    error = what + " is " + std::to_string(s.size()) + " bytes long; at most " + std::to_string(kMaxShortString) +
            " fit in a levels file";
    return false;
}

}  // namespace

// Checks run in a fixed order: count range, count against the levels held, author, then each
// level's strings, size and cell count. The first failure is reported, and level numbers in
// messages start at 1.
bool checkWritable(const LevelsFile& file, std::string& error) {
    const Tlevels& h = file.header;
    if (h.levelCount < 0 || h.levelCount > kMaxLevels) {
        error = "levelCount " + std::to_string(h.levelCount) + " is outside 0.." + std::to_string(kMaxLevels);
        return false;
    }
    if (static_cast<std::size_t>(h.levelCount) != file.levels.size()) {
        error = "levelCount " + std::to_string(h.levelCount) + " does not match the " +
                std::to_string(file.levels.size()) + " levels held";
        return false;
    }
    if (!checkString(h.levelsAuthor, "levelsAuthor", error)) return false;
    for (std::size_t i = 0; i < file.levels.size(); ++i) {
        const LevelRecord& level = file.levels[i];
        const std::string name = "level " + std::to_string(i + 1) + ": ";
        if (!checkString(level.tileSetFile, name + "tileSetFile", error)) return false;
        if (!checkString(level.levelName, name + "levelName", error)) return false;
        if (level.width < 1 || level.width > kMaxLevelSide || level.height < 1 || level.height > kMaxLevelSide) {
            error = name + "size " + std::to_string(level.width) + " x " + std::to_string(level.height) +
                    " is outside 1..100 x 1..100";
            return false;
        }
        if (level.cells.size() != static_cast<std::size_t>(level.width) * static_cast<std::size_t>(level.height)) {
            error = name + "holds " + std::to_string(level.cells.size()) + " cells instead of " +
                    std::to_string(level.width) + " x " + std::to_string(level.height);
            return false;
        }
    }
    // 1000 levels of the largest size stay far below 2^31 bytes, so every offset fits an int32.
    return true;
}

std::array<std::int32_t, kMaxLevels> packedLevelOffsets(const LevelsFile& file) {
    // Starts from the held directory, so entries past the levels written keep their stored values.
    std::array<std::int32_t, kMaxLevels> offsets = file.header.levelOffsets;
    // The first level begins right after the header. With header size H, level 1 sits at H and
    // level 2 at H plus level 1's record size.
    std::int64_t pos = levelsHeaderSize(file.header.levelsAuthor);
    // The second bound keeps the loop inside the array even for a file holding more than
    // kMaxLevels levels.
    for (std::size_t i = 0; i < file.levels.size() && i < offsets.size(); ++i) {
        offsets[i] = static_cast<std::int32_t>(pos);
        pos += levelRecordSize(file.levels[i]);
    }
    return offsets;
}

std::int64_t packedFileSize(const LevelsFile& file) {
    std::int64_t size = levelsHeaderSize(file.header.levelsAuthor);
    for (const LevelRecord& level : file.levels) size += levelRecordSize(level);
    return size;
}

// checkWritable runs first because packedFileSize and packedLevelOffsets assume a checked file.
// The bytes are built in a local vector, so `out` changes only on success.
bool writeLevelsFile(const LevelsFile& file, std::vector<std::uint8_t>& out, std::string& error) {
    if (!checkWritable(file, error)) return false;
    // Sized exactly: the header and records emitted next fill every byte.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(packedFileSize(file)));
    Emitter e{bytes.data()};
    e.header(file.header, packedLevelOffsets(file));
    for (const LevelRecord& level : file.levels) e.record(level);
    out = std::move(bytes);
    return true;
}

// Works on a copy whose author is cut to kMaxShortString. That keeps the length byte and the
// buffer size consistent. The directory is written as held, not repacked.
std::vector<std::uint8_t> levelsHeaderBytes(const Tlevels& header) {
    Tlevels h = header;
    if (h.levelsAuthor.size() > static_cast<std::size_t>(kMaxShortString)) h.levelsAuthor.resize(kMaxShortString);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(levelsHeaderSize(h.levelsAuthor)));
    Emitter{bytes.data()}.header(h, h.levelOffsets);
    return bytes;
}

std::vector<std::uint8_t> levelRecordBytes(const LevelRecord& level) {
    // A copy is made only when a string must be cut. Otherwise the caller's record is emitted
    // directly.
    LevelRecord safe;
    const LevelRecord* r = &level;
    if (level.tileSetFile.size() > static_cast<std::size_t>(kMaxShortString) ||
        level.levelName.size() > static_cast<std::size_t>(kMaxShortString)) {
        safe = level;
        safe.tileSetFile.resize(std::min<std::size_t>(safe.tileSetFile.size(), kMaxShortString));
        safe.levelName.resize(std::min<std::size_t>(safe.levelName.size(), kMaxShortString));
        r = &safe;
    }
    // The buffer follows cells.size(), not width x height, so the cell copy stays inside it even
    // for an unchecked record.
    std::vector<std::uint8_t> bytes(r->tileSetFile.size() + r->levelName.size() + r->cells.size() * kCellBytes +
                                    kLevelFixedBytes);
    Emitter{bytes.data()}.record(*r);
    return bytes;
}

// The warning is cleared first so no earlier message survives a save. Only errors from building
// the bytes get the path prefix here, and saveFileAtomically's message is passed on unchanged.
bool saveLevelsFile(const std::string& path, const LevelsFile& file, std::string& error, std::string* warning) {
    if (warning) warning->clear();
    std::vector<std::uint8_t> bytes;
    if (!writeLevelsFile(file, bytes, error)) {
        error = path + ": " + error;
        return false;
    }
    return saveFileAtomically(path, bytes, error, warning);
}

}  // namespace qm
