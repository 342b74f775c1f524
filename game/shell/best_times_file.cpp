// The best-times file "besttimes.txt": each player's best winning time per level, as text.
#include "game/shell/best_times_file.h"

#include <charconv>
#include <cstdio>
#include <limits>

#include "common/text_lines.h"

namespace qm {

namespace {

constexpr std::string_view kPlayerPrefix = "player ";
constexpr std::string_view kLevelPrefix = "level ";
constexpr std::size_t kMaxNameBytes = 255;  // as the roster file's length byte allows

// The number must fill the whole text: an empty text, a leading space, trailing characters or a
// value too large for long long all give false, as does a value outside low..high.
bool parseNumber(std::string_view text, long long low, long long high, long long& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size() && value >= low && value <= high;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// "\\" gives one backslash and "\xHH" one byte, in either case of hex, so "a\x41b" reads as "aAb".
// A backslash at the end or "\x4" fails. The length limit applies to the unescaped bytes.
bool unescapeName(std::string_view text, std::string& name, std::string& why) {
    name.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            name.push_back(text[i]);
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '\\') {
            name.push_back('\\');
            ++i;
        } else if (i + 3 < text.size() && text[i + 1] == 'x' && hexDigit(text[i + 2]) >= 0 &&
                   hexDigit(text[i + 3]) >= 0) {
            name.push_back(static_cast<char>(hexDigit(text[i + 2]) * 16 + hexDigit(text[i + 3])));
            i += 3;
        } else {
            why = "a backslash in a name is followed by neither \\ nor xHH";
            return false;
        }
    }
    if (name.size() > kMaxNameBytes) {
        why = "a name is longer than 255 bytes";
        return false;
    }
    return true;
}

// Bytes that could break a line or the escapes, and those outside ASCII, are written as \xHH.
std::string escapeName(const std::string& name) {
    std::string out;
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        // A backslash is doubled so that it cannot start an escape when read back. Control bytes,
        // 0x7F and all non-ASCII bytes become uppercase \xHH, which unescapeName accepts.
        if (c == '\\') {
            out += "\\\\";
        } else if (byte < 0x20 || byte >= 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// One "level N MS" line (after the prefix) into `times`.
bool parseLevelLine(std::string_view rest, LevelTimes& times, std::string& why) {
    // The text splits at the first space: "5 1200" sets ms[5] to 1200. A second space stays in the
    // time text and makes it fail.
    const std::size_t space = rest.find(' ');
    long long level = 0;
    long long ms = 0;
    if (space == std::string_view::npos || !parseNumber(rest.substr(0, space), 1, kMaxGameLevels, level)) {
        why = "the level number must be 1 to " + std::to_string(kMaxGameLevels);
        return false;
    }
    if (!parseNumber(rest.substr(space + 1), 1, std::numeric_limits<std::int32_t>::max(), ms)) {
        why = "the time must be a whole number of milliseconds from 1 to 2147483647";
        return false;
    }
    std::int32_t& slot = times.ms[static_cast<std::size_t>(level)];
    // Times are at least 1, so a nonzero entry means the level was already given for this player.
    if (slot != 0) {
        why = "level " + std::to_string(level) + " is given twice for one player";
        return false;
    }
    slot = static_cast<std::int32_t>(ms);
    return true;
}

}  // namespace

bool parseBestTimes(std::string_view text, std::vector<NamedTimes>& out, std::string& error) {
    std::vector<NamedTimes> players;
    TextLines lines(text);
    std::string_view line;
    while (lines.next(line)) {
        std::string why;
        // Only a truly empty line is skipped; a line holding just spaces matches no prefix and
        // fails.
        if (line.empty() || line.front() == '#') continue;
        if (line.substr(0, kPlayerPrefix.size()) == kPlayerPrefix) {
            // The count is checked before a player is added, so the player line after
            // kMaxBestTimesPlayers players fails.
            if (static_cast<int>(players.size()) == kMaxBestTimesPlayers) {
                why = "more than " + std::to_string(kMaxBestTimesPlayers) + " players";
            } else {
                NamedTimes player;
                if (unescapeName(line.substr(kPlayerPrefix.size()), player.name, why)) players.push_back(std::move(player));
            }
        } else if (line.substr(0, kLevelPrefix.size()) == kLevelPrefix) {
            // A failure in parseLevelLine shows only through why, which the check below reads.
            if (players.empty()) why = "a time comes before the first player";
            else parseLevelLine(line.substr(kLevelPrefix.size()), players.back().times, why);
        } else {
            why = "neither a player nor a time";
        }
        // The first bad line stops the parse, and out keeps its old contents.
        if (!why.empty()) {
            error = "line " + std::to_string(lines.number()) + ": " + why;
            return false;
        }
    }
    out = std::move(players);
    return true;
}

std::string formatBestTimes(const std::vector<NamedTimes>& players) {
    std::string text =
        "# Quillmoor best times: each player's fastest win of each level, in milliseconds.\n"
        "# \"player NAME\" opens a player's times; \"level N MS\" is one of them.\n";
    for (const NamedTimes& player : players) {
        text += std::string(kPlayerPrefix) + escapeName(player.name) + "\n";
        for (int level = 1; level <= kMaxGameLevels; ++level) {
            const std::int32_t ms = player.times.ms[static_cast<std::size_t>(level)];
            // Only positive times are written. A player without times still gets its player line,
            // so its name survives a write and a read.
            if (ms > 0) text += std::string(kLevelPrefix) + std::to_string(level) + " " + std::to_string(ms) + "\n";
        }
    }
    return text;
}

}  // namespace qm
