// Drawing helpers that give every menu and editor picture the same look.
#include "menugen/menu_style.h"

#include <cmath>
#include <vector>

#include "platform/random.h"

namespace qm::menu {

using namespace art;

// The && stops at the first failure, so the bold face is not loaded at all when the regular face
// fails to load.
bool loadFonts(Fonts& fonts, std::string& error) {
    return fonts.regular.load(regularFontPath(), error) && fonts.bold.load(boldFontPath(), error);
}

Canvas skyBackdrop(int width, int height, std::uint32_t seed) {
    Canvas c(width, height);
    c.fillAll(linear(0, 0, 0, float(height), {{0.0f, colours::skyTop}, {1.0f, colours::skyBottom}}));
    // Every cloud, trace and star position comes from this one generator, drawn in a fixed order,
    // so inserting or reordering a draw shifts the values taken by every later layer.
    Random random(seed);
    // Soft clouds of coloured light.
    for (int i = 0; i < 6; ++i) {
        float x = float(random.below(width));
        float y = float(random.below(height));
        float r = 60.0f + float(random.below(120));
        Rgba glowColour = i % 2 ? hex(0x3a2a90, 1.0f) : hex(0x1a6a80, 1.0f);
        c.fillSoft(circle(x, y, r), solid(glowColour), r, 0.18f);
    }
    // Faint circuit traces on a 20-pixel grid, each ending in a small pad.
    const int grid = 20;
    // The trace count scales with the area by integer division: 640 x 480 = 307200 gives 307200 /
    // 5200 = 59 traces.
    for (int i = 0; i < width * height / 5200; ++i) {
        // The start is a multiple of 20 on both axes, and each step below moves a whole number of
        // grid cells, so every trace stays on the 20-pixel grid.
        int gx = random.below(width / grid + 1) * grid;
        int gy = random.below(height / grid + 1) * grid;
        std::vector<Vec2> points{{float(gx), float(gy)}};
        int dir = random.below(4);
        int segments = 2 + random.below(3);
        for (int s = 0; s < segments; ++s) {
            int len = (1 + random.below(4)) * grid;
            const int dx[] = {1, 0, -1, 0};
            const int dy[] = {0, 1, 0, -1};
            gx += dx[dir] * len;
            gy += dy[dir] * len;
            points.push_back({float(gx), float(gy)});
            // Adding 1 or 3 modulo 4 turns a quarter either way through the dx/dy table (right,
            // down, left, up), so a trace never runs straight on or doubles back.
            dir = (dir + (random.bit() ? 1 : 3)) % 4;
        }
        float alpha = 0.07f + 0.05f * float(random.below(3));
        c.fill(polyline(points, 1.6f), colours::teal, alpha);
        // The end pad is a ring and the start a dot, both drawn 1.6 times as opaque as their
        // trace.
        c.fill(outline(circle(points.back().x, points.back().y, 3.0f), 1.4f), colours::teal, alpha * 1.6f);
        c.fill(circle(points.front().x, points.front().y, 1.8f), colours::teal, alpha * 1.6f);
    }
    // Small stars.
    for (int i = 0; i < width * height / 2500; ++i) {
        float x = float(random.below(width));
        float y = float(random.below(height));
        float r = 0.5f + 0.35f * float(random.below(3));
        c.fill(circle(x, y, r), colours::ink, 0.25f + 0.1f * float(random.below(5)));
    }
    // Vignette.
    c.fillAll(radial(width * 0.5f, height * 0.45f, width * 0.75f, height * 0.85f,
                     {{0.0f, rgba(0, 0, 0, 0)}, {0.7f, rgba(0, 0, 0, 0.05f)}, {1.0f, rgba(0, 0, 0.02f, 0.55f)}}));
    return c;
}

// The layers go from bottom to top: shadow, body gradient, bevel, a teal rim 1 pixel in, then a
// faint highlight 3.5 pixels in that fades out towards the bottom.
void drawPanel(Canvas& canvas, float x, float y, float w, float h, float radius) {
    Shape body = roundRect(x, y, w, h, radius);
    dropShadow(canvas, body, 3, 4, 6, colours::shadow);
    canvas.fill(body, linear(0, y, 0, y + h, colours::panelTop, colours::panelBottom));
    bevel(canvas, body, 3, 0.18f, 0.25f);
    canvas.fill(outline(offset(body, -1.0f), 2.0f), colours::teal, 0.85f);
    canvas.fill(outline(offset(body, -3.5f), 1.0f), linear(0, y, 0, y + h, rgba(1, 1, 1, 0.22f), rgba(1, 1, 1, 0.0f)));
}

void drawWell(Canvas& canvas, float x, float y, float w, float h, float radius) {
    Shape body = roundRect(x, y, w, h, radius);
    canvas.fill(body, colours::well);
    innerShadow(canvas, body, 4, 0.7f);
    canvas.fill(outline(offset(body, -0.5f), 1.0f), colours::tealDark, 0.9f);
}

// Pressed reverses the gradient, putting the dark shade on top, and uses an inner shadow where the
// other looks have a bevel and a top gloss.
void drawButton(Canvas& canvas, float x, float y, float w, float h, float radius, ButtonLook look) {
    Shape body = roundRect(x, y, w, h, radius);
    switch (look) {
    case ButtonLook::Normal:
        canvas.fill(body, linear(0, y, 0, y + h, hex(0x3b6cc0), hex(0x182a63)));
        bevel(canvas, body, 2.5f, 0.35f, 0.35f);
        canvas.fill(roundRect(x + 2, y + 1.5f, w - 4, h * 0.45f, radius * 0.8f), rgba(1, 1, 1, 1), 0.10f);
        canvas.fill(outline(offset(body, -0.5f), 1.2f), hex(0x86e4ff), 0.9f);
        break;
    case ButtonLook::Pressed:
        canvas.fill(body, linear(0, y, 0, y + h, hex(0x0f1a40), hex(0x27488a)));
        innerShadow(canvas, body, 3, 0.8f);
        canvas.fill(outline(offset(body, -0.5f), 1.2f), hex(0x3aa0c0), 0.9f);
        break;
    case ButtonLook::Chosen:
        canvas.fill(body, linear(0, y, 0, y + h, hex(0xffd860), hex(0xc86c10)));
        bevel(canvas, body, 2.5f, 0.45f, 0.3f);
        canvas.fill(roundRect(x + 2, y + 1.5f, w - 4, h * 0.45f, radius * 0.8f), rgba(1, 1, 1, 1), 0.18f);
        canvas.fill(outline(offset(body, -0.5f), 1.2f), hex(0xfff2b8), 0.95f);
        break;
    }
}

void drawText(Canvas& canvas, const Font& font, float x, float baseline, std::string_view text, float size,
              Rgba colour) {
    // The shadow's alpha is scaled by the colour's alpha, so faint text gets a faint shadow.
    font.draw(canvas, x + 1.0f, baseline + 1.5f, text, size, solid(rgba(0, 0, 0.03f, 1)), 0.65f * colour.a);
    font.draw(canvas, x, baseline, text, size, solid(colour));
}

void drawTextCentred(Canvas& canvas, const Font& font, float cx, float baseline, std::string_view text, float size,
                     Rgba colour) {
    drawText(canvas, font, cx - font.width(text, size) * 0.5f, baseline, text, size, colour);
}

// Lines fill greedily word by word. A word wider than `width` still takes a line of its own,
// because the width check is skipped while the line is empty.
float drawParagraph(Canvas& canvas, const Font& font, float x, float baseline, float width, std::string_view text,
                    float size, Rgba colour, float lineGap) {
    const float step = size * lineGap;
    std::string line;
    // Flushing advances the baseline even when nothing is drawn, so "a\n\nb" leaves a blank line.
    // The return is then the starting baseline plus 3 x step, which is 45 for size 12 with the
    // default gap.
    auto flush = [&] {
        if (!line.empty()) drawText(canvas, font, x, baseline, line, size, colour);
        baseline += step;
        line.clear();
    };
    std::size_t i = 0;
    // For empty text, one pass yields an empty word, nothing is drawn, and the starting baseline
    // comes back unchanged.
    while (i <= text.size()) {
        std::size_t end = text.find_first_of(" \n", i);
        if (end == std::string_view::npos) end = text.size();
        std::string word(text.substr(i, end - i));
        std::string candidate = line.empty() ? word : line + " " + word;
        if (!line.empty() && font.width(candidate, size) > width) {
            flush();
            line = word;
        } else {
            line = candidate;
        }
        if (end < text.size() && text[end] == '\n') flush();
        i = end + 1;
    }
    if (!line.empty()) flush();
    return baseline;
}

Shape arrowShape(float cx, float cy, float size, int dir) {
    // For size 10, h is 5: the tip sits 5 above (cx, cy) and the base 3.75 below it, 11 wide. The
    // arrow is therefore not centred on its middle, and rotation turns it about that point.
    float h = size * 0.5f;
    std::vector<Vec2> up{{cx, cy - h}, {cx + h * 1.1f, cy + h * 0.75f}, {cx - h * 1.1f, cy + h * 0.75f}};
    Shape s = polygon(up);
    return rotate(s, cx, cy, 90.0f * float(dir));
}

}  // namespace qm::menu
