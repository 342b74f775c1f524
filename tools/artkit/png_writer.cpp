// PNG encoding through stb_image_write (static, so other libraries may bring their own copy).
#include "artkit/png_writer.h"

#include <cmath>
#include <fstream>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#include <stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace qm::art {

namespace {

std::uint8_t toByte(float v) { return std::uint8_t(std::lround(clamp01(v) * 255.0f)); }

void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::vector<std::uint8_t> toRgba8(const Canvas& canvas) {
    std::vector<std::uint8_t> out(std::size_t(canvas.width()) * canvas.height() * 4);
    std::size_t i = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x, i += 4) {
            Rgba c = canvas.at(x, y);
            std::uint8_t a = toByte(c.a);
            if (a == 0) {
                out[i] = out[i + 1] = out[i + 2] = out[i + 3] = 0;
                continue;
            }
            out[i] = toByte(c.r);
            out[i + 1] = toByte(c.g);
            out[i + 2] = toByte(c.b);
            out[i + 3] = a;
        }
    return out;
}

std::vector<std::uint8_t> encodePng(const Canvas& canvas, bool opaque) {
    // Rows without filters decode about twice as fast and cost only a few per cent in size; the
    // packages are decoded at every start, so loading speed wins. (This is stb's own per-file
    // setting, private to this source file.)
    stbi_write_force_png_filter = 0;
    std::vector<std::uint8_t> rgba = toRgba8(canvas);
    std::vector<std::uint8_t> png;
    if (canvas.width() == 0 || canvas.height() == 0) return png;
    if (opaque) {
        std::vector<std::uint8_t> rgb(std::size_t(canvas.width()) * canvas.height() * 3);
        for (std::size_t p = 0, q = 0; p < rgba.size(); p += 4, q += 3) {
            // Composite any leftover transparency on black, as an opaque picture shows it.
            float a = float(rgba[p + 3]) / 255.0f;
            for (int k = 0; k < 3; ++k) rgb[q + std::size_t(k)] = std::uint8_t(std::lround(float(rgba[p + std::size_t(k)]) * a));
        }
        stbi_write_png_to_func(appendBytes, &png, canvas.width(), canvas.height(), 3, rgb.data(), canvas.width() * 3);
    } else {
        stbi_write_png_to_func(appendBytes, &png, canvas.width(), canvas.height(), 4, rgba.data(), canvas.width() * 4);
    }
    return png;
}

bool savePng(const Canvas& canvas, const std::string& path, std::string& error, bool opaque) {
    std::vector<std::uint8_t> png = encodePng(canvas, opaque);
    if (png.empty()) {
        error = path + ": cannot encode an empty picture";
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = path + ": cannot create the file";
        return false;
    }
    out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    if (!out) {
        error = path + ": cannot write the file";
        return false;
    }
    return true;
}

}  // namespace qm::art
