// Parsing and writing the text manifest of a ".dxg" data package.
#include "platform/package_manifest.h"

#include <charconv>
#include <map>

#include "platform/data_package.h"

namespace qm {

namespace {

// Splits at runs of spaces and tabs, so leading, trailing or repeated separators give no empty
// fields: "  a\tb  " yields {"a", "b"} and a blank line yields none.
std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

// True only for nonempty text with no space, control byte or DEL; bytes above 0x7F pass, so names
// may hold UTF-8.
bool visibleText(std::string_view s) {
    for (char c : s) {
        unsigned char u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F) return false;
    }
    return !s.empty();
}

std::string lineRef(int line) { return "manifest.txt line " + std::to_string(line) + ": "; }

// Reads a whole decimal number in [lo, hi]; says which field is wrong otherwise.
bool parseNumber(std::string_view field, const char* what, int lo, int hi, int line, int& value,
                 std::string& error) {
    long long v = 0;
    const char* begin = field.data();
    const char* end = field.data() + field.size();
    // from_chars does not accept a leading '+', so it is skipped here; a lone "+" then leaves
    // begin == end and fails as not a whole number.
    if (begin != end && *begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, v);
    // The range message covers a value that parses completely but lies outside [lo, hi], and one
    // too large for long long; anything else that fails, such as "12x" or an empty field, gets the
    // not-a-number message below.
    if (ec == std::errc::result_out_of_range || (ec == std::errc() && ptr == end && (v < lo || v > hi))) {
        error = lineRef(line) + what + " " + std::string(field) + " is out of range (" + std::to_string(lo) +
                " to " + std::to_string(hi) + ")";
        return false;
    }
    if (ec != std::errc() || ptr != end || begin == end) {
        error = lineRef(line) + what + " \"" + std::string(field) + "\" is not a whole number";
        return false;
    }
    value = static_cast<int>(v);
    return true;
}

}  // namespace

