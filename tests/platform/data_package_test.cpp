// Data packages built in memory: write/read round trip, and damaged packages refused by name.
#include "platform/data_package.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/file_io.h"
#include "platform/png_codec.h"
#include "platform/zip_archive.h"
#include "tests/platform/test_media.h"

namespace qm {
namespace {

// Turns manifest text into the bytes a zip member holds.
std::vector<std::uint8_t> bytesOf(const std::string& s) { return {s.begin(), s.end()}; }

// Encodes a w x h PNG whose pixels all take one colour; a failed encode fails the calling test,
// but whatever was written is still returned.
std::vector<std::uint8_t> png(int w, int h, std::uint32_t argb = 0xFF336699) {
    std::vector<std::uint32_t> pixels(std::size_t(w) * h, argb);
    std::vector<std::uint8_t> out;
    std::string error;
    EXPECT_TRUE(encodePng(w, h, pixels, out, error)) << error;
    return out;
}

// Makes the CRC of the PNG's header chunk (13 bytes of data at byte 16) match after an edit, as a
// hostile file would.
void fixHeaderCrc(std::vector<std::uint8_t>& png) {
    // This is CRC-32 as PNG computes it: start at all ones, use the reflected polynomial
    // 0xEDB88320 and invert the result. It runs over the 4-byte chunk type at 12 and the 13 data
    // bytes at 16, that is bytes 12..28, and is stored big-endian in bytes 29..32. The mask 0u -
    // (c & 1u) is all ones when the low bit is set, so the polynomial is XORed in without a
    // branch.
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 12; i < 12 + 4 + 13; ++i) {
        c ^= png[i];
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    c = ~c;
    for (int i = 0; i < 4; ++i) png[29 + i] = std::uint8_t(c >> (24 - 8 * i));
}

std::vector<std::uint8_t> zip(std::vector<ZipMember> members) {
    std::vector<std::uint8_t> out;
    std::string error;
    // As with png(), a failed write is reported as a test failure and the bytes are returned as
    // they are.
    EXPECT_TRUE(writeZipArchive(members, out, error)) << error;
    return out;
}

// A package whose manifest is `manifest` and whose members are a.png (80 x 40), b.png (8 x 8)
// and s.wav, whichever the case does not replace.
std::vector<std::uint8_t> package(const std::string& manifest, std::vector<ZipMember> extra = {},
                                  bool withMembers = true) {
    // The manifest member goes first, followed by any members the case supplies in place of the
    // defaults.
    std::vector<ZipMember> members{{"manifest.txt", bytesOf(manifest), true}};
    for (ZipMember& m : extra) members.push_back(std::move(m));
    // has() looks at the names already listed, so a member the case supplies under a default name
    // is kept and the default is not added.
    auto has = [&](const std::string& n) {
        for (const ZipMember& m : members)
            if (m.name == n) return true;
        return false;
    };
    if (withMembers) {
        // a.png is 80 x 40 so that 40 x 40 patterns cut it into two; b.png is 8 x 8.
        if (!has("a.png")) members.push_back({"a.png", png(80, 40), false});
        if (!has("b.png")) members.push_back({"b.png", png(8, 8), false});
        if (!has("s.wav")) members.push_back({"s.wav", test::makeWav(), true});
    }
    return zip(std::move(members));
}

// Every manifest must open with exactly this line; the cases below refuse a missing version number
// or a comment in its place.
const std::string kHeader = "quillmoor-package 1\n";

TEST(DataPackage, ReadsAManifestWithCommentsTabsAndCrLf) {
    const std::string manifest = kHeader +
                                 "# tiles\r\n"
                                 "\r\n"
                                 "picture\ttiles a.png 40 40 -3 7 1\r\n"
                                 "  picture whole b.png 0 0 0 0 0\n"
                                 "sound beep s.wav 32\n"
                                 "sound tiles s.wav 1\n";  // a sound may share a picture's name
    DataPackage pkg;
    std::string error;
    // "tiles" names both a picture and a sound, which the reader accepts because pictures and
    // sounds are kept in separate lists.
    ASSERT_TRUE(readDataPackage(package(manifest), pkg, error)) << error;
    ASSERT_EQ(pkg.pictures.count(), 2);
    const PictureItem& t = *pkg.pictures.at(0);
    EXPECT_EQ(t.name, "tiles");
    EXPECT_EQ(t.width, 80);
    // The 80 x 40 picture with 40 x 40 patterns holds (80 / 40) × (40 / 40) = 2 patterns.
    EXPECT_EQ(t.patternCount(), 2);
    EXPECT_EQ(t.skipWidth, -3);
    EXPECT_EQ(t.skipHeight, 7);
    EXPECT_TRUE(t.transparent);
    EXPECT_EQ(t.pixels[0], 0xFF336699u);
    const PictureItem* w = pkg.pictures.find("whole");
    ASSERT_NE(w, nullptr);
    // A pattern size of 0 0 takes the whole picture, so b.png has one pattern of its full 8 x 8.
    EXPECT_EQ(w->patternWidth, 8);
    EXPECT_EQ(w->patternHeight, 8);
    EXPECT_EQ(pkg.pictures.indexOf("whole"), 1);
    // Look-ups match names exactly, case included.
    EXPECT_EQ(pkg.pictures.find("Whole"), nullptr);
    // Indexes past either end give null rather than failing.
    EXPECT_EQ(pkg.pictures.at(2), nullptr);
    EXPECT_EQ(pkg.pictures.at(-1), nullptr);
    ASSERT_EQ(pkg.sounds.count(), 2);
    EXPECT_EQ(pkg.sounds.items[0].maxCopies, 32);
    EXPECT_EQ(pkg.sounds.items[0].wav, test::makeWav());
    EXPECT_EQ(pkg.sounds.items[0].frameCount, 4u);
}

TEST(DataPackage, WriteThenReadGivesTheSameItems) {
    DataPackage in;
    PictureItem p;
    p.name = "explozie";
    p.width = 6;
    p.height = 4;
    p.patternWidth = 3;
    p.patternHeight = 2;
    p.skipWidth = -40;
    p.skipHeight = 40;
    p.transparent = true;
    // 6 x 4 pixels make 24 values, each different, so a swapped or shifted pixel changes the
    // comparison below.
    for (int i = 0; i < 24; ++i) p.pixels.push_back(std::uint32_t(i) * 0x0A0B0C0Du);
    in.pictures.items.push_back(p);
    // The two pictures share every field except name and transparency, so the read must keep them
    // apart by position.
    p.name = "Explozie/2";  // differs in case only, and has a character no file name should have
    p.transparent = false;
    in.pictures.items.push_back(p);
    SoundItem s;
    s.name = "termina";
    s.maxCopies = 2;
    // 6 data bytes in 2 channels of 8 bits make 6 / (2 × 1) = 3 frames, which frameCount must
    // report after reading.
    s.wav = test::makeWav({.channels = 2, .bits = 8, .dataBytes = 6});
    in.sounds.items.push_back(s);

    std::vector<std::uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(writeDataPackage(in, bytes, error)) << error;
    DataPackage out;
    ASSERT_TRUE(readDataPackage(bytes, out, error)) << error;
    ASSERT_EQ(out.pictures.count(), 2);
    for (int i = 0; i < 2; ++i) {
        const PictureItem &a = in.pictures.items[i], &b = out.pictures.items[i];
        EXPECT_EQ(b.name, a.name);
        EXPECT_EQ(b.width, a.width);
        EXPECT_EQ(b.height, a.height);
        EXPECT_EQ(b.patternWidth, a.patternWidth);
        EXPECT_EQ(b.patternHeight, a.patternHeight);
        EXPECT_EQ(b.skipWidth, a.skipWidth);
        EXPECT_EQ(b.skipHeight, a.skipHeight);
        EXPECT_EQ(b.transparent, a.transparent);
        EXPECT_EQ(b.pixels, a.pixels);
    }
    ASSERT_EQ(out.sounds.count(), 1);
    EXPECT_EQ(out.sounds.items[0].name, "termina");
    EXPECT_EQ(out.sounds.items[0].maxCopies, 2);
    EXPECT_EQ(out.sounds.items[0].wav, s.wav);
    EXPECT_EQ(out.sounds.items[0].frameCount, 3u);

    // The same items always give the same bytes.
    std::vector<std::uint8_t> again;
    // Writing again into a new vector must give exactly the same bytes, so the output depends on
    // the items alone.
    ASSERT_TRUE(writeDataPackage(in, again, error));
    EXPECT_EQ(again, bytes);

    // Items the reader would refuse are not written.
    in.pictures.items[1].name = "two words";
    EXPECT_FALSE(writeDataPackage(in, again, error));
    // The first two names differed only in case; an exact repeat of "explozie" is a duplicate, and
    // the error must say so.
    in.pictures.items[1].name = "explozie";
    EXPECT_FALSE(writeDataPackage(in, again, error));
    EXPECT_NE(error.find("already used"), std::string::npos) << error;
}

TEST(DataPackage, DamagedPackagesAreRefusedWithTheReason) {
    const std::vector<std::uint8_t> good = package(kHeader + "picture a a.png 0 0 0 0 0\n");
    // Cutting the archive in half loses the zip directory at its end, so it reads as no zip at
    // all.
    std::vector<std::uint8_t> truncated(good.begin(), good.begin() + std::ptrdiff_t(good.size() / 2));
    std::vector<std::uint8_t> fakePng = png(4, 4);
    // The 8-byte signature and the 25-byte IHDR chunk fill bytes 0..32, so 40 bytes keep a valid
    // header and only the start of the next chunk.
    fakePng.resize(40);  // header intact, image data cut off
    std::vector<std::uint8_t> hugePng = png(1, 1);
    hugePng[16] = 0;  // width in the header: 0x00002001 = 8193
    hugePng[17] = 0;
    hugePng[18] = 0x20;
    hugePng[19] = 0x01;
    std::vector<std::uint8_t> bombPng = png(1, 1);  // claims 4000 x 4000 with a few bytes of data
    // Bytes 16..19 and 20..23 hold width and height big-endian. Setting the low two bytes of each
    // to 0x0FA0 makes the 1 x 1 image claim 4000 x 4000. The CRC is then recomputed, so only the
    // shortage of image data can give it away.
    bombPng[18] = 0x0F;
    bombPng[19] = 0xA0;
    bombPng[22] = 0x0F;
    bombPng[23] = 0xA0;
    fixHeaderCrc(bombPng);
    std::vector<std::uint8_t> longChunkPng = png(2, 2);  // the IDAT chunk claims 2 GB
    // Byte 33 is the high byte of the next chunk's length, just after the IHDR CRC. 0x7F there
    // makes the length at least 0x7F000000 = 2130706432, hence the message prefix.
    longChunkPng[33] = 0x7F;
    std::string bigManifest = kHeader;
    while (bigManifest.size() <= kMaxManifestBytes) bigManifest += "# padding padding padding padding padding\n";
    std::string manyPictures = kHeader;
    // The loop runs kMaxPackagePictures + 1 times, giving exactly one picture too many; all of
    // them can use b.png because only names must differ.
    for (int i = 0; i <= kMaxPackagePictures; ++i) manyPictures += "picture p" + std::to_string(i) + " b.png 0 0 0 0 0\n";

    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* message;
    };
    const Case cases[] = {
        {"empty file", {}, "not a zip archive"},
        {"not a zip", bytesOf("hello, this is not a zip archive at all"), "not a zip archive"},
        {"truncated zip", truncated, "not a zip archive"},
        {"no manifest", zip({{"a.png", png(2, 2), false}}), "no member \"manifest.txt\""},
        {"bad first line", package("quillmoor-package\npicture a a.png 0 0 0 0 0\n"), "line 1: the first line"},
        {"comment first", package("# hello\n" + kHeader), "line 1: the first line"},
        {"other version", package("quillmoor-package 2\n"), "unsupported package version 2"},
        {"unknown kind", package(kHeader + "\nmusic m s.wav 1\n"), "line 3: unknown line kind \"music\""},
        {"picture fields", package(kHeader + "picture a a.png 0 0 0 0\n"), "line 2: a picture line has 8 fields"},
        {"sound fields", package(kHeader + "sound s s.wav\n"), "line 2: a sound line has 4 fields"},
        {"not a number", package(kHeader + "picture a a.png 4O 0 0 0 0\n"), "pattern width \"4O\" is not a whole number"},
        {"not a number either", package(kHeader + "picture a a.png 0 0 1.5 0 0\n"), "skip width \"1.5\" is not a whole number"},
        {"transparency 2", package(kHeader + "picture a a.png 0 0 0 0 2\n"), "transparency 2 is out of range"},
        {"huge number", package(kHeader + "picture a a.png 0 0 0 99999999999999999999 0\n"), "out of range"},
        {"negative pattern", package(kHeader + "picture a a.png -40 0 0 0 0\n"), "out of range"},
        {"copies 0", package(kHeader + "sound s s.wav 0\n"), "maximum of copies 0 is out of range"},
        {"copies 33", package(kHeader + "sound s s.wav 33\n"), "maximum of copies 33 is out of range"},
        {"missing member", package(kHeader + "picture a gone.png 0 0 0 0 0\n"),
         "picture \"a\" (manifest.txt line 2): member \"gone.png\" is missing"},
        {"outside the folder", package(kHeader + "picture a ../a.png 0 0 0 0 0\n"), "not a usable member file name"},
        {"absolute name", package(kHeader + "picture a /a.png 0 0 0 0 0\n"), "not a usable member file name"},
        {"not a PNG", package(kHeader + "picture a s.wav 0 0 0 0 0\n"), "member \"s.wav\" is not a PNG"},
        {"undecodable PNG", package(kHeader + "picture a c.png 0 0 0 0 0\n", {{"c.png", fakePng, false}}),
         "member \"c.png\": PNG ends without an IEND chunk"},
        {"chunk past the end", package(kHeader + "picture a c.png 0 0 0 0 0\n", {{"c.png", longChunkPng, false}}),
         "PNG chunk \"IDAT\" of 2130706"},
        {"too little image data", package(kHeader + "picture a c.png 0 0 0 0 0\n", {{"c.png", bombPng, false}}),
         "too short for a 4000 x 4000 picture"},
        {"picture too large", package(kHeader + "picture a c.png 0 0 0 0 0\n", {{"c.png", hugePng, false}}),
         "8193 x 1, larger than the limit"},
        {"pattern wider", package(kHeader + "picture a b.png 9 8 0 0 0\n"), "pattern 9 x 8 is larger than the picture (8 x 8)"},
        {"pattern higher", package(kHeader + "picture a a.png 40 41 0 0 0\n"), "larger than the picture"},
        {"same picture name", package(kHeader + "picture a a.png 0 0 0 0 0\n#\npicture a b.png 0 0 0 0 0\n"),
         "line 4: picture name \"a\" is already used on line 2"},
        {"same sound name", package(kHeader + "sound s s.wav 1\nsound s s.wav 2\n"), "sound name \"s\" is already used"},
        {"bad WAV", package(kHeader + "sound s a.png 1\n"), "sound \"s\" (manifest.txt line 2): member \"a.png\": not a RIFF/WAVE"},
        {"manifest too large", package(bigManifest), "more than the limit of 1048576"},
        {"too many pictures", package(manyPictures), "more than 4096 pictures"},
        {"NUL in manifest", package(kHeader + std::string("picture a a.png 0 0 0 0 0\0\n", 28)), "NUL"},
    };
    for (const Case& c : cases) {
        DataPackage out;
        // The output starts with one picture named "kept", so the checks below can see that a
        // refused read leaves it untouched rather than cleared or half filled.
        out.pictures.items.resize(1);
        out.pictures.items[0].name = "kept";
        std::string error;
        EXPECT_FALSE(readDataPackage(c.bytes, out, error)) << c.what;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
        // A refused package leaves what was there before.
        ASSERT_EQ(out.pictures.count(), 1) << c.what;
        EXPECT_EQ(out.pictures.items[0].name, "kept") << c.what;
        EXPECT_EQ(out.sounds.count(), 0) << c.what;
    }
}

TEST(DataPackage, LoadNamesTheFile) {
    const std::string dir = ::testing::TempDir();
    const std::string path = dir + "/qm_package_test.dxg";
    std::string error;
    ASSERT_TRUE(saveFileAtomically(path, package(kHeader + "picture a a.png 0 0 0 0 2\n"), error)) << error;
    DataPackage out;
    EXPECT_FALSE(loadDataPackage(path, out, error));
    // rfind(prefix, 0) == 0 checks that the message begins with the path, then the member and
    // line, then the reason.
    EXPECT_EQ(error.rfind(path + ": manifest.txt line 2: transparency 2", 0), 0u) << error;
    // A file that does not exist must also be reported by its name.
    EXPECT_FALSE(loadDataPackage(dir + "/qm_no_such_package.dxg", out, error));
    EXPECT_NE(error.find("qm_no_such_package.dxg"), std::string::npos) << error;
    // The valid package replaces the bad one at the same path; transparency 1 is in range, so this
    // load succeeds.
    ASSERT_TRUE(saveFileAtomically(path, package(kHeader + "picture a a.png 0 0 0 0 1\n"), error));
    EXPECT_TRUE(loadDataPackage(path, out, error)) << error;
    EXPECT_EQ(out.pictures.count(), 1);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace qm
