// Writing and parsing the text form of levels files (see docs/levels-text-format.md).
#include "levelsfile/levels_text.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

#include "levelsfile/levels_reader.h"

namespace qm {

namespace {

// The first meaningful line of the text must be this word followed by kTextVersion.
constexpr std::string_view kMagic = "quillmoor-levels-text";
constexpr int kTextVersion = 1;
// The directory is written ten offsets per line, each line labelled with the number of its first
// entry.
constexpr int kDirectoryPerLine = 10;
// Gap runs are split into lines of 32 bytes, that is 64 hex digits each.
constexpr std::size_t kGapBytesPerLine = 32;
constexpr char kHexDigits[] = "0123456789ABCDEF";

// ---- writing ---------------------------------------------------------------------------------

void appendInt(std::string& out, std::int64_t v) {
    // Twenty-four characters hold any int64 in decimal, including the minus sign.
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, res.ptr);
}

// A quote or backslash gets a backslash in front, printable ASCII from 0x20 to 0x7E is copied as
// it is, and every other byte becomes \x plus two uppercase hex digits. tokenize reverses all
// three forms.
void appendQuoted(std::string& out, const std::string& s) {
    out += '"';
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += kHexDigits[c >> 4];
            out += kHexDigits[c & 15];
        }
    }
    out += '"';
}

// These are the same defaults that gridBlock fills in for a bare tile code, so writing a cell as
// its tile alone and reading it back gives the same cell.
bool isDefaultCell(const LevelCell& c) { return c.spare == 0 && c.layer == kLayerNormal && c.pattern == 0; }

// A default cell is written as its tile code alone; any other cell is written as
// tile/spare/layer/pattern, so a cell with spare 1 becomes four slash-separated numbers.
std::string cellToken(const LevelCell& c) {
    std::string t;
    appendInt(t, c.tile);
    if (!isDefaultCell(c)) {
        for (std::int32_t v : {c.spare, c.layer, c.pattern}) {
            t += '/';
            appendInt(t, v);
        }
    }
    return t;
}

void appendGrid(std::string& out, const LevelRecord& level) {
    std::vector<std::string> tokens;
    tokens.reserve(level.cells.size());
    // widest starts at 1 and counts only default tokens, so a few long full-cell tokens do not
    // widen every column.
    std::size_t widest = 1;
    for (const LevelCell& c : level.cells) {
        tokens.push_back(cellToken(c));
        // Rows line up on the plain tile codes; the rare full cells simply stick out.
        if (isDefaultCell(c)) widest = std::max(widest, tokens.back().size());
    }
    out += "grid\n";
    // Only the rows the cells fill are written, so a malformed level cannot blow the text up.
    const std::size_t width = level.width > 0 ? static_cast<std::size_t>(level.width) : 0;
    // rows is the smaller of height and the number of rows the cells fill, rounded up. For
    // example, width 10 with 25 cells gives 3 rows, the last holding 5 tokens, even if height says
    // 24.
    const std::size_t rows =
        width == 0 ? 0 : std::min<std::size_t>(level.height > 0 ? static_cast<std::size_t>(level.height) : 0,
                                               (tokens.size() + width - 1) / width);
    for (std::size_t row = 0; row < rows; ++row) {
        for (std::size_t col = 0; col < width; ++col) {
            const std::size_t index = row * width + col;
            // Stops a short final row when the cells run out.
            if (index >= tokens.size()) break;
            const std::string& t = tokens[index];
            if (col > 0) out += ' ';
            // Right-aligns each token to the widest default token.
            if (t.size() < widest) out.append(widest - t.size(), ' ');
            out += t;
        }
        out += '\n';
    }
    out += "end\n";
}

// ---- parsing ---------------------------------------------------------------------------------

struct Token {
    // Tokens keep the quote mark apart from bare words: intArg rejects quoted tokens and stringArg
    // requires them.
    std::string text;
    bool quoted = false;
};

