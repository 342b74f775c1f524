// The configuration file: the reader's character scan, damaged files, and the exact writer.
#include <gtest/gtest.h>

#include <fstream>

#include "game/shell/config_file.h"
#include "tests/game/data_folder.h"

namespace qm {
namespace {

// Copies the string's bytes into the byte vector that parseConfig and formatConfig use.
std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

// The fixed header lines that come before the settings. Every test body is appended to it.
const std::string kTop =
    "- Quillmoor configuration - this is an internal configuration file -\r\n"
    "------------------ Please be carefull if modify! -------------------\r\n"
    "\r\n";

// Keys are ignored. The reader finds each "=", skips the one character after it and takes the
// bytes up to the next ";" as a value. The first three values go to character, tips and sounds in
// that order. Only an exact "Eddie" or "true" counts: in "Character =Eddie;" the skipped character
// is 'E', leaving "ddie", so the result is Murphy.
TEST(ConfigFile, ValuesCompareExactlyAfterTheDroppedCharacter) {
    struct Case {
        std::string name;
        std::string body;
        bool isEddie, tips, sounds;
    };
    const std::vector<Case> cases{
        {"shipped", "Character = Eddie;\r\nShow tips = true;\r\nSounds enabled = false;\r\n", true, true, false},
        {"Murphy", "Character = Murphy;\r\nShow tips = false;\r\nSounds enabled = true;\r\n", false, false, true},
        {"no space after =", "Character =Eddie;\r\nShow tips =true;\r\nSounds enabled =true;\r\n", false, false, false},
        {"capitals", "Character = Eddie;\r\nShow tips = TRUE;\r\nSounds enabled = True;\r\n", true, false, false},
        {"trailing space", "Character = Eddie ;\r\nShow tips = true;\r\nSounds enabled = true;\r\n", false, true, true},
        {"text after ;", "Character = Eddie; me\r\nShow tips = true;;x\r\nSounds enabled = true; ok\r\n", true, true, true},
        {"keys are not read", "Who = Eddie;\r\nX = true;\r\nY = true;\r\n", true, true, true},
        {"value across lines", "Character = Eddie\r\nShow tips = true;\r\nSounds enabled = true;\r\nZ = false;", false, true, false},
        {"line without =", "Character Eddie;\r\nShow tips = true;\r\nSounds enabled = true;\r\nX = false;", false, true, false},
        {"LF only", "Character = Murphy;\nShow tips = true;\nSounds enabled = true;", false, true, true},
    };
    for (const Case& c : cases) {
        Settings s;
        // Starts isEddie opposite to the expected value, so each case must actually set it.
        s.isEddie = !c.isEddie;
        std::string error;
        ASSERT_TRUE(parseConfig(bytesOf(kTop + c.body), s, error)) << c.name << ": " << error;
        EXPECT_EQ(s.isEddie, c.isEddie) << c.name;
        EXPECT_EQ(s.tipsEnabled, c.tips) << c.name;
        EXPECT_EQ(s.soundsEnabled, c.sounds) << c.name;
    }
}

TEST(ConfigFile, BytesEndingBeforeAnExpectedEqualsOrSemicolonAreDamaged) {
    const std::string full = kTop + "Character = Eddie;\r\nShow tips = true;\r\nSounds enabled = true;\r\n";
    const std::size_t lastSemicolon = full.rfind(';');
    // substr(0, cut) stops before index cut, so every prefix here lacks at least the last ";".
    // Each must be refused and leave isEddie false.
    for (std::size_t cut = 0; cut <= lastSemicolon; ++cut) {
        Settings s;
        s.isEddie = false;
        std::string error;
        EXPECT_FALSE(parseConfig(bytesOf(full.substr(0, cut)), s, error)) << cut;
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(s.isEddie) << "a damaged file leaves the settings as they were";
    }
    Settings s;
    std::string error;
    // Cutting just after the last ";" is enough to be accepted.
    EXPECT_TRUE(parseConfig(bytesOf(full.substr(0, lastSemicolon + 1)), s, error)) << "the last line break is not needed";
    EXPECT_FALSE(parseConfig(bytesOf(kTop + "Character = Eddie;\r\nShow tips = true;\r\nSounds"), s, error));
    // When the bytes end before an expected "=", the error message names "=".
    EXPECT_NE(error.find("\"=\""), std::string::npos);
}

TEST(ConfigFile, WriterMakesTheEightLinesAndTheShippedFileRoundTripsExactly) {
    // Read in binary so the CR LF line ends reach the parser and the comparison unchanged.
    std::ifstream in(QM_SHIPPED_CONFIG, std::ios::binary);
    std::string shipped(std::istreambuf_iterator<char>(in), {});
    ASSERT_FALSE(shipped.empty());
    Settings s;
    std::string error;
    ASSERT_TRUE(parseConfig(bytesOf(shipped), s, error)) << error;
    EXPECT_EQ(formatConfig(s), bytesOf(shipped));

    // bits 0 to 7 cover every combination of the three settings: bit 0 is isEddie, bit 1 tips, bit
    // 2 sounds. For example, 5 means Eddie with no tips and sounds on.
    for (int bits = 0; bits < 8; ++bits) {
        Settings w{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
        std::vector<std::uint8_t> bytes = formatConfig(w);
        EXPECT_EQ(bytes, bytesOf(test::configText(w.isEddie ? "Eddie" : "Murphy", w.tipsEnabled ? "true" : "false",
                                                  w.soundsEnabled ? "true" : "false")));
        // Each field starts opposite to the written one, so parsing must set all three.
        Settings r{!w.isEddie, !w.tipsEnabled, !w.soundsEnabled};
        ASSERT_TRUE(parseConfig(bytes, r, error));
        EXPECT_EQ(r.isEddie, w.isEddie);
        EXPECT_EQ(r.tipsEnabled, w.tipsEnabled);
        EXPECT_EQ(r.soundsEnabled, w.soundsEnabled);
    }
}

}  // namespace
}  // namespace qm
