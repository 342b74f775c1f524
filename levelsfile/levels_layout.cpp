// Describing and rebuilding the byte layout of levels files, packed or not.
#include "levelsfile/levels_layout.h"

#include <algorithm>
#include <utility>

#include "levelsfile/levels_reader.h"
#include "levelsfile/levels_writer.h"

namespace qm {

namespace {

// A byte image being assembled from pieces that must agree where they overlap.
class Image {
public:
    // Both vectors are the file size long: `bytes_` starts zeroed, and `set_` holds one 0/1 flag
    // per byte, marking which bytes some piece has written.
    explicit Image(std::size_t size) : bytes_(size), set_(size, 0) {}

    // Copies `piece` in at `offset`. Equal overlaps are allowed, so a gap may repeat bytes a
    // record also holds. A differing overlap, or a piece reaching past the end, fails with a
    // message naming `what`.
    bool put(std::int64_t offset, std::span<const std::uint8_t> piece, const std::string& what, std::string& error) {
        const auto size = static_cast<std::int64_t>(bytes_.size());
        // Tested as length > size - offset rather than offset + length > size, so no sum is
        // formed. Example: size 100, offset 90, 12 bytes gives 12 > 10, which fails.
        if (offset < 0 || offset > size || static_cast<std::int64_t>(piece.size()) > size - offset) {
            error = what + " (" + std::to_string(piece.size()) + " bytes at offset " + std::to_string(offset) +
                    ") does not fit in the file size " + std::to_string(size);
            return false;
        }
        for (std::size_t i = 0; i < piece.size(); ++i) {
            const std::size_t at = static_cast<std::size_t>(offset) + i;
            // Bytes of this piece before `at` are already written when this fails; callers stop at
            // the first false.
            if (set_[at] && bytes_[at] != piece[i]) {
                error = what + " overlaps other data with different bytes at offset " + std::to_string(at);
                return false;
            }
            bytes_[at] = piece[i];
            set_[at] = 1;
        }
        return true;
    }

    // Every byte must have come from the header, a level or a gap; the first unset byte is
    // reported.
    bool complete(std::string& error) const {
        for (std::size_t i = 0; i < set_.size(); ++i) {
            if (!set_[i]) {
                error = "byte " + std::to_string(i) + " of the file belongs to no header, level or gap";
                return false;
            }
        }
        return true;
    }

    // Moves the bytes out, leaving the image empty, so it is called once, after complete.
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
    std::vector<std::uint8_t> set_;
};

}  // namespace

// A file counts as packed when its size equals packedFileSize and each level sits at its packed
// offset. It then gets the default layout with no gaps.
LevelsLayout describeLayout(std::span<const std::uint8_t> bytes, const LevelsFile& file) {
    LevelsLayout layout;
    layout.fileSize = static_cast<std::int64_t>(bytes.size());
    const auto packed = packedLevelOffsets(file);
    bool same = layout.fileSize == packedFileSize(file);
    for (std::size_t i = 0; same && i < file.levels.size(); ++i) same = packed[i] == file.header.levelOffsets[i];
    if (same) return layout;  // every byte is then header or a record at its packed place

    layout.packed = false;
    std::vector<std::uint8_t> covered(bytes.size(), 0);
    // Marks bytes [from, from + length) as covered, clipped to the file; parts before 0 or past
    // the end are ignored.
    auto cover = [&](std::int64_t from, std::int64_t length) {
        for (std::int64_t i = std::max<std::int64_t>(from, 0); i < from + length && i < layout.fileSize; ++i)
            covered[static_cast<std::size_t>(i)] = 1;
    };
    cover(0, levelsHeaderSize(file.header.levelsAuthor));
    for (std::size_t i = 0; i < file.levels.size(); ++i)
        cover(file.header.levelOffsets[i], levelRecordSize(file.levels[i]));
    // Each maximal run of uncovered bytes becomes one gap. For example, a 4-byte hole at offset
    // 5000 becomes a single ByteRun of 4 bytes at 5000.
    for (std::size_t i = 0; i < covered.size();) {
        if (covered[i]) {
            ++i;
            continue;
        }
        ByteRun run;
        run.offset = static_cast<std::int64_t>(i);
        while (i < covered.size() && !covered[i]) run.bytes.push_back(bytes[i++]);
        layout.gaps.push_back(std::move(run));
    }
    return layout;
}

bool buildLevelsBytes(const LevelsFile& file, const LevelsLayout& layout, std::vector<std::uint8_t>& out,
                      std::string& error) {
    // A packed layout has no gaps, so the normal writer rebuilds it.
    if (layout.packed) return writeLevelsFile(file, out, error);
    if (!checkWritable(file, error)) return false;
    if (layout.fileSize < 0 || layout.fileSize > kMaxLevelsFileBytes) {
        error = "file size " + std::to_string(layout.fileSize) + " is outside 0.." + std::to_string(kMaxLevelsFileBytes);
        return false;
    }
    // The pieces must be able to cover the whole file; checked before the image is allocated.
    std::int64_t pieces = levelsHeaderSize(file.header.levelsAuthor);
    // The total size of all pieces is checked before the image is allocated. Overlapping pieces
    // can still leave bytes uncovered, which complete catches later.
    for (const LevelRecord& level : file.levels) pieces += levelRecordSize(level);
    for (const ByteRun& gap : layout.gaps) pieces += static_cast<std::int64_t>(gap.bytes.size());
    if (pieces < layout.fileSize) {
        error = "the header, the levels and the gaps hold " + std::to_string(pieces) +
                " bytes, too few to fill the file size " + std::to_string(layout.fileSize);
        return false;
    }
    // The header goes in first, then levels 1..n at their directory offsets, then the gaps. An
    // error names the piece that disagreed with what was already placed.
    Image image(static_cast<std::size_t>(layout.fileSize));
    if (!image.put(0, levelsHeaderBytes(file.header), "the header", error)) return false;
    for (std::size_t i = 0; i < file.levels.size(); ++i) {
        if (!image.put(file.header.levelOffsets[i], levelRecordBytes(file.levels[i]), "level " + std::to_string(i + 1),
                       error))
            return false;
    }
    for (const ByteRun& gap : layout.gaps)
        if (!image.put(gap.offset, gap.bytes, "the gap at offset " + std::to_string(gap.offset), error)) return false;
    if (!image.complete(error)) return false;

    std::vector<std::uint8_t> bytes = image.take();
    LevelsFile check;
    // Reading the result back ensures it parses as a levels file; `out` is set only when it does.
    if (!readLevelsFile(bytes, check, error)) {
        error = "the file built does not read back: " + error;
        return false;
    }
    out = std::move(bytes);
    return true;
}

}  // namespace qm