// Returns -1 for any character that is not a hex digit, so callers test for >= 0.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Splits a line into bare words and quoted strings (with \\, \" and \xHH escapes).
bool tokenize(std::string_view line, std::vector<Token>& tokens, std::string& error) {
    // Clearing first means tokens holds only this line's tokens, even when an error is returned
    // part-way through.
    tokens.clear();
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        // Running out of characters ends the line. nextLine skips blank lines first, so the
        // callers always get at least one token.
        if (i >= line.size()) return true;
        Token t;
        if (line[i] == '"') {
            t.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c != '\\') {
                    t.text += c;
                    continue;
                }
                // A trailing backslash leaves closed false, which gives the "no closing quote"
                // error.
                if (i >= line.size()) break;
                char e = line[i++];
                if (e == '\\' || e == '"') {
                    t.text += e;
                } else if (e == 'x' && i + 2 <= line.size() && hexValue(line[i]) >= 0 && hexValue(line[i + 1]) >= 0) {
                    // Two hex digits make one byte; \x41, for example, gives 4 * 16 + 1 = 65.
                    t.text += static_cast<char>(hexValue(line[i]) * 16 + hexValue(line[i + 1]));
                    i += 2;
                } else {
                    error = "bad escape in a string (use \\\\, \\\" or \\x followed by two hex digits)";
                    return false;
                }
            }
            if (!closed) {
                error = "string has no closing quote";
                return false;
            }
            // Rejects text such as "ab"cd, where a word touches the closing quote.
            if (i < line.size() && line[i] != ' ' && line[i] != '\t') {
                error = "a string must be followed by a space or the end of the line";
                return false;
            }
        } else {
            // A bare word ends only at a space or tab, so it may hold quotes or '#'; '#' starts a
            // comment only as the first non-blank character of a line.
            std::size_t start = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
            t.text.assign(line.substr(start, i - start));
        }
        tokens.push_back(std::move(t));
    }
}

// Decimal with an optional minus sign, or 0x followed by up to eight hex digits (the 32 bits).
std::optional<std::int32_t> parseInt32(std::string_view s) {
    // Parsing the hex digits into 64 bits lets values above 0xFFFFFFFF be detected and rejected.
    // The bits are then taken as signed, so 0xFFFFFFFF gives -1. from_chars rejects a sign after
    // the 0x.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        std::uint64_t v = 0;
        auto res = std::from_chars(s.data() + 2, s.data() + s.size(), v, 16);
        if (res.ec != std::errc() || res.ptr != s.data() + s.size() || v > 0xFFFFFFFFull) return std::nullopt;
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
    }
    // A lone "0x" is too short for the hex branch, so it lands here and fails. Decimal values are
    // range-checked in 64 bits before narrowing.
    std::int64_t v = 0;
    auto res = std::from_chars(s.data(), s.data() + s.size(), v, 10);
    if (s.empty() || res.ec != std::errc() || res.ptr != s.data() + s.size() || v < INT32_MIN || v > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(v);
}

// A level section being read, with the fields seen so far.
struct PendingLevel {
    // line is the line number of this level's "level" line; finishLevel reports missing fields
    // against it.
    LevelRecord level;
    int line = 0;
    // These flags let once() reject a repeated field and let finishLevel name the first required
    // field that is missing.
    bool hasTileSet = false, hasName = false, hasStartX = false, hasStartY = false, hasSpare = false;
    bool hasWidth = false, hasHeight = false, hasInfotrons = false, hasGrid = false;
};

// Reads the text line by line. Lines before the first "level" line go to headerLine and later
// lines to levelLine; directory and grid blocks read their own lines up to "end". Results build up
// in file_ and layout_ and are moved out only when parse succeeds.
class TextParser {
public:
    explicit TextParser(std::string_view text) : text_(text) {}

    bool parse(LevelsFile& file, LevelsLayout& layout, std::string& error);

private:
    bool nextLine();  // the next line that is neither blank nor a comment, tokenised
    bool fail(const std::string& what);
    bool expectArgs(std::size_t count);
    bool intArg(std::size_t index, std::int32_t& v);
    bool stringArg(std::string& s);
    bool headerLine();
    bool directoryBlock();
    bool gapLine();
    bool levelLine(PendingLevel& p);
    bool gridBlock(PendingLevel& p);
    bool finishLevel(PendingLevel& p);
    bool once(bool& seen);

