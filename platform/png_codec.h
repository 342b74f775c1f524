// PNG decoding to 0xAARRGGBB pixels and encoding back, for data packages and picture tools.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace qm {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, row-major, width * height
};

// Decodes a PNG of any colour type. Refuses anything that is not a PNG, and pictures wider or
// higher than maxSide or with more than maxPixels pixels, before decoding them.
bool decodePng(std::span<const std::uint8_t> bytes, DecodedImage& out, std::string& error,
               int maxSide = 8192, std::uint64_t maxPixels = 64ull * 1024 * 1024);

// Reads only the size from a PNG header. False when the bytes are not a PNG.
bool pngSize(std::span<const std::uint8_t> bytes, int& width, int& height);

// Encodes 0xAARRGGBB pixels as an RGBA PNG.
bool encodePng(int width, int height, std::span<const std::uint32_t> pixels,
               std::vector<std::uint8_t>& out, std::string& error);

}  // namespace qm
