// The SDL2_mixer sound device on the dummy audio driver: copies, their limit, stopping, failures.
#include "platform/sdl/sdl_sound_device.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace qm {
namespace {

// A silent PCM WAV file: 16-bit mono, 22050 Hz, long enough to keep playing during a test.
std::vector<std::uint8_t> silentWav(int milliseconds) {
    // The frame count is computed in 32 bits with the multiplication first: 22050 * 2000 / 1000
    // gives 44100 frames for the 2000 ms used by listOf.
    const std::uint32_t rate = 22050, frames = rate * static_cast<std::uint32_t>(milliseconds) / 1000;
    // Each 16-bit mono frame takes two bytes, so 44100 frames need 88200 data bytes.
    const std::uint32_t dataBytes = frames * 2;
    std::vector<std::uint8_t> b;
    auto text = [&](const char* s) { b.insert(b.end(), s, s + 4); };
    // Values are written low byte first, the byte order RIFF uses.
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i))); };
    auto u16 = [&](std::uint16_t v) { b.push_back(static_cast<std::uint8_t>(v)); b.push_back(static_cast<std::uint8_t>(v >> 8)); };
    // The RIFF size counts everything after its own 8-byte header: 4 bytes for "WAVE", 24 for the
    // fmt chunk, 8 for the data chunk header, then the samples, hence 36 + dataBytes.
    text("RIFF"); u32(36 + dataBytes); text("WAVE");
    // The fmt chunk holds 16 bytes: format 1 (PCM), one channel, the rate, a byte rate of rate *
    // 2, a block align of 2 and 16 bits per sample.
    text("fmt "); u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
    text("data"); u32(dataBytes);
    // Zero-valued signed 16-bit samples are silence.
    b.resize(b.size() + dataBytes, 0);
    return b;
}

SoundList listOf(std::initializer_list<std::pair<const char*, int>> items) {
    SoundList list;
    for (const auto& [name, copies] : items) {
        SoundItem item;
        item.name = name;
        item.maxCopies = copies;
        // Each sound lasts 2000 ms, so its copies are still playing when the test counts them.
        item.wav = silentWav(2000);
        list.items.push_back(item);
    }
    return list;
}

class SdlSoundDeviceTest : public ::testing::Test {
protected:
    // The dummy driver lets the mixer open without sound hardware; TearDown sets it again so a
    // test that names a missing driver does not affect the next one.
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void TearDown() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(SdlSoundDeviceTest, CopiesOverlapUpToEachItemsMaximum) {
    SdlSoundDevice device;
    ASSERT_TRUE(device.init());
    ASSERT_TRUE(device.load(listOf({{"explozie", 2}, {"click", 1}})));

    device.play(0);
    EXPECT_EQ(device.playingCopies(0), 1);
    device.play(0);
    device.play(0);  // beyond the maximum: the oldest copy starts again
    EXPECT_EQ(device.playingCopies(0), 2);
    device.play(1);
    // "click" allows one copy, so the second play still leaves a single copy.
    device.play(1);
    EXPECT_EQ(device.playingCopies(1), 1);

    device.stop(0);  // every copy of that item, and only of that item
    EXPECT_EQ(device.playingCopies(0), 0);
    EXPECT_EQ(device.playingCopies(1), 1);

    // Indexes outside the list are ignored.
    device.play(2);
    device.play(-1);
    device.stop(7);
    // An index outside the list reports no copies rather than failing.
    EXPECT_EQ(device.playingCopies(2), 0);
}

TEST_F(SdlSoundDeviceTest, ReloadingReplacesTheList) {
    SdlSoundDevice device;
    ASSERT_TRUE(device.init());
    ASSERT_TRUE(device.init());  // a second init keeps the open device
    ASSERT_TRUE(device.load(listOf({{"a", 3}, {"b", 3}})));
    device.play(1);
    // The new list has one item, so index 1 is now out of range and is ignored, and the copy of
    // "b" started earlier is not counted under index 0.
    ASSERT_TRUE(device.load(listOf({{"c", 1}})));
    EXPECT_EQ(device.playingCopies(0), 0);
    device.play(1);
    EXPECT_EQ(device.playingCopies(1), 0);
    device.play(0);
    EXPECT_EQ(device.playingCopies(0), 1);
}

TEST_F(SdlSoundDeviceTest, UnreadableSoundFailsTheLoad) {
    SdlSoundDevice device;
    ASSERT_TRUE(device.init());
    SoundList list = listOf({{"good", 1}, {"bad", 1}});
    // These six bytes hold only the RIFF tag and part of a size, far too short for a WAV.
    list.items[1].wav = {'R', 'I', 'F', 'F', 0, 0};
    EXPECT_FALSE(device.load(list));
    list.items[1].wav.clear();
    EXPECT_FALSE(device.load(list));
    // After the failed load even the good first item plays nothing.
    device.play(0);
    EXPECT_EQ(device.playingCopies(0), 0);
}

TEST_F(SdlSoundDeviceTest, NoAudioDeviceMeansInitFailsAndNothingCrashes) {
    // With an unknown driver name init fails, and every later call must still return quietly.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SdlSoundDevice device;
    EXPECT_FALSE(device.init());
    EXPECT_FALSE(device.load(listOf({{"a", 1}})));
    device.play(0);
    device.stop(0);
    EXPECT_EQ(device.playingCopies(0), 0);
}

}  // namespace
}  // namespace qm
