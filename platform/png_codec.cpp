// PNG decoding and encoding through stb_image and stb_image_write (their one implementation).
#include "platform/png_codec.h"

#include <cstring>
#include <limits>

#include <zlib.h>

// Only PNG is ever decoded: fewer decoders, fewer ways for a damaged file to hurt.
#define STBI_ONLY_PNG
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#endif
#include <stb_image.h>
#include <stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace qm {

namespace {

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool hasPngSignature(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 8 && std::memcmp(bytes.data(), kPngSignature, 8) == 0;
}

std::uint32_t be32(std::span<const std::uint8_t> b, std::size_t at) {
    return (std::uint32_t(b[at]) << 24) | (std::uint32_t(b[at + 1]) << 16) | (std::uint32_t(b[at + 2]) << 8) |
           std::uint32_t(b[at + 3]);
}

// The decoder skips both checksums a PNG carries, so a damaged file would give changed pixels.
// This inflates the image data (throwing the output away, at most `limit` bytes of it) only to
// see that the zlib stream is whole and that its Adler-32 checksum matches.
bool checkImageData(const std::vector<std::uint8_t>& idat, std::uint64_t limit, std::string& error) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) {
        error = "PNG image data cannot be checked: out of memory";
        return false;
    }
    z.next_in = const_cast<Bytef*>(idat.data());
    z.avail_in = static_cast<uInt>(idat.size());
    std::vector<std::uint8_t> scratch(65536);
    int result = Z_OK;
    while (result == Z_OK) {
        z.next_out = scratch.data();
        z.avail_out = static_cast<uInt>(scratch.size());
        result = inflate(&z, Z_NO_FLUSH);
        if (result == Z_BUF_ERROR && z.avail_in == 0) break;  // the data ends inside the stream
        if (z.total_out > limit) break;
    }
    const bool whole = result == Z_STREAM_END;
    const std::uint64_t out = z.total_out;
    const std::string why = z.msg ? z.msg : "";
    inflateEnd(&z);
    if (whole) return true;
    if (out > limit) error = "PNG image data inflates to more than the picture can hold";
    else if (result == Z_DATA_ERROR) error = "PNG image data is damaged (" + why + ")";
    else error = "PNG image data ends before its compressed stream does";
    return false;
}

// Walks the chunks before the decoder sees them. The decoder trusts chunk lengths when it sizes
// its buffers, so a 40-byte file claiming a 2 GB chunk would cost 2 GB; here every chunk must lie
// inside the data, and the compressed image data must be large enough to inflate to the
// picture's size (deflate never packs more than about 1032 to 1). Every chunk's CRC and the
// image data's zlib checksum must match.
bool checkChunks(std::span<const std::uint8_t> bytes, int width, int height, std::string& error) {
    std::size_t pos = 8;
    std::uint64_t idat = 0;
    std::vector<std::uint8_t> imageData;
    int bitsPerPixel = 0;
    for (;;) {
        if (bytes.size() - pos < 12) {
            error = "PNG ends without an IEND chunk";
            return false;
        }
        const std::uint32_t length = be32(bytes, pos);
        const std::uint8_t* type = bytes.data() + pos + 4;
        if (length > bytes.size() - pos - 12) {
            error = "PNG chunk \"" + std::string(reinterpret_cast<const char*>(type), 4) + "\" of " +
                    std::to_string(length) + " bytes runs past the end of the data";
            return false;
        }
        // The CRC covers the type and the data.
        const std::uint32_t crc = static_cast<std::uint32_t>(crc32(0L, type, static_cast<uInt>(4 + length)));
        if (crc != be32(bytes, pos + 8 + length)) {
            error = "PNG chunk \"" + std::string(reinterpret_cast<const char*>(type), 4) + "\" at byte " +
                    std::to_string(pos) + " is damaged (its CRC does not match)";
            return false;
        }
        if (std::memcmp(type, "IHDR", 4) == 0 && length >= 13) {
            const int depth = bytes[pos + 16], colourType = bytes[pos + 17];
            const int channels = colourType == 2 ? 3 : colourType == 4 ? 2 : colourType == 6 ? 4 : 1;
            bitsPerPixel = depth * channels;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            if (length == 0) {
                error = "PNG has an empty IDAT chunk";
                return false;
            }
            idat += length;
            imageData.insert(imageData.end(), type + 4, type + 4 + length);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            break;
        }
        pos += 12 + std::size_t(length);
    }
    const std::uint64_t rowBytes = (std::uint64_t(width) * std::uint64_t(bitsPerPixel) + 7) / 8;
    const std::uint64_t raw = std::uint64_t(height) * (1 + rowBytes);
    if (idat * 1100 < raw) {
        error = "PNG image data (" + std::to_string(idat) + " bytes) is too short for a " + std::to_string(width) +
                " x " + std::to_string(height) + " picture";
        return false;
    }
    // Interlaced pictures add a filter byte per row of each of their seven passes.
    return checkImageData(imageData, 2 * raw + 7 * std::uint64_t(height) + 65536, error);
}