    // A view only: the text passed to the constructor must outlive the parser.
    std::string_view text_;
    std::size_t pos_ = 0;
    // Every physical line is counted, including blank lines and comments, so error messages give
    // the real line number.
    int lineNo_ = 0;
    std::vector<Token> tokens_;
    // A non-empty error_ marks failure. nextLine can set it and still return true, so every caller
    // checks it after each call.
    std::string error_;

    LevelsFile file_;
    LevelsLayout layout_;
    bool hasHeaderWord_ = false, hasAuthor_ = false, hasCount_ = false, hasLayout_ = false, hasDirectory_ = false;
    // Records where the first gap line was, so the packed-layout conflict, which can only be found
    // at the end, is reported on that line.
    int firstGapLine_ = 0;
};

// Always returns false, so checks can be chained with && and returned directly.
bool TextParser::fail(const std::string& what) {
    error_ = "line " + std::to_string(lineNo_) + ": " + what;
    return false;
}

bool TextParser::nextLine() {
    while (pos_ < text_.size()) {
        std::size_t end = text_.find('\n', pos_);
        if (end == std::string_view::npos) end = text_.size();
        std::string_view line = text_.substr(pos_, end - pos_);
        // A last line with no newline sets pos_ to size + 1, which ends the loop.
        pos_ = end + 1;
        ++lineNo_;
        // Dropping a trailing carriage return accepts text with CRLF line endings.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos || line[first] == '#') continue;
        std::string why;
        if (!tokenize(line, tokens_, why)) {
            fail(why);
            tokens_.clear();
            // Returns true so that a tokenizing error is not taken for the end of the text; with
            // tokens_ cleared, callers must test error_ before reading tokens_[0].
            return true;  // the caller sees error_ set
        }
        return true;
    }
    // Returns false only when the text is used up.
    tokens_.clear();
    return false;
}

bool TextParser::expectArgs(std::size_t count) {
    // count does not include the key itself, so "width 5 6" fails with "width takes 1 value, found
    // 2".
    if (tokens_.size() == count + 1) return true;
    return fail(tokens_[0].text + " takes " + std::to_string(count) + (count == 1 ? " value" : " values") +
                ", found " + std::to_string(tokens_.size() - 1));
}

bool TextParser::intArg(std::size_t index, std::int32_t& v) {
    const Token& t = tokens_[index];
    // A quoted token is never a number, even if its text is all digits.
    auto parsed = t.quoted ? std::nullopt : parseInt32(t.text);
    if (!parsed) return fail("\"" + t.text + "\" is not a 32-bit whole number");
    v = *parsed;
    return true;
}

bool TextParser::stringArg(std::string& s) {
    if (!expectArgs(1)) return false;
    const Token& t = tokens_[1];
    if (!t.quoted) return fail(tokens_[0].text + " takes a string in double quotes");
    // Over-long strings are rejected here, when the text is read, rather than later when the file
    // is built.
    if (t.text.size() > static_cast<std::size_t>(kMaxShortString))
        return fail(tokens_[0].text + " is " + std::to_string(t.text.size()) + " bytes long; at most " +
                    std::to_string(kMaxShortString) + " fit in a levels file");
    s = t.text;
    return true;
}

bool TextParser::once(bool& seen) {
    // Duplicates are checked before the arguments, so a repeated field is reported as given twice
    // even when its values are also bad.
    if (seen) return fail(tokens_[0].text + " is given twice");
    seen = true;
    return true;
}

