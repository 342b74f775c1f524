// The configuration file "Quillmoor.Cfg": the character, tips and sounds settings as eight lines of text.
#include "game/shell/config_file.h"

#include <string_view>

namespace qm {

namespace {

// Reads the bytes the way a text file is read character by character.
class CharScanner {
public:
    explicit CharScanner(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool atEnd() const { return pos_ >= bytes_.size(); }
    char next() { return static_cast<char>(bytes_[pos_++]); }

    // Moves past the next line feed (a CR before it belongs to the line); stops at the end.
    void skipLine() {
        while (!atEnd()) {
            if (next() == '\n') return;
        }
    }

    // Reads up to and including `wanted`; false when the bytes end first.
    bool skipPast(char wanted) {
        while (!atEnd()) {
            if (next() == wanted) return true;
        }
        return false;
    }

    // Reads up to and including `end`, collecting what comes before it; false at the end.
    bool readUntil(char end, std::string& out) {
        out.clear();
        while (!atEnd()) {
            char c = next();
            if (c == end) return true;
            out.push_back(c);
        }
        return false;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

bool readValue(CharScanner& scan, std::string& value, std::string& error) {
    if (!scan.skipPast('=')) {
        error = "it ends before an expected \"=\"";
        return false;
    }
    if (!scan.atEnd()) scan.next();  // the space after "=" is always dropped
    if (!scan.readUntil(';', value)) {
        error = "it ends before an expected \";\"";
        return false;
    }
    scan.skipLine();
    return true;
}

void appendLine(std::vector<std::uint8_t>& out, std::string_view line) {
    out.insert(out.end(), line.begin(), line.end());
    out.push_back('\r');
    out.push_back('\n');
}

}  // namespace

bool parseConfig(std::span<const std::uint8_t> bytes, Settings& settings, std::string& error) {
    CharScanner scan(bytes);
    for (int i = 0; i < 3; ++i) scan.skipLine();
    std::string character, tips, sounds;
    if (!readValue(scan, character, error) || !readValue(scan, tips, error) || !readValue(scan, sounds, error)) {
        return false;
    }
    settings.isEddie = character == "Eddie";
    settings.tipsEnabled = tips == "true";
    settings.soundsEnabled = sounds == "true";
    return true;
}

std::vector<std::uint8_t> formatConfig(const Settings& settings) {
    std::vector<std::uint8_t> out;
    appendLine(out, "- Quillmoor configuration - this is an internal configuration file -");
    appendLine(out, "------------------ Please be carefull if modify! -------------------");
    appendLine(out, "");
    appendLine(out, std::string("Character = ") + (settings.isEddie ? "Eddie" : "Murphy") + ";");
    appendLine(out, std::string("Show tips = ") + (settings.tipsEnabled ? "true" : "false") + ";");
    appendLine(out, std::string("Sounds enabled = ") + (settings.soundsEnabled ? "true" : "false") + ";");
    appendLine(out, "");
    appendLine(out, "--------------------- End of configuration file --------------------");
    return out;
}

}  // namespace qm
