// The status bar, its counters' pictures and the other small interface pictures of play.
#include "artgen/status_bar.h"

#include <cmath>
#include <numbers>

#include "artgen/props.h"

namespace qm::artgen {

using namespace art;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// The digits, separator and colon all share this top-to-bottom gradient pair and the same glow
// colour, so the counters read as one set.
const Rgba kDigit = hex(0xffe27a);
const Rgba kDigitDeep = hex(0xff9a20);

// A recessed dark window in the bar.
void slot(Canvas& c, float x, float y, float w, float h) {
    // The window gets a vertical gradient, then an inner shadow, then a faint white stroke on a
    // shape offset 0.8 pixels from its edge to form a lit lip.
    Shape s = roundRect(x, y, w, h, 6);
    c.fill(s, linear(0, y, 0, y + h, hex(0x05080c), hex(0x121a24)));
    innerShadow(c, s, 5, 0.8f, 1.5f, 2.0f);
    c.stroke(offset(s, 0.8f), 1.4f, rgba(1, 1, 1, 0.12f));
}

void rivet(Canvas& c, float x, float y) {
    Shape r = circle(x, y, 2.6f);
    // The gradient centre sits one pixel up and left of the rivet, so each rivet looks lit from
    // the top left.
    c.fill(r, radial(x - 1, y - 1, 3.5f, hex(0xd0d8e0), hex(0x404850)));
    c.stroke(r, 0.6f, rgba(0, 0, 0, 0.6f));
}

void label(Canvas& c, const Fonts& f, float x, float baseline, const char* text) {
    // The shadow copy is drawn first, one pixel down and right, so the label text covers all but
    // its lower-right rim.
    f.bold.draw(c, x + 1, baseline + 1, text, 11, solid(rgba(0, 0, 0, 0.7f)));
    f.bold.draw(c, x, baseline, text, 11, solid(hex(0x9ab0c4)));
}

}  // namespace

Canvas drawStatusBar(const Fonts& f) {
    Canvas c(640, 79);
    ValueNoise n(4242);
    c.fillAll([&](float x, float y) {
        // The gradient is sampled at y / 79: the second stop falls near y 9.5, and the rest of the
        // bar fades to the darkest stop at the bottom edge.
        Rgba base = sampleStops({{0, hex(0x3a4656)}, {0.12f, hex(0x2a3442)}, {1, hex(0x141a22)}}, y / 79.0f);
        // Noise is sampled at x / 3 but y / 40, so it changes far faster across than down, giving
        // vertical streaks; after subtracting 0.5, positive values lighten by 12% per unit and
        // negative ones darken by 20%.
        float g = n.fbm(x / 3.0f, y / 40.0f, 2) - 0.5f;  // brushed metal
        return g > 0 ? lighten(base, g * 0.12f) : darken(base, -g * 0.2f);
    });
    // Top edge: a lit bevel and a thin accent line.
    c.fill(rect(0, 0, 640, 2), rgba(1, 1, 1, 0.35f));
    c.fill(rect(0, 2, 640, 1.5f), hex(0x40d0ff), 0.6f);
    // The bottom two rows, 77 and 78, are shaded to close off the bar's lower edge.
    c.fill(rect(0, 77, 640, 2), rgba(0, 0, 0, 0.5f));

    // Bombs: icon at (20, 41) and two digits from x 55.
    slot(c, 12, 33, 82, 38);
    // The label's baseline, 27, sits above the window's top at 33, so the label reads over the
    // slot rather than inside it.
    label(c, f, 14, 27, "BOMBS");
    // Lives: up to five icons from (175, 53).
    slot(c, 166, 46, 150, 31);
    label(c, f, 168, 40, "LIVES");
    // Infotrons (upper half) and clock (lower half) share one window on the right.
    slot(c, 492, 11, 142, 65);
    // The window runs from y 11 to 76; its middle is 43.5, so this one-pixel line splits it into
    // the infotron and clock halves.
    c.fill(rect(498, 43.5f, 130, 1), rgba(1, 1, 1, 0.1f));

    // The name plate in the middle.
    Canvas title(640, 79);
    // The name is centred on x 404 by measuring it first: a width of 120 would put tx at 344.
    float tw = f.bold.width("Quillmoor", 24);
    float tx = 404 - tw / 2;
    f.bold.draw(title, tx, 30, "Quillmoor", 24, linear(0, 12, 0, 32, hex(0xfff2c0), hex(0xd08a20)));
    // The name is drawn on its own canvas so that the emboss and the drop shadow follow only the
    // letters. The shadow must land on the bar before the title is laid over it.
    emboss(title, 1.5f, 0.5f, 0.4f);
    dropShadow(c, title, 1, 2, 2, rgba(0, 0, 0, 0.8f));
    c.over(title);
    // A row of indicator lights under the name.
    for (int i = 0; i < 7; ++i) {
        // Seven lights 14 pixels apart start at x 362, so light 3 sits at 404, under the name's
        // centre, and the last at 446.
        float x = 404 - 42 + float(i) * 14, y = 46;
        Rgba col = i % 3 == 0 ? hex(0x40ff90) : (i % 3 == 1 ? hex(0x40d0ff) : hex(0xffb040));
        // The glow goes down first so the light's body covers its centre.
        glow(c, circle(x, y, 2.5f), 4, col, 0.5f);
        c.fill(circle(x, y, 2.8f), radial(x - 1, y - 1, 3.5f, lighten(col, 0.6f), darken(col, 0.3f)));
    }
    // Vents between the panels.
    for (int i = 0; i < 6; ++i) {
        // Six vents from x 110 to 154 fill the gap between the bombs window (ends at 94) and the
        // lives window (starts at 166).
        Shape v = roundRect(110 + float(i) * 8, 40, 4, 28, 2);
        c.fill(v, hex(0x080b10));
        innerShadow(c, v, 2, 0.6f);
    }
    for (int i = 0; i < 5; ++i) {
        // Five vents from x 341 to 463 sit between the lives window (ends at 316) and the right
        // window (starts at 492).
        Shape v = roundRect(341 + float(i) * 26, 60, 18, 5, 2.5f);
        c.fill(v, hex(0x080b10));
    }
    for (float x : {6.0f, 104.0f, 158.0f, 326.0f, 484.0f}) {
        rivet(c, x, 10);
        rivet(c, x, 70);
    }
    return c;
}

