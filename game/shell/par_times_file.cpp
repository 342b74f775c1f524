// The par times file "partimes.txt": a par time for each level of the game's levels file, as text.
#include "game/shell/par_times_file.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "common/file_io.h"
#include "common/text_lines.h"

namespace qm {

namespace {

constexpr int kMaxParMinutes = 999;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The next field of the line: the characters up to a blank, the rest after its blanks.
std::string_view nextField(std::string_view& rest) {
    std::size_t end = 0;
    while (end < rest.size() && !isBlank(rest[end])) ++end;
    const std::string_view field = rest.substr(0, end);
    rest = trimmed(rest.substr(end));
    return field;
}

// Digits only (no sign, no spaces), at most `maxDigits` of them.
bool parseDigits(std::string_view text, std::size_t maxDigits, int& value) {
    if (text.empty() || text.size() > maxDigits) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return true;
}

// "M:SS" into milliseconds: minutes 0..999, seconds two digits 00..59, more than 0:00.
bool parseTime(std::string_view text, std::int32_t& ms) {
    const std::size_t colon = text.find(':');
    int minutes = 0, seconds = 0;
    if (colon == std::string_view::npos || !parseDigits(text.substr(0, colon), 3, minutes) ||
        text.size() - colon - 1 != 2 || !parseDigits(text.substr(colon + 1), 2, seconds) || seconds > 59)
        return false;
    if (minutes > kMaxParMinutes || (minutes == 0 && seconds == 0)) return false;
    ms = (minutes * 60 + seconds) * 1000;
    return true;
}

// One "LEVEL M:SS [# comment]" line into `times`; "" or why it cannot be used.
std::string parseParLine(std::string_view line, ParTimes& times, std::vector<int>& givenOnLine, int lineNumber) {
    std::string_view rest = line;
    const std::string_view levelField = nextField(rest);
    const std::string_view timeField = nextField(rest);
    if (timeField.empty() || (!rest.empty() && rest.front() != '#')) return "not \"LEVEL M:SS\"";
    int level = 0;
    if (!parseDigits(levelField, 3, level) || level < 1 || level > kMaxGameLevels)
        return "the level number must be 1 to " + std::to_string(kMaxGameLevels);
    std::int32_t ms = 0;
    if (!parseTime(timeField, ms)) return "the par must be M:SS, seconds 00 to 59, more than 0:00";
    const auto slot = static_cast<std::size_t>(level);
    if (givenOnLine[slot] != 0)
        return "level " + std::to_string(level) + " has its par on line " + std::to_string(givenOnLine[slot]);
    times.ms[slot] = ms;
    givenOnLine[slot] = lineNumber;
    return "";
}

}  // namespace

bool parseParTimes(std::string_view text, ParTimes& out, std::vector<std::string>& skipped, std::string& error) {
    ParTimes times;
    std::vector<int> givenOnLine(kMaxGameLevels + 1, 0);
    std::vector<std::string> skippedLines;
    TextLines lines(text);
    std::string_view line;
    while (lines.next(line)) {
        const int lineNumber = lines.number();
        line = trimmed(line);
        if (lineNumber == 1) {
            if (line != kParTimesFirstLine) {
                error = std::string("the first line is not \"") + kParTimesFirstLine + "\"";
                return false;
            }
            continue;
        }
        if (line.empty() || line.front() == '#') continue;
        const std::string why = parseParLine(line, times, givenOnLine, lineNumber);
        if (!why.empty()) skippedLines.push_back("line " + std::to_string(lineNumber) + ": " + why);
    }
    if (lines.number() == 0) {
        error = "the file is empty";
        return false;
    }
    out = times;
    skipped = std::move(skippedLines);
    return true;
}

bool readParTimesFile(const std::string& path, ParTimes& out, std::vector<std::string>& skipped, bool& found,
                      std::string& error) {
    out = ParTimes{};
    skipped.clear();
    // Anything at the path is the file, even a symbolic link that leads nowhere or loops: that
    // is told as a file that cannot be read, never taken for no file.
    std::error_code missing;
    found = std::filesystem::exists(std::filesystem::symlink_status(path, missing));
    if (!found) return true;
    std::vector<std::uint8_t> bytes;
    std::string why;
    if (!readWholeFile(path, bytes, why, kMaxParTimesBytes)) {
        // The caller names the file its own way.
        error = "cannot be read (" + errorWithoutPath(why, path) + ")";
        return false;
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!parseParTimes(text, out, skipped, why)) {
        error = "is not a par times file (" + why + ")";
        return false;
    }
    return true;
}

std::string formatParTime(std::int32_t ms) {
    const std::int32_t seconds = ms / 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    return text;
}

}  // namespace qm
