// PNG decoding refuses damaged files: a chunk whose CRC does not match, image data whose zlib checksum does not.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/png_codec.h"

namespace qm {
namespace {

std::uint32_t crcOf(const std::uint8_t* p, std::size_t n) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

std::uint32_t be32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 | b[at + 3];
}

void putBe32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = std::uint8_t(v >> (24 - 8 * i));
}

// Where each chunk of the file starts (its length field).
std::vector<std::size_t> chunkStarts(const std::vector<std::uint8_t>& png) {
    std::vector<std::size_t> starts;
    for (std::size_t pos = 8; pos + 12 <= png.size(); pos += 12 + be32(png, pos)) starts.push_back(pos);
    return starts;
}

void fixCrc(std::vector<std::uint8_t>& png, std::size_t chunk) {
    const std::uint32_t length = be32(png, chunk);
    putBe32(png, chunk + 8 + length, crcOf(png.data() + chunk + 4, 4 + length));
}

TEST(PngCodec, DamagedChecksumsAreRefusedInsteadOfGivingChangedPixels) {
    const std::vector<std::uint32_t> pixels{0xFF102030, 0x80405060, 0x00000000, 0xFFFFFFFF, 0xFF0000FF, 0x7F00FF00};
    std::vector<std::uint8_t> png;
    std::string error;
    ASSERT_TRUE(encodePng(3, 2, pixels, png, error)) << error;
    DecodedImage image;
    ASSERT_TRUE(decodePng(png, image, error)) << error;
    EXPECT_EQ(image.pixels, pixels);
    const std::vector<std::size_t> chunks = chunkStarts(png);
    ASSERT_EQ(chunks.size(), 3u) << "IHDR, one IDAT, IEND";
    ASSERT_EQ(std::memcmp(png.data() + chunks[1] + 4, "IDAT", 4), 0);
    const std::size_t idatEnd = chunks[1] + 8 + be32(png, chunks[1]);

    struct Case {
        std::string name;
        std::vector<std::uint8_t> bytes;
        std::string says;
    };
    std::vector<Case> cases;
    for (std::size_t c = 0; c < chunks.size(); ++c) {
        std::vector<std::uint8_t> b = png;
        b[chunks[c] + 8 + be32(png, chunks[c])] ^= 0x01;  // first byte of the chunk's CRC
        cases.push_back({"CRC of chunk " + std::to_string(c), b, "CRC"});
    }
    {
        // A pixel byte changed and the chunk's CRC made to match: only the zlib checksum tells.
        std::vector<std::uint8_t> b = png;
        b[idatEnd - 4] ^= 0x10;  // the Adler-32 checksum ends the zlib stream
        fixCrc(b, chunks[1]);
        cases.push_back({"Adler-32 of the image data", b, "damaged"});
    }
    {
        // The zlib stream cut short inside an IDAT chunk that is itself well formed.
        std::vector<std::uint8_t> b(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(idatEnd - 6));
        b.resize(b.size() + 4);  // room for the CRC
        putBe32(b, chunks[1], be32(png, chunks[1]) - 6);
        fixCrc(b, chunks[1]);
        b.insert(b.end(), png.begin() + static_cast<std::ptrdiff_t>(chunks[2]), png.end());
        cases.push_back({"zlib stream cut short", b, "ends before"});
    }
    for (const Case& c : cases) {
        DecodedImage out;
        EXPECT_FALSE(decodePng(c.bytes, out, error)) << c.name;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
        EXPECT_TRUE(out.pixels.empty()) << c.name;
    }
}

}  // namespace
}  // namespace qm