Canvas drawDigit(const Fonts& f, int digit) {
    Canvas c(14, 20);
    // Any int maps to 0 to 9: 12 gives '2', and -3 gives (-3 + 10) % 10 = 7, so a negative value
    // never indexes below '0'.
    char text[2] = {char('0' + (digit % 10 + 10) % 10), 0};
    Canvas g(14, 20);
    f.bold.drawCentred(g, 7, 17, text, 20, linear(0, 2, 0, 18, kDigit, kDigitDeep));
    // The glow is built from the glyph canvas, so it follows the digit's outline. The glyph is
    // then laid over it.
    glow(c, g, 2.5f, hex(0xff9a20), 0.45f);
    c.over(g);
    return c;
}

Canvas drawSeparator(const Fonts& f) {
    Canvas c(10, 20);
    Canvas g(10, 20);
    f.bold.drawCentred(g, 5, 17, "/", 19, linear(0, 2, 0, 18, kDigit, kDigitDeep));
    glow(c, g, 2, hex(0xff9a20), 0.4f);
    c.over(g);
    return c;
}

Canvas drawColon() {
    Canvas c(8, 22);
    // Two dots at y 9 and 17, centred on x 4 of the 8-pixel-wide canvas.
    for (float y : {9.0f, 17.0f}) {
        glow(c, circle(4, y, 1.8f), 2, hex(0xff9a20), 0.5f);
        c.fill(circle(4, y, 2.0f), radial(3.5f, y - 0.5f, 2.5f, kDigit, kDigitDeep));
    }
    return c;
}

Canvas drawClockIcon() {
    Canvas c(26, 26);
    // The face centre is at y 14, one pixel below the middle, leaving room for the crown at the
    // top (y 0.8 to 4.3).
    float cx = 13, cy = 14, r = 10;
    Shape crown = roundRect(10.5f, 0.8f, 5, 3.5f, 1.2f);
    c.fill(crown, linear(0, 1, 0, 4, hex(0xe0e6ee), hex(0x6a7480)));
    c.fill(line(19.5f, 5, 21.5f, 3, 2.4f), hex(0xa0a8b4));
    Shape face = circle(cx, cy, r);
    dropShadow(c, face, 1, 1.5f, 1.5f, rgba(0, 0, 0, 0.6f));
    c.fill(face, radial(cx - 3, cy - 3, r * 1.4f, hex(0xfdfcf4), hex(0xb8c0c8)));
    c.stroke(face, 2.2f, linear(0, cy - r, 0, cy + r, hex(0xffe8a0), hex(0xb07a20)));
    for (int i = 0; i < 12; ++i) {
        // Twelve ticks 30 degrees apart. When i % 3 == 0, every 90 degrees, the tick is thicker
        // and starts at radius 6 instead of 7.2; all ticks end at 8.4.
        float a = float(i) * kPi / 6;
        float r0 = i % 3 == 0 ? r - 4.0f : r - 2.8f;
        c.fill(line(cx + r0 * std::cos(a), cy + r0 * std::sin(a), cx + (r - 1.6f) * std::cos(a), cy + (r - 1.6f) * std::sin(a),
                    i % 3 == 0 ? 1.3f : 0.8f),
               hex(0x303840));
    }
    // A long dark hand points straight up and a short red one points down and right. The centre
    // cap drawn after them covers where they meet.
    c.fill(line(cx, cy, cx, cy - 6.5f, 1.6f), hex(0x202830));
    c.fill(line(cx, cy, cx + 4.5f, cy + 2.5f, 1.4f), hex(0xd02818));
    c.fill(circle(cx, cy, 1.4f), hex(0x202830));
    return c;
}

