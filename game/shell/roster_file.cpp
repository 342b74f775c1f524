// The roster file "playersnames.grf": players, their progress and character, and the game speed, in binary.
#include "game/shell/roster_file.h"

#include <algorithm>

namespace qm {

namespace {

// Each read checks left() first and fails without moving pos_, so a short input never reads past
// the span.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t left() const { return bytes_.size() - pos_; }

    bool int32(std::int32_t& value) {
        if (left() < 4) return false;
        // Little-endian: bytes 2C 01 00 00 give 300, and FF FF FF FF gives -1 through the signed
        // cast.
        std::uint32_t v = std::uint32_t(bytes_[pos_]) | std::uint32_t(bytes_[pos_ + 1]) << 8 |
                          std::uint32_t(bytes_[pos_ + 2]) << 16 | std::uint32_t(bytes_[pos_ + 3]) << 24;
        pos_ += 4;
        value = static_cast<std::int32_t>(v);
        return true;
    }
    bool byte(std::uint8_t& value) {
        if (left() < 1) return false;
        value = bytes_[pos_++];
        return true;
    }
    // Raw bytes are copied with no check of their encoding; a length of 0 gives an empty name.
    bool text(std::size_t length, std::string& out) {
        if (left() < length) return false;
        out.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
        pos_ += length;
        return true;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

// Low byte first, matching ByteReader::int32: 300 becomes 2C 01 00 00.
void putInt32(std::vector<std::uint8_t>& out, std::int32_t value) {
    auto v = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

}  // namespace

RosterReadResult parseRoster(std::span<const std::uint8_t> bytes, Roster& roster) {
    RosterReadResult result;
    ByteReader in(bytes);
    // All reading goes into a copy, so on any error `roster` is untouched; it is replaced only at
    // the end.
    Roster read = roster;
    if (!in.int32(read.rosterCount) || !in.int32(read.rosterSpare) || !in.int32(read.gameSpeed)) {
        result.error = "it is shorter than its 12-byte header";
        return result;
    }
    // The count is recorded as soon as the header reads, so the result reports it even when it is
    // then refused as negative.
    result.countInFile = read.rosterCount;
    if (read.rosterCount < 0) {
        result.error = "it gives a negative number of players (" + std::to_string(read.rosterCount) + ")";
        return result;
    }
    // Only the first 100 records are read; any bytes after them are ignored.
    if (read.rosterCount > kRosterSlots) {
        result.overLimit = true;
        read.rosterCount = kRosterSlots;
    }
    // Only the range is enforced: 500 becomes 400, 150 becomes 200, and 275 stays as it is.
    read.gameSpeed = std::clamp(read.gameSpeed, kGameSpeedMin, kGameSpeedMax);
    // Slots above the stored count keep whatever the passed-in roster held.
    for (int i = 1; i <= read.rosterCount; ++i) {
        std::uint8_t length = 0;
        std::string player = "player " + std::to_string(i);
        if (!in.byte(length) || !in.text(length, read.playerNames[i])) {
            result.error = "the name of " + player + " runs past the end";
            return result;
        }
        if (!in.int32(read.playerProgress[i]) || !in.byte(read.playerIsEddie[i])) {
            result.error = "the record of " + player + " runs past the end";
            return result;
        }
        // Progress must be at least 1, but any character byte is accepted.
        if (read.playerProgress[i] < 1) {
            result.error = player + " has progress " + std::to_string(read.playerProgress[i]);
            return result;
        }
    }
    roster = std::move(read);
    result.ok = true;
    return result;
}

std::vector<std::uint8_t> formatRoster(const Roster& roster) {
    std::vector<std::uint8_t> out;
    // A negative count writes 0 and no records; a count above 100 writes only the first 100.
    int count = std::clamp(roster.rosterCount, 0, kRosterSlots);
    putInt32(out, count);
    putInt32(out, roster.rosterSpare);
    putInt32(out, roster.gameSpeed);
    for (int i = 1; i <= count; ++i) {
        const std::string& name = roster.playerNames[i];
        // A name longer than 255 bytes is cut to fit its one length byte. One player "Ann" takes
        // 12 + 1 + 3 + 4 + 1 = 21 bytes.
        std::size_t length = std::min<std::size_t>(name.size(), 255);  // one length byte
        out.push_back(static_cast<std::uint8_t>(length));
        out.insert(out.end(), name.begin(), name.begin() + static_cast<std::ptrdiff_t>(length));
        putInt32(out, roster.playerProgress[i]);
        out.push_back(roster.playerIsEddie[i]);
    }
    return out;
}

}  // namespace qm
