// Renders single-byte text with FreeType from the font file shipped beside the programs.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/surface.h"

namespace qm {

class FontEngine {
public:
    FontEngine();
    ~FontEngine();
    FontEngine(const FontEngine&) = delete;
    FontEngine& operator=(const FontEngine&) = delete;

    // Loads the face every font name maps to (Liberation Sans stands in for "Arial").
    bool load(const std::string& fontPath, std::string& error);
    bool loaded() const;

    // Sizes are points at 96 DPI (pixel size = points * 96 / 72).
    void drawText(Surface& surface, int x, int y, std::string_view text, FontSpec font, Color color);
    int textWidth(std::string_view text, FontSpec font);
    // True when the face has a glyph for the byte (read as Latin-1); false without a face.
    bool hasGlyph(char ch) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace qm