void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* p = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), p, p + size);
}

}  // namespace

bool pngSize(std::span<const std::uint8_t> bytes, int& width, int& height) {
    // The IHDR chunk must come first: signature, length 13, "IHDR", width, height (big-endian).
    if (!hasPngSignature(bytes) || bytes.size() < 24) return false;
    if (std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return false;
    std::uint32_t w = be32(bytes, 16), h = be32(bytes, 20);
    if (w > std::uint32_t(std::numeric_limits<int>::max()) || h > std::uint32_t(std::numeric_limits<int>::max()))
        return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool decodePng(std::span<const std::uint8_t> bytes, DecodedImage& out, std::string& error, int maxSide,
               std::uint64_t maxPixels) {
    int w = 0, h = 0;
    if (!pngSize(bytes, w, h)) {
        error = "not a PNG file";
        return false;
    }
    if (w <= 0 || h <= 0) {
        error = "PNG has an empty size (" + std::to_string(w) + " x " + std::to_string(h) + ")";
        return false;
    }
    if (w > maxSide || h > maxSide) {
        error = "picture is " + std::to_string(w) + " x " + std::to_string(h) + ", larger than the limit of " +
                std::to_string(maxSide) + " x " + std::to_string(maxSide);
        return false;
    }
    if (std::uint64_t(w) * std::uint64_t(h) > maxPixels) {
        error = "picture has more than " + std::to_string(maxPixels) + " pixels";
        return false;
    }
    if (!checkChunks(bytes, w, h, error)) return false;
    if (bytes.size() > std::size_t(std::numeric_limits<int>::max())) {
        error = "PNG data is too large";
        return false;
    }
    int dw = 0, dh = 0, channels = 0;
    stbi_uc* rgba = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &dw, &dh, &channels, 4);
    if (!rgba) {
        const char* why = stbi_failure_reason();
        error = std::string("PNG cannot be decoded: ") + (why ? why : "unknown fault");
        return false;
    }
    if (dw != w || dh != h) {
        stbi_image_free(rgba);
        error = "PNG cannot be decoded: inconsistent size";
        return false;
    }
    std::vector<std::uint32_t> pixels(std::size_t(w) * std::size_t(h));
    const stbi_uc* p = rgba;
    for (std::uint32_t& px : pixels) {
        px = (std::uint32_t(p[3]) << 24) | (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
        p += 4;
    }
    stbi_image_free(rgba);
    out.width = w;
    out.height = h;
    out.pixels = std::move(pixels);
    return true;
}

bool encodePng(int width, int height, std::span<const std::uint32_t> pixels, std::vector<std::uint8_t>& out,
               std::string& error) {
    if (width <= 0 || height <= 0 || width > 65535 || height > 65535) {
        error = "cannot encode a picture of " + std::to_string(width) + " x " + std::to_string(height);
        return false;
    }
    if (pixels.size() != std::size_t(width) * std::size_t(height)) {
        error = "picture has " + std::to_string(pixels.size()) + " pixels, expected " +
                std::to_string(std::size_t(width) * std::size_t(height));
        return false;
    }
    std::vector<std::uint8_t> rgba(pixels.size() * 4);
    std::uint8_t* p = rgba.data();
    for (std::uint32_t px : pixels) {
        p[0] = std::uint8_t(px >> 16);
        p[1] = std::uint8_t(px >> 8);
        p[2] = std::uint8_t(px);
        p[3] = std::uint8_t(px >> 24);
        p += 4;
    }
    std::vector<std::uint8_t> png;
    if (!stbi_write_png_to_func(appendBytes, &png, width, height, 4, rgba.data(), width * 4)) {
        error = "PNG encoding failed";
        return false;
    }
    out = std::move(png);
    return true;
}

}  // namespace qm