// Rejects over 255 bytes and the manifest's own name, then walks the parts between slashes:
// "a/b.png" passes, while "/a", "a//b", "a/", "./a" and "a/../b" fail on an empty, "." or ".."
// part.
bool validMemberName(std::string_view name) {
    if (!visibleText(name) || name.size() > 255) return false;
    if (name == kManifestName) return false;
    if (name.find('\\') != std::string_view::npos || name.find(':') != std::string_view::npos) return false;
    std::size_t start = 0;
    for (;;) {
        std::size_t slash = name.find('/', start);
        std::string_view part = name.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

bool parseManifest(std::string_view text, PackageManifest& out, std::string& error) {
    // Everything is built into a local result so `out` stays untouched on any failure; the maps
    // keep the line where each name first appeared, for the duplicate message, and pictures and
    // sounds keep separate names.
    PackageManifest result;
    std::map<std::string, int, std::less<>> pictureLines, soundLines;
    int lineNo = 0;
    std::size_t pos = 0;
    bool sawHeader = false;
    // The second condition makes empty text run the loop once, so it fails on the missing header
    // instead of giving an empty manifest.
    while (pos < text.size() || (!sawHeader && pos == 0)) {
        std::size_t nl = text.find('\n', pos);
        std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        // A last line without a line feed is still read, since pos then jumps to the end.
        pos = nl == std::string_view::npos ? text.size() : nl + 1;
        ++lineNo;
        // Accepts CRLF line ends by dropping the carriage return.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.find('\0') != std::string_view::npos) {
            error = lineRef(lineNo) + "contains a NUL byte";
            return false;
        }
        std::vector<std::string_view> f = splitFields(line);
        if (!sawHeader) {
            if (f.size() == 2 && f[0] == "quillmoor-package" && f[1] != "1") {
                error = lineRef(1) + "unsupported package version " + std::string(f[1]) + " (this program reads 1)";
                return false;
            }
            if (f.size() != 2 || f[0] != "quillmoor-package" || f[1] != "1") {
                error = lineRef(1) + "the first line must be \"" + std::string(kManifestHeader) + "\"";
                return false;
            }
            sawHeader = true;
            continue;
        }
        // Only a line whose first field starts with '#' is a comment; a later "# x" on a picture
        // line counts as extra fields and fails the field count.
        if (f.empty() || f[0].front() == '#') continue;
        if (f[0] == "picture") {
            if (f.size() != 8) {
                error = lineRef(lineNo) + "a picture line has 8 fields (picture name file patternWidth "
                                          "patternHeight skipWidth skipHeight transparent), found " +
                        std::to_string(f.size());
                return false;
            }
            // Checked before parsing, so the line that would exceed the limit fails.
            if (result.pictures.size() >= std::size_t(kMaxPackagePictures)) {
                error = lineRef(lineNo) + "more than " + std::to_string(kMaxPackagePictures) + " pictures";
                return false;
            }
            ManifestPicture p;
            p.line = lineNo;
            p.name = std::string(f[1]);
            p.file = std::string(f[2]);
            int transparent = 0;
            // Fields are checked in order and the first bad one sets the error; pattern sizes may
            // be 0, skips may be negative, and transparency must be 0 or 1.
            if (!parseNumber(f[3], "pattern width", 0, kMaxPictureSide, lineNo, p.patternWidth, error) ||
                !parseNumber(f[4], "pattern height", 0, kMaxPictureSide, lineNo, p.patternHeight, error) ||
                !parseNumber(f[5], "skip width", -kMaxPictureSide, kMaxPictureSide, lineNo, p.skipWidth, error) ||
                !parseNumber(f[6], "skip height", -kMaxPictureSide, kMaxPictureSide, lineNo, p.skipHeight, error) ||
                !parseNumber(f[7], "transparency", 0, 1, lineNo, transparent, error))
                return false;
            p.transparent = transparent != 0;
            if (!visibleText(p.name) || p.name.size() > 255) {
                error = lineRef(lineNo) + "picture name contains control characters or is too long";
                return false;
            }
            if (!validMemberName(p.file)) {
                error = lineRef(lineNo) + "\"" + p.file + "\" is not a usable member file name";
                return false;
            }
            // emplace leaves the first entry in place, so the message names the earlier line.
            auto [it, added] = pictureLines.emplace(p.name, lineNo);
            if (!added) {
                error = lineRef(lineNo) + "picture name \"" + p.name + "\" is already used on line " +
                        std::to_string(it->second);
                return false;
            }
            // The push order is the picture index order.
            result.pictures.push_back(std::move(p));
        } else if (f[0] == "sound") {
            if (f.size() != 4) {
                error = lineRef(lineNo) + "a sound line has 4 fields (sound name file maxCopies), found " +
                        std::to_string(f.size());
                return false;
            }
            if (result.sounds.size() >= std::size_t(kMaxPackageSounds)) {
                error = lineRef(lineNo) + "more than " + std::to_string(kMaxPackageSounds) + " sounds";
                return false;
            }
            ManifestSound s;
            s.line = lineNo;
            s.name = std::string(f[1]);
            s.file = std::string(f[2]);
            // At least one copy is required.
            if (!parseNumber(f[3], "maximum of copies", 1, kMaxSoundCopies, lineNo, s.maxCopies, error)) return false;
            if (!visibleText(s.name) || s.name.size() > 255) {
                error = lineRef(lineNo) + "sound name contains control characters or is too long";
                return false;
            }
            if (!validMemberName(s.file)) {
                error = lineRef(lineNo) + "\"" + s.file + "\" is not a usable member file name";
                return false;
            }
            auto [it, added] = soundLines.emplace(s.name, lineNo);
            if (!added) {
                error = lineRef(lineNo) + "sound name \"" + s.name + "\" is already used on line " +
                        std::to_string(it->second);
                return false;
            }
            result.sounds.push_back(std::move(s));
        } else {
            error = lineRef(lineNo) + "unknown line kind \"" + std::string(f[0]) +
                    "\" (expected picture, sound or a # comment)";
            return false;
        }
    }
    // Reached only when every line passed.
    out = std::move(result);
    return true;
}

// Writes the header, a field comment that parseManifest skips, then pictures and sounds in vector
// order; the values are written unchecked, so the text reads back only when names and files meet
// parseManifest's rules.
std::string formatManifest(const PackageManifest& manifest) {
    std::string text(kManifestHeader);
    text += "\n# picture <name> <file> <patternWidth> <patternHeight> <skipWidth> <skipHeight> <transparent 0|1>\n";
    for (const ManifestPicture& p : manifest.pictures) {
        text += "picture " + p.name + " " + p.file + " " + std::to_string(p.patternWidth) + " " +
                std::to_string(p.patternHeight) + " " + std::to_string(p.skipWidth) + " " +
                std::to_string(p.skipHeight) + " " + (p.transparent ? "1" : "0") + "\n";
    }
    // The sound comment line is written only when there are sounds.
    if (!manifest.sounds.empty()) text += "# sound <name> <file> <maxCopies>\n";
    for (const ManifestSound& s : manifest.sounds)
        text += "sound " + s.name + " " + s.file + " " + std::to_string(s.maxCopies) + "\n";
    return text;
}

}  // namespace qm
