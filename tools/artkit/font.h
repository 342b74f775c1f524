// Text for the art kit: Liberation fonts through FreeType, any pixel size, any paint.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "artkit/canvas.h"

namespace qm::art {

// The fonts every generator uses.
std::string regularFontPath();
std::string boldFontPath();

class Font {
public:
    Font();
    ~Font();
    Font(Font&&) noexcept;
    Font& operator=(Font&&) noexcept;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool load(const std::string& path, std::string& error);
    bool loaded() const;

    // Advance width of the text at the pixel size (em height in pixels).
    float width(std::string_view text, float pixelSize) const;
    // Distance from the top of the line to the baseline, and the line height.
    float ascent(float pixelSize) const;
    float lineHeight(float pixelSize) const;
    // Draws the text with its baseline at y, starting at x.
    void draw(Canvas& canvas, float x, float baseline, std::string_view text, float pixelSize, const Paint& paint,
              float opacity = 1.0f) const;
    // Centred on cx.
    void drawCentred(Canvas& canvas, float cx, float baseline, std::string_view text, float pixelSize,
                     const Paint& paint, float opacity = 1.0f) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace qm::art
