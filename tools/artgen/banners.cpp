// The cheat banner, the three outcome plaques and the two pictures of the ending screen.
#include "artgen/banners.h"

#include <cmath>
#include <numbers>

#include "artgen/characters.h"
#include "artgen/props.h"

namespace qm::artgen {

using namespace art;

namespace {

// Used by title to space its eight outline copies evenly around a circle.
constexpr float kPi = std::numbers::pi_v<float>;

// Text with an emboss, a dark outline and a drop shadow, centred on cx.
void title(Canvas& c, const Font& font, float cx, float baseline, const char* text, float size, const Paint& paint,
           Rgba outlineColour) {
    // The outline is eight copies of the text in the outline colour, each shifted 1.6 px at angles
    // i·π/4 (0°, 45° … 315°). Together they form a ring around the glyphs.
    Canvas layer(c.width(), c.height());
    for (int i = 0; i < 8; ++i) {
        float a = float(i) * kPi / 4;
        font.drawCentred(layer, cx + 1.6f * std::cos(a), baseline + 1.6f * std::sin(a), text, size, solid(outlineColour));
    }
    // The face is drawn and embossed on its own canvas, then laid over the outline ring so the
    // ring shows only around the edges.
    Canvas face(c.width(), c.height());
    font.drawCentred(face, cx, baseline, text, size, paint);
    emboss(face, 1.2f, 0.45f, 0.35f);
    layer.over(face);
    // The shadow is cast onto c before the layer is composited, so it lies beneath the text.
    dropShadow(c, layer, 1.5f, 2.5f, 2.5f, rgba(0, 0, 0, 0.7f));
    c.over(layer);
}

}  // namespace

Canvas drawCheatBanner(const Fonts& f) {
    // The plate runs from 2 to 106 across; x 54 is the centre the title uses, and the stars at 12
    // and 96 sit 42 px either side of it.
    Canvas c(108, 30);
    Shape plate = roundRect(2, 2, 104, 25, 8);
    dropShadow(c, plate, 1, 2, 2, rgba(0, 0, 0, 0.6f));
    c.fill(plate, linear(0, 2, 0, 27, hex(0xff70c0), hex(0x8a1060)));
    bevel(c, plate, 3, 0.45f, 0.45f);
    c.stroke(plate, 1.2f, hex(0x3a0428));
    for (float x : {12.0f, 96.0f}) c.fill(star(x, 14.5f, 5, 5.5f, 2.3f), hex(0xfff080));
    title(c, f.bold, 54, 19.5f, "CHEAT MODE", 11.5f, solid(hex(0xffffff)), hex(0x4a0830));
    return c;
}

Canvas drawOutcomeBanner(const Fonts& f, Outcome outcome) {
    Canvas c(228, 134);
    Rgba top, bottom, rim, ink;
    const char *head, *sub;
    // Any outcome other than MadeIt and Killed falls to default and gets the blue-grey ABORTED
    // look.
    switch (outcome) {
    case Outcome::MadeIt:
        top = hex(0x7aeaa0), bottom = hex(0x127a4a), rim = hex(0xffd860), ink = hex(0x06301c);
        head = "YOU MADE IT!", sub = "Level complete";
        break;
    case Outcome::Killed:
        top = hex(0xff7a6a), bottom = hex(0x8a1410), rim = hex(0x3a0806), ink = hex(0x3a0806);
        head = "KILLED!", sub = "Out of lives";
        break;
    default:
        top = hex(0x9ab4d0), bottom = hex(0x34465e), rim = hex(0x1a2230), ink = hex(0x101822);
        head = "ABORTED", sub = "Level abandoned";
        break;
    }
    Shape plate = roundRect(6, 6, 216, 120, 18);
    dropShadow(c, plate, 3, 5, 5, rgba(0, 0, 0, 0.65f));
    c.fill(plate, linear(0, 6, 0, 126, top, bottom));
    // A soft light band across the upper half.
    Canvas sheen(228, 134);
    sheen.fill(ellipse(114, 20, 130, 40), linear(0, -20, 0, 60, rgba(1, 1, 1, 0.45f), rgba(1, 1, 1, 0)));
    // The light band is clipped to the plate, so the ellipse, which starts 20 px above the top,
    // does not spill outside the rounded edge.
    sheen.clip(plate);
    c.over(sheen);
    bevel(c, plate, 7, 0.55f, 0.5f);
    c.stroke(plate, 3.0f, rim);
    // An offset of -6 gives a fine light line inside the rim.
    c.stroke(offset(plate, -6), 1.0f, rgba(1, 1, 1, 0.35f));

    // Emblem above the words.
    switch (outcome) {
    case Outcome::MadeIt:
        // The emblem is centred at x 114, half of the 228-px width. The stars at 70 and 158 are 44
        // px either side of it.
        drawInfotron(c, 114, 38, 18, 0, 1.0f);
        for (int i = 0; i < 2; ++i) {
            float x = i == 0 ? 70.0f : 158.0f;
            c.fill(star(x, 40, 5, 10, 4.2f), radial(x, 38, 10, hex(0xfff8c0), hex(0xf0a020)));
            bevel(c, star(x, 40, 5, 10, 4.2f), 2, 0.4f, 0.3f);
        }
        break;
    case Outcome::Killed: {
        drawHeart(c, 114, 38, 34, hex(0xd01830));
        // The crack through the heart.
        c.fill(polyline({{112, 22}, {118, 31}, {109, 38}, {117, 46}, {113, 54}}, 2.6f), hex(0x2a0406));
        break;
    }
    default: {
        Shape sign = circle(114, 38, 17);
        c.fill(sign, radial(108, 32, 22, hex(0xf4f6fa), hex(0x9aa6b6)));
        bevel(c, sign, 4, 0.4f, 0.4f);
        // A dark bar across the grey disc.
        c.fill(roundRect(103, 35, 22, 6, 2), hex(0x2a3444));
        break;
    }
    }
    title(c, f.bold, 114, 88, head, 24, linear(0, 68, 0, 90, hex(0xffffff), hex(0xf0e4c0)), ink);
    // The subtitle is drawn straight onto c, without title's outline, emboss or shadow.
    f.bold.drawCentred(c, 114, 110, sub, 13, solid(withAlpha(hex(0xffffff), 0.85f)));
    return c;
}

Canvas drawEndingBackdrop(const Fonts& f) {
    Canvas c(640, 480);
    // Dawn sky.
    c.fillAll(linear(0, 0, 0, 480, {{0, hex(0x10183a)}, {0.45f, hex(0x6a3a7a)}, {0.7f, hex(0xff9a6a)}, {1, hex(0xffe0a0)}}));
    // Stars and confetti both come from this one ValueNoise with a fixed seed. Star alpha is 0.4 +
    // 0.6·(1 − y/200), so a star at y 100 gets 0.7, and stars near y 200 fade toward 0.4.
    ValueNoise n(31337);
    // Stars in the upper sky.
    for (int i = 0; i < 90; ++i) {
        float x = n.lattice(i, 1) * 640, y = n.lattice(i, 2) * 200;
        float r = 0.5f + n.lattice(i, 3) * 1.2f;
        c.fill(circle(x, y, r), withAlpha(hex(0xffffff), 0.4f + 0.6f * (1 - y / 200)));
    }
    // The rising sun behind the hills.
    glow(c, circle(320, 380, 70), 60, hex(0xffc060), 0.7f);
    c.fill(circle(320, 380, 70), radial(320, 360, 80, hex(0xfffbe0), hex(0xffb040)));
    // Rolling hills in three layers.
    auto hills = [&](float base, float amp, float freq, float phase, Rgba near, Rgba far) {
        std::vector<Vec2> pts{{0, 480}};
        for (int x = 0; x <= 640; x += 8) {
            float y = base - amp * (0.6f * std::sin(float(x) * freq + phase) + 0.4f * std::sin(float(x) * freq * 2.3f + phase * 1.7f));
            pts.push_back({float(x), y});
        }
        pts.push_back({640, 480});
        c.fill(polygon(pts), linear(0, base - amp, 0, 480, far, near));
    };
    // The layers go back to front, each with a lower base, so each nearer layer covers the foot of
    // the one behind it.
    hills(380, 30, 0.012f, 0.5f, hex(0x3a2a5a), hex(0x7a5a8a));
    hills(415, 25, 0.017f, 2.0f, hex(0x1a3a3a), hex(0x3a6a5a));
    hills(450, 18, 0.022f, 4.0f, hex(0x0e2418), hex(0x2a5a30));
    // Confetti.
    for (int i = 0; i < 120; ++i) {
        float x = n.lattice(i, 11) * 640, y = n.lattice(i, 12) * 470;
        Rgba col = hsv(n.lattice(i, 13) * 360, 0.7f, 1.0f);
        Shape piece = rotate(rect(x - 3, y - 1.5f, 6, 3), x, y, n.lattice(i, 14) * 180);
        c.fill(piece, col, 0.85f);
    }
    // Both heroes cheering at the sides.
    Pose eddie;
    eddie.squash = -0.08f;
    eddie.bob = 2;
    Canvas e = drawHero(Hero::Eddie, eddie, 2.5f);
    // Each shadow is placed 2 px below the hero's drawing position (374 against 372) at the same
    // x.
    dropShadow(c, e, 18, 374, 6, rgba(0, 0, 0, 0.45f));
    c.over(e, 18, 372);
    Pose murphy;
    murphy.lookX = -1;
    Canvas m = drawHero(Hero::Murphy, murphy, 2.5f);
    dropShadow(c, m, 522, 374, 6, rgba(0, 0, 0, 0.45f));
    c.over(m, 522, 372);
    // A small signature line at the bottom.
    f.regular.drawCentred(c, 320, 472, "Quillmoor", 12, solid(withAlpha(hex(0xffffff), 0.5f)));
    return c;
}

Canvas drawEndingText(const Fonts& f) {
    Canvas c(390, 200);
    // The card is 390 px wide, so every line of text is centred on x 195.
    Shape scroll = roundRect(8, 10, 374, 176, 22);
    dropShadow(c, scroll, 4, 6, 7, rgba(0, 0, 0, 0.6f));
    c.fill(scroll, linear(0, 10, 0, 186, {{0, hex(0xfffaf0)}, {0.6f, hex(0xf6e6c4)}, {1, hex(0xe2c690)}}));
    bevel(c, scroll, 6, 0.5f, 0.35f);
    c.stroke(scroll, 3, hex(0x9a6a2a));
    c.stroke(offset(scroll, -7), 1.2f, withAlpha(hex(0xc0904a), 0.8f));
    // Corner gems.
    for (auto [x, y] : {std::pair{26.0f, 28.0f}, {364.0f, 28.0f}, {26.0f, 168.0f}, {364.0f, 168.0f}}) drawInfotron(c, x, y, 7, 0, 0.4f);
    title(c, f.bold, 195, 62, "Congratulations!", 34, linear(0, 34, 0, 64, hex(0xffe070), hex(0xe07a10)), hex(0x5a2a06));
    const Paint ink = solid(hex(0x4a2a14));
    f.regular.drawCentred(c, 195, 98, "You have finished every level", 19, ink);
    f.regular.drawCentred(c, 195, 122, "of Quillmoor.", 19, ink);
    f.bold.drawCentred(c, 195, 156, "Eddie and Murphy thank you!", 16, solid(hex(0x1a6a3a)));
    return c;
}

}  // namespace qm::artgen