Canvas drawInfotronIcon() {
    Canvas c(30, 26);
    drawInfotron(c, 15, 13, 11, 0, 0.8f);
    return c;
}

Canvas drawLifeIcon() {
    Canvas c(22, 22);
    drawHeart(c, 11, 11.5f, 19, hex(0xff3a50));
    return c;
}

Canvas drawBombIcon() {
    Canvas c(30, 26);
    // The fuse's spark is frozen at 0.3 for the still icon.
    drawBomb(c, 12.5f, 14, 9.0f, 0.3f);
    return c;
}

Canvas drawPauseSign(const Fonts& f) {
    Canvas c(124, 48);
    Shape plate = roundRect(3, 3, 116, 40, 12);
    dropShadow(c, plate, 2, 3, 3, rgba(0, 0, 0, 0.6f));
    c.fill(plate, linear(0, 3, 0, 43, {{0, hex(0x5ad0ff)}, {0.5f, hex(0x1a7ac8)}, {1, hex(0x0c3a78)}}));
    bevel(c, plate, 5, 0.5f, 0.5f);
    c.stroke(plate, 1.5f, hex(0x061a3a));
    // Pause bars.
    for (float x : {14.0f, 24.0f}) {
        Shape bar = roundRect(x, 13, 7, 20, 2);
        c.fill(bar, linear(0, 13, 0, 33, hex(0xffffff), hex(0xc8e4ff)));
        bevel(c, bar, 2, 0.2f, 0.4f);
    }
    Canvas text(124, 48);
    f.bold.drawCentred(text, 74, 31, "PAUSE", 20, linear(0, 14, 0, 32, hex(0xffffff), hex(0xc8e4ff)));
    dropShadow(c, text, 1, 1.5f, 1, rgba(0, 0, 0.1f, 0.8f));
    c.over(text);
    // The highlight is drawn last, so it also brightens the text.
    specular(c, 40, 10, 30, 4, 0.35f);
    return c;
}

Canvas drawMarginFill() {
    Canvas c(160, 160);
    // Diamond tread plate: every 20 pixels a raised diamond bump, alternate rows turned.
    c.map([](int x, int y, Rgba) {
        float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
        int cellX = int(fx / 20), cellY = int(fy / 20);
        // lx and ly are the pixel's offset from its cell centre, each in -10 to 10.
        float lx = std::fmod(fx, 20.0f) - 10, ly = std::fmod(fy, 20.0f) - 10;
        bool turn = (cellX + cellY) % 2 == 0;
        // This rotates the local offset by 45 degrees. The direction flips with the checkerboard
        // parity of the cell, so neighbouring bumps lie crosswise.
        float ax = turn ? (lx + ly) * 0.7071f : (lx - ly) * 0.7071f;
        float ay = turn ? (ly - lx) * 0.7071f : (lx + ly) * 0.7071f;
        // A long thin bump along ax.
        float d = std::hypot(ax / 7.5f, ay / 2.0f);
        Rgba base = mix(hex(0x1c232c), hex(0x262f3a), 0.5f + 0.5f * std::sin((fx + fy) * kPi / 80.0f));
        if (d < 1) {
            // h is the height of a rounded bump: 1 at its centre (d = 0) and 0 at its rim.
            float h = std::sqrt(1 - d * d);
            // The shade is positive toward the upper left, where lx + ly is negative. The (1 - h)
            // factor keeps the bump's top flat and shades only its flanks.
            float shade = (-(lx + ly) / 14.0f) * (1 - h);
            Rgba bump = lighten(base, 0.18f * h);
            return shade > 0 ? lighten(bump, shade * 0.6f) : darken(bump, -shade * 0.8f);
        }
        return base;
    });
    return c;
}

Canvas drawMessageStrip() {
    Canvas c(500, 22);
    // A corner radius of 10 on a 20-high strip makes both ends fully round.
    Shape strip = roundRect(1, 1, 498, 20, 10);
    c.fill(strip, linear(0, 1, 0, 21, {{0, hex(0xfffbf0)}, {0.5f, hex(0xf4e8cc)}, {1, hex(0xdcc8a0)}}));
    bevel(c, strip, 3, 0.5f, 0.25f);
    c.stroke(strip, 1.2f, hex(0x8a6a3a));
    // The dots at x 12 and 488 mirror each other across the 500-wide strip.
    for (float x : {12.0f, 488.0f}) c.fill(circle(x, 11, 3), radial(x - 1, 10, 4, hex(0xffc0a0), hex(0xa02a18)));
    return c;
}

}  // namespace qm::artgen
