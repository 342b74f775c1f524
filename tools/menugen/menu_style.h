// The look shared by every menu and editor picture: colours, fonts, panels, buttons and text.
#pragma once

#include <string>
#include <string_view>

#include "artkit/artkit.h"

namespace qm::menu {

// Colours of the front end (night blue with teal light and gold accents).
namespace colours {
constexpr art::Rgba skyTop{0.035f, 0.063f, 0.176f, 1.0f};
constexpr art::Rgba skyBottom{0.098f, 0.047f, 0.200f, 1.0f};
constexpr art::Rgba teal{0.220f, 0.840f, 0.780f, 1.0f};
constexpr art::Rgba tealDark{0.070f, 0.360f, 0.400f, 1.0f};
constexpr art::Rgba gold{1.000f, 0.800f, 0.290f, 1.0f};
constexpr art::Rgba goldDeep{0.780f, 0.400f, 0.080f, 1.0f};
constexpr art::Rgba ink{0.910f, 0.945f, 1.000f, 1.0f};
constexpr art::Rgba inkDim{0.620f, 0.700f, 0.850f, 1.0f};
constexpr art::Rgba panelTop{0.090f, 0.140f, 0.300f, 0.92f};
constexpr art::Rgba panelBottom{0.040f, 0.065f, 0.160f, 0.92f};
constexpr art::Rgba well{0.015f, 0.030f, 0.080f, 0.95f};
constexpr art::Rgba shadow{0.0f, 0.0f, 0.02f, 0.6f};
}  // namespace colours

// The two faces every picture writes with (Liberation Sans, metric twin of Arial).
struct Fonts {
    art::Font regular;
    art::Font bold;
};
// Loads both; false with a message naming the font file on failure.
bool loadFonts(Fonts& fonts, std::string& error);

// How a button looks.
enum class ButtonLook { Normal, Pressed, Chosen };

// Night-sky gradient with faint circuit traces and a soft vignette, opaque.
art::Canvas skyBackdrop(int width, int height, std::uint32_t seed);
// A raised glassy panel with a teal rim, drawn onto the canvas inside (x, y, w, h).
void drawPanel(art::Canvas& canvas, float x, float y, float w, float h, float radius);
// A recessed dark box (text fields, lists).
void drawWell(art::Canvas& canvas, float x, float y, float w, float h, float radius);
// A rounded button body filling (x, y, w, h) of the canvas.
void drawButton(art::Canvas& canvas, float x, float y, float w, float h, float radius, ButtonLook look);

// Text with a soft dark shadow below-right; `baseline` as in art::Font::draw.
void drawText(art::Canvas& canvas, const art::Font& font, float x, float baseline, std::string_view text,
              float size, art::Rgba colour);
void drawTextCentred(art::Canvas& canvas, const art::Font& font, float cx, float baseline, std::string_view text,
                     float size, art::Rgba colour);
// Word-wrapped text inside `width`; returns the baseline after the last line.
float drawParagraph(art::Canvas& canvas, const art::Font& font, float x, float baseline, float width,
                    std::string_view text, float size, art::Rgba colour, float lineGap = 1.25f);

// A solid triangle arrow pointing up (dir 0), right (1), down (2) or left (3), centred on (cx, cy).
art::Shape arrowShape(float cx, float cy, float size, int dir);

}  // namespace qm::menu
