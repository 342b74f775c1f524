// WAV checks and sound look-ups.
#include "platform/sound_list.h"

#include <gtest/gtest.h>

#include "tests/platform/test_media.h"

namespace qm {
namespace {

using test::makeWav;
using test::WavSpec;

TEST(ParseWav, ReadsTheFormat) {
    SoundItem item;
    std::string error;
    // 400 data bytes over 2 channels of 2 bytes each give 100 frames.
    ASSERT_TRUE(parseWav(makeWav({.channels = 2, .rate = 44100, .bits = 16, .dataBytes = 400}), item, error)) << error;
    EXPECT_EQ(item.sampleRate, 44100);
    EXPECT_EQ(item.channels, 2);
    EXPECT_EQ(item.bitsPerSample, 16);
    EXPECT_EQ(item.frameCount, 100u);

    // 8-bit mono with an odd data size is padded; a chunk the reader does not know is skipped.
    std::vector<std::uint8_t> wav = makeWav({.bits = 8, .dataBytes = 5});
    // A LIST chunk with a 3-byte body plus one pad byte takes 12 bytes. It is inserted at offset
    // 12, after the RIFF header and "WAVE" and ahead of the fmt chunk.
    const std::uint8_t list[] = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    wav.insert(wav.begin() + 12, std::begin(list), std::end(list));
    // The RIFF size must grow with the inserted chunk, or the file would fail the size check.
    const std::uint32_t riff = std::uint32_t(wav.size() - 8);
    std::memcpy(wav.data() + 4, &riff, 4);
    ASSERT_TRUE(parseWav(wav, item, error)) << error;
    // At 8-bit mono each byte is one frame, so the 5 data bytes give 5 frames.
    EXPECT_EQ(item.frameCount, 5u);
    EXPECT_EQ(item.bitsPerSample, 8);
}

TEST(ParseWav, RefusesDamagedFiles) {
    // Both helpers take the vector by value, so each case damages its own copy of good.
    auto withByte = [](std::vector<std::uint8_t> b, std::size_t at, std::uint8_t v) {
        b[at] = v;
        return b;
    };
    auto cut = [](std::vector<std::uint8_t> b, std::size_t n) {
        b.resize(n);
        return b;
    };
    const std::vector<std::uint8_t> good = makeWav();
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* message;
    };
    // Each case expects only a fragment of the error text, found with find.
    const Case cases[] = {
        {"empty", {}, "not a RIFF/WAVE"},
        {"not RIFF", withByte(good, 0, 'X'), "not a RIFF/WAVE"},
        {"not PCM", makeWav({.format = 3}), "not PCM"},
        {"three channels", makeWav({.channels = 3}), "channels"},
        {"24 bits", makeWav({.bits = 24, .dataBytes = 6}), "bits per sample"},
        {"block align", makeWav({.blockAlignDelta = 2}), "block align"},
        {"sample rate", makeWav({.rate = 10}), "sample rate"},
        {"half a frame", makeWav({.channels = 2, .dataBytes = 6}), "whole number"},
        {"no samples", makeWav({.dataBytes = 0}), "no samples"},
        {"RIFF size past the end", cut(good, good.size() - 1), "does not fit"},
        {"data past the end", withByte(good, 40, 200), "runs past the end"},
        {"no data chunk", withByte(good, 36, 'x'), "no data chunk"},
        {"data before fmt", withByte(good, 12, 'x'), "before the fmt"},
        {"short fmt", withByte(good, 16, 12), "fewer than 16"},
    };
    for (const Case& c : cases) {
        SoundItem item;
        // The preset rate shows that a refused parse leaves the item untouched.
        item.sampleRate = 1234;
        std::string error;
        EXPECT_FALSE(parseWav(c.bytes, item, error)) << c.what;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(item.sampleRate, 1234) << c.what;
    }
}

TEST(SoundList, IndexOfComparesExactly) {
    SoundList list;
    list.items.resize(2);
    list.items[0].name = "click";
    list.items[1].name = "ok";
    EXPECT_EQ(list.indexOf("ok"), 1);
    // The comparison is case-sensitive, and an empty name matches neither item.
    EXPECT_EQ(list.indexOf("OK"), -1);
    EXPECT_EQ(list.indexOf(""), -1);
}

}  // namespace
}  // namespace qm