// Header fields may come in any order, each at most once; gap lines are the exception and may
// repeat.
bool TextParser::headerLine() {
    const std::string& key = tokens_[0].text;
    Tlevels& h = file_.header;
    if (key == "headerWord") return once(hasHeaderWord_) && expectArgs(1) && intArg(1, h.headerWord);
    if (key == "levelsAuthor") return once(hasAuthor_) && stringArg(h.levelsAuthor);
    if (key == "levelCount") {
        // levelCount is optional; parse checks it against the number of levels actually given.
        if (!once(hasCount_) || !expectArgs(1) || !intArg(1, h.levelCount)) return false;
        if (h.levelCount < 0 || h.levelCount > kMaxLevels)
            return fail("levelCount " + std::to_string(h.levelCount) + " is outside 0.." + std::to_string(kMaxLevels));
        return true;
    }
    if (key == "layout") {
        if (!once(hasLayout_)) return false;
        // The form is chosen by token count: exactly "layout packed", or "layout placed" followed
        // by one size within 0..kMaxLevelsFileBytes.
        if (tokens_.size() == 2 && tokens_[1].text == "packed") {
            layout_.packed = true;
            return true;
        }
        if (tokens_.size() == 3 && tokens_[1].text == "placed") {
            std::int32_t size = 0;
            if (!intArg(2, size)) return false;
            if (size < 0 || size > kMaxLevelsFileBytes)
                return fail("file size " + std::to_string(size) + " is outside 0.." + std::to_string(kMaxLevelsFileBytes));
            layout_.packed = false;
            layout_.fileSize = size;
            return true;
        }
        return fail("layout is either \"layout packed\" or \"layout placed <file size>\"");
    }
    if (key == "directory") return once(hasDirectory_) && expectArgs(0) && directoryBlock();
    if (key == "gap") return gapLine();
    return fail("unknown line \"" + key + "\" (expected a header field, directory, gap or level)");
}

// Entries not listed keep the values they already hold in levelOffsets. The seen flags span every
// line of the block, so an entry repeated on another line is caught.
bool TextParser::directoryBlock() {
    std::vector<bool> seen(kMaxLevels, false);
    while (true) {
        if (!nextLine()) return fail("directory has no closing \"end\"");
        if (!error_.empty()) return false;
        if (tokens_[0].text == "end" && tokens_.size() == 1) return true;
        const std::string& first = tokens_[0].text;
        if (tokens_[0].quoted || first.size() < 2 || first.back() != ':')
            return fail("a directory line starts with the entry number and a colon, e.g. \"1: 4009 0 0\"");
        // The label without its colon gives the first entry number, so "11:" gives 11.
        auto k = parseInt32(std::string_view(first).substr(0, first.size() - 1));
        if (!k || *k < 1 || *k > kMaxLevels) return fail("directory entry \"" + first + "\" is outside 1..1000");
        // The line's last entry is k + (values - 1); with the label counted among the tokens, that
        // is k + tokens - 2, which must not pass the bound.
        if (static_cast<std::int64_t>(*k) + static_cast<std::int64_t>(tokens_.size()) - 2 > kMaxLevels)
            return fail("directory line runs past entry 1000");
        for (std::size_t i = 1; i < tokens_.size(); ++i) {
            // Value i goes to 0-based entry k + i - 2, so the first value (i = 1) lands in entry
            // k.
            const std::size_t entry = static_cast<std::size_t>(*k) + i - 2;  // 0-based
            if (seen[entry]) return fail("directory entry " + std::to_string(entry + 1) + " is given twice");
            seen[entry] = true;
            if (!intArg(i, file_.header.levelOffsets[entry])) return false;
        }
    }
}

bool TextParser::gapLine() {
    if (!expectArgs(2)) return false;
    std::int32_t offset = 0;
    if (!intArg(1, offset)) return false;
    if (offset < 0) return fail("gap offset " + std::to_string(offset) + " is negative");
    const std::string& hex = tokens_[2].text;
    // The bytes are one unquoted word with an even number of hex digits.
    if (tokens_[2].quoted || hex.size() % 2 != 0)
        return fail("gap bytes are written as pairs of hex digits with no spaces");
    std::vector<std::uint8_t> bytes(hex.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        int hi = hexValue(hex[2 * i]), lo = hexValue(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return fail("gap bytes are written as pairs of hex digits with no spaces");
        bytes[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    if (firstGapLine_ == 0) firstGapLine_ = lineNo_;
    // Lines that continue the previous one make one run, as the layout of the file describes it.
    if (!layout_.gaps.empty() &&
        layout_.gaps.back().offset + static_cast<std::int64_t>(layout_.gaps.back().bytes.size()) == offset) {
        // For example, a 32-byte run at offset 100 is extended by a line at 132, while a line at
        // 140 starts a new run.
        auto& run = layout_.gaps.back().bytes;
        run.insert(run.end(), bytes.begin(), bytes.end());
    } else {
        layout_.gaps.push_back(ByteRun{offset, std::move(bytes)});
    }
    return true;
}

bool TextParser::levelLine(PendingLevel& p) {
    const std::string& key = tokens_[0].text;
    LevelRecord& l = p.level;
    // Bounds width and height to the same 1..kMaxLevelSide range that checkRecord enforces on
    // binary files.
    auto side = [&](bool& seen, std::int32_t& v) {
        if (!once(seen) || !expectArgs(1) || !intArg(1, v)) return false;
        if (v < 1 || v > kMaxLevelSide)
            return fail(key + " " + std::to_string(v) + " is outside 1.." + std::to_string(kMaxLevelSide));
        return true;
    };
    if (key == "tileSetFile") return once(p.hasTileSet) && stringArg(l.tileSetFile);
    if (key == "levelName") return once(p.hasName) && stringArg(l.levelName);
    if (key == "startX") return once(p.hasStartX) && expectArgs(1) && intArg(1, l.startX);
    if (key == "startY") return once(p.hasStartY) && expectArgs(1) && intArg(1, l.startY);
    if (key == "spareWord") return once(p.hasSpare) && expectArgs(1) && intArg(1, l.spareWord);
    if (key == "infotronsNeeded") return once(p.hasInfotrons) && expectArgs(1) && intArg(1, l.infotronsNeeded);
    if (key == "width") return side(p.hasWidth, l.width);
    if (key == "height") return side(p.hasHeight, l.height);
    if (key == "grid") {
        if (!once(p.hasGrid) || !expectArgs(0)) return false;
        // The grid needs width and height first, to check the length of each row and the number of
        // rows.
        if (!p.hasWidth || !p.hasHeight) return fail("width and height must come before the grid");
        return gridBlock(p);
    }
    return fail("unknown level field \"" + key + "\"");
}

bool TextParser::gridBlock(PendingLevel& p) {
    LevelRecord& l = p.level;
    l.cells.clear();
    // The reserve is bounded, because width and height were already checked against kMaxLevelSide.
    l.cells.reserve(static_cast<std::size_t>(l.width) * static_cast<std::size_t>(l.height));
    int rows = 0;
    while (true) {
        if (!nextLine()) return fail("grid has no closing \"end\"");
        if (!error_.empty()) return false;
        if (tokens_.size() == 1 && tokens_[0].text == "end") break;
        ++rows;
        // Checked as each row arrives, so an overlong grid fails on its first extra row.
        if (rows > l.height) return fail("grid has more than " + std::to_string(l.height) + " rows (height)");
        if (tokens_.size() != static_cast<std::size_t>(l.width))
            return fail("grid row " + std::to_string(rows) + " has " + std::to_string(tokens_.size()) +
                        " cells; width is " + std::to_string(l.width));
        for (const Token& t : tokens_) {
            std::string_view s = t.text;
            // These defaults match isDefaultCell, so a bare tile code reads back as the cell it
            // was written from.
            std::int32_t f[4] = {0, 0, kLayerNormal, 0};
            std::size_t parts = 0;
            bool ok = !t.quoted;
            // Splits on '/'. A fifth part, or an empty part from a doubled or trailing slash,
            // makes ok false.
            while (ok) {
                std::size_t slash = s.find('/');
                std::string_view part = s.substr(0, slash);
                auto v = parts < 4 ? parseInt32(part) : std::nullopt;
                ok = v.has_value();
                if (ok) f[parts++] = *v;
                if (slash == std::string_view::npos) break;
                s.remove_prefix(slash + 1);
            }
            // Only one part or four parts are valid, so "3/0" is rejected.
            if (!ok || (parts != 1 && parts != 4))
                return fail("cell \"" + t.text + "\" is neither a tile code nor tile/spare/layer/pattern");
            l.cells.push_back(LevelCell{f[0], f[1], f[2], f[3]});
        }
    }
    // Catches a grid with too few rows, which the per-row check cannot see.
    if (rows != l.height)
        return fail("grid has " + std::to_string(rows) + " rows; height is " + std::to_string(l.height));
    return true;
}

bool TextParser::finishLevel(PendingLevel& p) {
    // Only these five fields are required; spareWord, width, height and infotronsNeeded may be
    // left out, keeping whatever a new LevelRecord holds.
    const char* missing = !p.hasTileSet ? "tileSetFile"
                          : !p.hasName  ? "levelName"
                          : !p.hasStartX ? "startX"
                          : !p.hasStartY ? "startY"
                          : !p.hasGrid   ? "grid"
                                         : nullptr;
    if (missing) {
        // Levels are pushed in order, so the number of levels pushed so far plus one is this
        // level's number.
        error_ = "line " + std::to_string(p.line) + ": level " + std::to_string(file_.levels.size() + 1) +
                 " has no " + missing;
        return false;
    }
    file_.levels.push_back(std::move(p.level));
    return true;
}

bool TextParser::parse(LevelsFile& file, LevelsLayout& layout, std::string& error) {
    // done moves file_ and layout_ out only on success, so a failed parse leaves the caller's
    // objects untouched.
    auto done = [&](bool ok) {
        if (!ok) {
            error = error_;
            return false;
        }
        file = std::move(file_);
        layout = std::move(layout_);
        return true;
    };
    // Gives headerWord a value in case the text has no headerWord line.
    file_.header.headerWord = kNewFileHeaderWord;
    if (!nextLine()) {
        error_ = "the text is empty; it must start with \"quillmoor-levels-text 1\"";
        return done(false);
    }
    if (!error_.empty()) return done(false);
    // Both the magic word and the version must match exactly.
    if (tokens_.size() != 2 || tokens_[0].quoted || tokens_[0].text != kMagic ||
        tokens_[1].text != std::to_string(kTextVersion))
        return done(fail("the text must start with \"quillmoor-levels-text 1\""));

    std::optional<PendingLevel> level;
    while (nextLine()) {
        if (!error_.empty()) return done(false);
        const Token& key = tokens_[0];
        if (key.quoted) return done(fail("a line starts with a field name, not a string"));
        if (key.text == "level") {
            // A new "level" line closes the previous level, which must be complete.
            if (level && !finishLevel(*level)) return done(false);
            std::int32_t k = 0;
            if (!expectArgs(1) || !intArg(1, k)) return done(false);
            const auto expected = static_cast<std::int32_t>(file_.levels.size() + 1);
            // Levels must be numbered 1, 2, 3 and so on, in order.
            if (k != expected)
                return done(fail("expected level " + std::to_string(expected) + ", found level " + std::to_string(k)));
            if (k > kMaxLevels) return done(fail("a levels file holds at most 1000 levels"));
            level.emplace();
            level->line = lineNo_;
            continue;
        }
        // Once any "level" line has been read, every later line is a level field, so header fields
        // can no longer follow.
        if (!(level ? levelLine(*level) : headerLine())) return done(false);
    }
    if (!error_.empty()) return done(false);
    if (level && !finishLevel(*level)) return done(false);

    const auto count = static_cast<std::int32_t>(file_.levels.size());
    // A levelCount that was given must match the levels; if none was given, the count of levels is
    // used.
    if (hasCount_ && file_.header.levelCount != count)
        return done(fail("levelCount is " + std::to_string(file_.header.levelCount) + " but the text holds " +
                         std::to_string(count) + " levels"));
    file_.header.levelCount = count;
    if (layout_.packed && !layout_.gaps.empty()) {
        // Moves the reported line back to the first gap line.
        lineNo_ = firstGapLine_;
        return done(fail("gap lines need \"layout placed <file size>\""));
    }
    return done(true);
}

}  // namespace

std::string quotedText(const std::string& s) {
    std::string out;
    appendQuoted(out, s);
    return out;
}

std::string levelsToText(const LevelsFile& file, const LevelsLayout& layout) {
    std::string out;
    std::size_t cells = 0;
    for (const LevelRecord& l : file.levels) cells += l.cells.size();
    // Reserves room for about four characters per cell plus a fixed amount for the header and
    // directory.
    out.reserve(8192 + cells * 4);

    out += kMagic;
    out += ' ';
    appendInt(out, kTextVersion);
    out += "\n# A Quillmoor levels file in text form; levtool build turns it back into the file.\n";
    char word[16];
    const auto hw = static_cast<std::uint32_t>(file.header.headerWord);
    out += "headerWord 0x";
    // Writes eight uppercase hex digits, highest nibble first, so 0x1F is written as 0000001F.
    for (int shift = 28, i = 0; shift >= 0; shift -= 4, ++i) word[i] = kHexDigits[(hw >> shift) & 15];
    out.append(word, 8);
    out += "\nlevelsAuthor ";
    appendQuoted(out, file.header.levelsAuthor);
    out += "\nlevelCount ";
    appendInt(out, file.header.levelCount);
    out += "\nlayout ";
    if (layout.packed) {
        out += "packed";
    } else {
        out += "placed ";
        appendInt(out, layout.fileSize);
    }
    out += "\ndirectory\n";
    // Every directory entry is written, whatever levelCount says, so entries past the last level
    // also survive a round trip. Labels are right-aligned in five columns.
    for (int first = 0; first < kMaxLevels; first += kDirectoryPerLine) {
        std::string label = std::to_string(first + 1) + ":";
        out.append(5 - std::min<std::size_t>(5, label.size()), ' ');
        out += label;
        for (int k = first; k < first + kDirectoryPerLine && k < kMaxLevels; ++k) {
            out += ' ';
            appendInt(out, file.header.levelOffsets[static_cast<std::size_t>(k)]);
        }
        out += '\n';
    }
    out += "end\n";
    for (const ByteRun& run : layout.gaps) {
        // Each line's offset is the run offset plus i, so a 70-byte run at 200 gives lines at 200,
        // 232 and 264; gapLine joins them into one run again.
        for (std::size_t i = 0; i < run.bytes.size(); i += kGapBytesPerLine) {
            out += "gap ";
            appendInt(out, run.offset + static_cast<std::int64_t>(i));
            out += ' ';
            for (std::size_t j = i; j < std::min(run.bytes.size(), i + kGapBytesPerLine); ++j) {
                out += kHexDigits[run.bytes[j] >> 4];
                out += kHexDigits[run.bytes[j] & 15];
            }
            out += '\n';
        }
    }
    for (std::size_t i = 0; i < file.levels.size(); ++i) {
        const LevelRecord& l = file.levels[i];
        out += "\nlevel ";
        appendInt(out, static_cast<std::int64_t>(i + 1));
        out += "\ntileSetFile ";
        appendQuoted(out, l.tileSetFile);
        out += "\nlevelName ";
        appendQuoted(out, l.levelName);
        // Fields are written in this fixed order; the parser accepts them in any order.
        const std::pair<const char*, std::int32_t> fields[] = {
            {"startX", l.startX}, {"startY", l.startY}, {"spareWord", l.spareWord}, {"width", l.width},
            {"height", l.height}, {"infotronsNeeded", l.infotronsNeeded}};
        for (const auto& [name, value] : fields) {
            out += '\n';
            out += name;
            out += ' ';
            appendInt(out, value);
        }
        out += '\n';
        appendGrid(out, l);
    }
    return out;
}

bool levelsFromText(std::string_view text, LevelsFile& file, LevelsLayout& layout, std::string& error) {
    return TextParser(text).parse(file, layout, error);
}

bool levelsBytesToText(std::span<const std::uint8_t> bytes, std::string& text, std::string& error) {
    LevelsFile file;
    // Checks and decodes the bytes fully before any text is produced.
    if (!readLevelsFile(bytes, file, error)) return false;
    text = levelsToText(file, describeLayout(bytes, file));
    return true;
}

bool levelsTextToBytes(std::string_view text, std::vector<std::uint8_t>& bytes, std::string& error) {
    LevelsFile file;
    LevelsLayout layout;
    // The file is built only after the whole text has parsed.
    if (!levelsFromText(text, file, layout, error)) return false;
    return buildLevelsBytes(file, layout, bytes, error);
}

}  // namespace qm
