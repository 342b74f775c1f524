// Draws the menu pictures of the game and the editor, each sized and laid out to match where
// the screens draw it and where their pointer areas lie.
#include "menugen/menu_pictures.h"

#include <cmath>
#include <string>
#include <vector>

#include "menugen/info_pages.h"
#include "platform/random.h"

namespace qm::menu {

using namespace art;

namespace {

constexpr float kPi = 3.14159265f;

// Text with a solid outline drawn as a ring of offset copies under the face.
void outlinedText(Canvas& c, const Font& font, float x, float baseline, std::string_view text, float size,
                  const Paint& face, Rgba outlineColour, float outlineWidth) {
    for (int i = 0; i < 16; ++i) {
        float a = 2.0f * kPi * float(i) / 16.0f;
        font.draw(c, x + outlineWidth * std::cos(a), baseline + outlineWidth * std::sin(a), text, size,
                  solid(outlineColour));
    }
    font.draw(c, x, baseline, text, size, face);
}

// ---- Title: "sm" is the face of the word, "m2" (drawn 7 pixels to its right) its depth ----

constexpr int kTitleW = 400;
constexpr int kTitleH = 112;
constexpr float kTitleX = 9.0f;
constexpr float kTitleBaseline = 80.0f;
constexpr const char* kTitle = "Quillmoor";

float titleSize(const Fonts& fonts) { return 382.0f / fonts.bold.width(kTitle, 1.0f); }

Canvas titleFace(const Fonts& fonts) {
    Canvas c(kTitleW, kTitleH);
    float size = titleSize(fonts);
    float top = kTitleBaseline - fonts.bold.ascent(size) * 0.8f;
    Paint face = linear(0, top, 0, kTitleBaseline + 4,
                        {{0.0f, hex(0xfff6c0)}, {0.45f, hex(0xffcf48)}, {1.0f, hex(0xd86a10)}});
    outlinedText(c, fonts.bold, kTitleX, kTitleBaseline, kTitle, size, face, hex(0x1a0c05), 2.2f);
    emboss(c, 2.5f, 0.45f, 0.35f);
    // A thin bright rim along the top of the letters.
    Canvas glint(kTitleW, kTitleH);
    fonts.bold.draw(glint, kTitleX, kTitleBaseline, kTitle, size, solid(rgba(1, 1, 0.9f, 1)));
    Canvas under(kTitleW, kTitleH);
    fonts.bold.draw(under, kTitleX + 0.0f, kTitleBaseline + 2.0f, kTitle, size, solid(rgba(0, 0, 0, 1)));
    glint.map([&](int x, int y, Rgba p) {
        float cut = under.at(x, y).a;
        return withAlpha(p, p.a * (1.0f - cut) * 0.55f);
    });
    c.over(glint);
    return c;
}

Canvas titleDepth(const Fonts& fonts) {
    Canvas c(kTitleW, kTitleH);
    float size = titleSize(fonts);
    // Soft shadow under the whole block.
    Canvas shade(kTitleW, kTitleH);
    fonts.bold.draw(shade, kTitleX + 3.0f, kTitleBaseline + 10.0f, kTitle, size, solid(rgba(0, 0, 0.05f, 1)));
    c.over(blur(shade, 4.0f), 0, 0, 0.7f);
    // The extruded sides: copies stepping from under the face (7 pixels to the left here) down
    // and to the right, darkening with depth.
    for (int i = 1; i <= 7; ++i) {
        float t = float(i) / 7.0f;
        Rgba side = mix(hex(0x1fa8a0), hex(0x07303c), t);
        outlinedText(c, fonts.bold, kTitleX - 7.0f + float(i), kTitleBaseline + float(i), kTitle, size, solid(side),
                     hex(0x03141c), 1.6f);
    }
    return c;
}

// ---- The emblem beside the title: a bomb with a lit fuse ----

Canvas bombEmblem() {
    Canvas c(150, 160);
    float cx = 68, cy = 98, r = 50;
    Shape body = circle(cx, cy, r);
    dropShadow(c, body, 4, 6, 8, rgba(0, 0, 0.02f, 0.55f));
    c.fill(body, radial(cx - 18, cy - 20, r * 1.5f, r * 1.5f,
                        {{0.0f, hex(0x6d7fa8)}, {0.35f, hex(0x2a3558)}, {0.8f, hex(0x0f1428)}, {1.0f, hex(0x070914)}}));
    // A teal band with rivets round the middle.
    Shape band = intersect(body, rect(cx - r, cy - 7, 2 * r, 14));
    c.fill(band, linear(0, cy - 7, 0, cy + 7, hex(0x4ce0d0), hex(0x13606a)));
    for (int i = -3; i <= 3; ++i) {
        float x = cx + float(i) * 13.0f;
        float dy = std::sqrt(std::max(0.0f, r * r - (x - cx) * (x - cx)));
        if (dy > 12) c.fill(circle(x, cy, 2.2f), hex(0xd8fff8), 0.85f);
    }
    dome(c, body, 0.25f, 0.35f);
    specular(c, cx - 20, cy - 24, 14, 9, 0.55f);
    // Cap and fuse.
    Shape cap = rotate(roundRect(cx + 14, cy - r - 10, 24, 18, 4), cx + 26, cy - r, 35.0f);
    c.fill(cap, linear(cx + 14, 0, cx + 38, 0, hex(0x8090b0), hex(0x2a3048)));
    bevel(c, cap, 2, 0.4f, 0.4f);
    std::vector<Vec2> fuse{{cx + 31, cy - r - 8}, {cx + 42, cy - r - 22}, {cx + 56, cy - r - 26}, {cx + 64, cy - r - 36}};
    c.fill(polyline(fuse, 4.0f), hex(0xb89058));
    c.fill(polyline(fuse, 1.4f), hex(0xe8c890), 0.6f);
    // The spark.
    float sx = 132, sy = 11;
    glow(c, circle(sx, sy, 6), 14, hex(0xffb030), 1.2f);
    c.fill(star(sx, sy, 8, 12, 4, 10), hex(0xffd860));
    c.fill(star(sx, sy, 5, 7, 2.5f, -20), hex(0xfffbe0));
    return c;
}

// ---- Main menu panels and controls ----

// The roster panel "eyn", drawn at (rx, 200) with rx resting at -10. Panel coordinates are
// screen coordinates + (10, -200) at rest.
Canvas rosterPanel(const Fonts& fonts) {
    Canvas c(271, 190);
    drawPanel(c, 2, 2, 266, 184, 14);
    drawText(c, fonts.bold, 22, 29, "Players", 20, colours::gold);
    drawText(c, fonts.regular, 150, 28, "A: new name", 12, colours::inkDim);
    // Name field: the game types the name at screen (67, 240), i.e. (77, 40) here.
    drawText(c, fonts.regular, 16, 58, "Name", 13, colours::inkDim);
    drawWell(c, 73, 40, 139, 26, 5);
    // Roster list: lines at y 77, 103, 129 here, the current one in the middle.
    drawWell(c, 47, 76, 219, 82, 6);
    c.fill(roundRect(76, 101, 187, 25, 4), linear(76, 0, 263, 0, rgba(0.2f, 0.9f, 0.5f, 0.22f), rgba(0.2f, 0.9f, 0.5f, 0.02f)));
    c.fill(outline(roundRect(76, 101, 187, 25, 4), 1.0f), rgba(0.4f, 1.0f, 0.6f, 0.35f));
    // Caption beside the edit / delete pair (which the game draws at (224, 160) here).
    drawText(c, fonts.regular, 60, 174, "E / Del: edit / delete", 12, colours::inkDim);
    return c;
}

// The level panel "cal", drawn at (lx + 5, 221) with lx resting at 306: screen = (311, 221) + here.
Canvas levelPanel(const Fonts& fonts) {
    Canvas c(324, 174);
    drawPanel(c, 2, 2, 318, 168, 14);
    drawText(c, fonts.bold, 60, 31, "Levels", 20, colours::gold);
    drawText(c, fonts.regular, 150, 30, "Up / Down: choose", 12, colours::inkDim);
    // List: lines at y 58, 84, 110 here (screen 279, 305, 331), text from x 60.
    drawWell(c, 16, 50, 298, 86, 6);
    c.fill(roundRect(50, 82, 260, 25, 4), linear(50, 0, 310, 0, rgba(0.2f, 0.9f, 0.5f, 0.22f), rgba(0.2f, 0.9f, 0.5f, 0.02f)));
    c.fill(outline(roundRect(50, 82, 260, 25, 4), 1.0f), rgba(0.4f, 1.0f, 0.6f, 0.35f));
    // The game writes the level's par and the player's best time at the right of this line.
    drawText(c, fonts.regular, 20, 156, "Red: still locked", 12, colours::inkDim);
    return c;
}

Canvas caret() {
    Canvas c(2, 19);
    c.fill(rect(0, 0, 2, 19), rgba(0.6f, 1.0f, 1.0f, 1.0f));
    return c;
}

// The game's pointer: an arrow with its tip at the top-left pixel.
Canvas pointer() {
    Canvas c(20, 27);
    std::vector<Vec2> arrow{{1, 1}, {1, 21}, {6, 16.5f}, {10, 25}, {13.5f, 23.5f}, {9.5f, 15}, {16, 15}};
    Shape s = polygon(arrow);
    dropShadow(c, s, 1.5f, 1.5f, 1.5f, rgba(0, 0, 0, 0.5f));
    c.fill(offset(s, 1.0f), hex(0x061018));
    c.fill(s, linear(0, 0, 0, 25, hex(0xffffff), hex(0xa8f0f0)));
    return c;
}

// ---- Title menu options: 200 x 40 each at x 235, y 290 + 40k ----

Canvas titleOption(const Fonts& fonts, std::string_view label, int icon) {
    Canvas c(200, 40);
    drawButton(c, 2, 3, 196, 34, 12, ButtonLook::Normal);
    // A round badge on the left with the option's sign.
    Shape badge = circle(22, 20, 11);
    c.fill(badge, radial(19, 16, 13, hex(0xffe9a0), hex(0xd07a18)));
    c.fill(outline(badge, 1.2f), hex(0x2a1204), 0.8f);
    Rgba sign = hex(0x2a1204);
    switch (icon) {
    case 0: c.fill(arrowShape(23.5f, 20, 11, 1), sign); break;
    case 1:
        c.fill(circle(22, 14.5f, 1.9f), sign);
        c.fill(roundRect(20.3f, 18, 3.4f, 9, 1.2f), sign);
        break;
    case 2: c.fill(star(22, 20.5f, 5, 8, 3.5f), sign); break;
    default:
        c.fill(line(17.5f, 15.5f, 26.5f, 24.5f, 2.8f), sign);
        c.fill(line(26.5f, 15.5f, 17.5f, 24.5f, 2.8f), sign);
        break;
    }
    drawTextCentred(c, fonts.bold, 110, 27, label, 19, colours::ink);
    return c;
}

// ---- Character choice ----

// A framed portrait of one hero, with the hero's own game picture enlarged, and the name.
Canvas heroCard(const Fonts& fonts, int width, const Canvas& hero, std::string_view name, Rgba accent) {
    Canvas c(width, 100);
    Shape card = roundRect(2, 2, float(width) - 4, 96, 12);
    dropShadow(c, card, 2, 3, 4, colours::shadow);
    c.fill(card, radial(float(width) / 2, 40, float(width) * 0.7f, mix(accent, colours::panelTop, 0.55f), colours::panelBottom));
    c.fill(outline(offset(card, -1), 2), accent, 0.9f);
    if (hero.width() > 0) {
        float scale = std::min(70.0f / float(hero.height()), (float(width) - 16) / float(hero.width()));
        int w = std::max(1, int(std::lround(float(hero.width()) * scale)));
        int h = std::max(1, int(std::lround(float(hero.height()) * scale)));
        Canvas big = hero.resized(w, h);
        Canvas shade(width, 100);
        shade.fill(ellipse(float(width) / 2, 75, float(w) * 0.35f, 4), rgba(0, 0, 0, 0.5f));
        c.over(blur(shade, 2));
        c.over(big, (width - w) / 2, 76 - h);
    }
    drawTextCentred(c, fonts.bold, float(width) / 2, 93, name, 14, colours::ink);
    return c;
}

Canvas selectTitle(const Fonts& fonts) {
    Canvas c(400, 60);
    drawPanel(c, 2, 6, 396, 48, 16);
    const char* text = "Select your character";
    float size = 26;
    float x = 200 - fonts.bold.width(text, size) / 2;
    outlinedText(c, fonts.bold, x, 40, text, size, linear(0, 20, 0, 42, hex(0xfff0b0), hex(0xf0a030)), hex(0x1a0c05), 1.5f);
    return c;
}

// ---- Splash of the studio ----

Canvas studioSplash(const Fonts& fonts) {
    Canvas c(640, 480);
    c.fillAll(radial(320, 215, 420, 330, {{0.0f, hex(0x14284a)}, {0.55f, hex(0x080f22)}, {1.0f, hex(0x020308)}}));
    // The emblem: a quill nib inside a ring of light.
    float cx = 320, cy = 190;
    glow(c, outline(circle(cx, cy, 78), 3), 18, colours::teal, 0.9f);
    c.fill(outline(circle(cx, cy, 78), 3), hex(0xaef8f0));
    c.fill(outline(circle(cx, cy, 66), 1.2f), colours::teal, 0.6f);
    std::vector<Vec2> nib{{cx, cy - 58}, {cx + 26, cy - 6}, {cx + 14, cy + 34}, {cx, cy + 52}, {cx - 14, cy + 34}, {cx - 26, cy - 6}};
    Shape nibShape = polygon(nib);
    glow(c, nibShape, 10, colours::gold, 0.6f);
    c.fill(nibShape, linear(cx - 26, 0, cx + 26, 0, {{0.0f, hex(0xffe8a0)}, {0.5f, hex(0xffc040)}, {1.0f, hex(0xb05a10)}}));
    bevel(c, nibShape, 3, 0.5f, 0.4f);
    c.fill(line(cx, cy - 4, cx, cy + 50, 2.2f), hex(0x3a1a04));
    c.fill(circle(cx, cy - 6, 6.5f), hex(0x3a1a04));
    c.fill(circle(cx, cy - 6, 3.5f), hex(0x081020));
    // Name and line.
    const char* name = "VANTREL";
    float size = 54;
    float w = fonts.bold.width(name, size) + 8 * 6;
    float x = cx - w / 2;
    for (const char* p = name; *p; ++p) {
        std::string letter(1, *p);
        outlinedText(c, fonts.bold, x, 338, letter, size, linear(0, 298, 0, 340, hex(0xffffff), hex(0x9fe8ff)), hex(0x04101c), 1.5f);
        x += fonts.bold.width(letter, size) + 8;
    }
    c.fill(rect(190, 356, 260, 1.5f), linear(190, 0, 450, 0, {{0.0f, rgba(0.2f, 0.8f, 0.8f, 0)}, {0.5f, colours::teal}, {1.0f, rgba(0.2f, 0.8f, 0.8f, 0)}}));
    drawTextCentred(c, fonts.regular, cx, 386, "W O R K S", 18, colours::inkDim);
    drawTextCentred(c, fonts.regular, cx, 440, "presents", 15, rgba(0.6f, 0.7f, 0.85f, 0.8f));
    return c;
}

// ---- Information and credits screens ----

// "updown": the previous-page arrow (rows 0..23) and the next-page arrow (rows 33..56), 77 wide.
Canvas pageArrows(const Fonts& fonts) {
    Canvas c(77, 57);
    drawButton(c, 1, 1, 75, 22, 7, ButtonLook::Normal);
    drawButton(c, 1, 34, 75, 22, 7, ButtonLook::Normal);
    c.fill(arrowShape(15, 12, 10, 0), colours::ink);
    c.fill(arrowShape(15, 45.5f, 10, 2), colours::ink);
    drawText(c, fonts.bold, 27, 17, "Back", 13, colours::ink);
    drawText(c, fonts.bold, 27, 50, "Next", 13, colours::ink);
    return c;
}

// "p1".."p7" at (500, 430).
Canvas pageNumber(const Fonts& fonts, int page) {
    Canvas c(110, 30);
    Shape pill = roundRect(1, 2, 108, 26, 13);
    c.fill(pill, linear(0, 2, 0, 28, hex(0x1c2c5c, 0.95f), hex(0x0c1430, 0.95f)));
    c.fill(outline(offset(pill, -0.5f), 1.2f), colours::teal, 0.8f);
    std::string text = "Page " + std::to_string(page) + " of 7";
    drawTextCentred(c, fonts.bold, 55, 20, text, 14, colours::ink);
    return c;
}

// ---- Editor pictures ----

// "fondp": the palette panel, 144 x 480 at x 640. Palette cells at panel x 1, 42, 83 and rows
// from y 97 every 41 pixels; the scroll strips answer at 83 < y < 100 and 425 < y < 445.
Canvas palettePanel(const Fonts& fonts) {
    Canvas c(144, 480);
    c.fillAll(linear(0, 0, 0, 480, hex(0x16204a), hex(0x0a0f26)));
    Random random(0xF0D);
    for (int i = 0; i < 40; ++i) {
        float x = float(random.below(144));
        float y = float(random.below(480));
        c.fill(circle(x, y, 0.7f), colours::ink, 0.15f);
    }
    c.fill(rect(0, 0, 1.5f, 480), colours::teal, 0.7f);
    drawTextCentred(c, fonts.bold, 72, 26, "Tiles", 18, colours::gold);
    drawTextCentred(c, fonts.regular, 72, 44, "left: paint", 11, colours::inkDim);
    drawTextCentred(c, fonts.regular, 72, 58, "right: erase", 11, colours::inkDim);
    // Scroll strips.
    drawButton(c, 6, 80, 132, 15, 5, ButtonLook::Normal);
    c.fill(arrowShape(72, 87.5f, 8, 0), colours::ink);
    drawButton(c, 6, 427, 132, 16, 5, ButtonLook::Normal);
    c.fill(arrowShape(72, 435, 8, 2), colours::ink);
    // The grid frame: 3 x 8 cells of 40 pixels with 1-pixel gaps, from (1, 97) to (123, 425).
    c.fill(rect(0.0f, 96, 124, 329), colours::well);
    for (int i = 0; i <= 8; ++i) c.fill(rect(0, 96 + 41.0f * float(i), 124, 1), colours::tealDark);
    for (int j = 0; j <= 3; ++j) c.fill(rect(41.0f * float(j), 96, 1, 329), colours::tealDark);
    c.fill(outline(rect(-0.5f, 95.5f, 125, 330), 1.5f), colours::teal, 0.8f);
    // No key hint at the foot: Esc ends the editor, which is no key to invite a builder to press.
    return c;
}

// "mousex": the frame around the tile preview at the pointer, 40 x 40, clear inside.
Canvas previewFrame() {
    Canvas c(40, 40);
    c.fill(outline(rect(1, 1, 38, 38), 2), hex(0xffffff), 0.95f);
    c.fill(outline(rect(1, 1, 38, 38), 0.8f), hex(0x000000), 0.6f);
    for (int k = 0; k < 4; ++k) {
        float x = (k % 2) ? 39 : 1;
        float y = (k / 2) ? 39 : 1;
        c.fill(circle(x, y, 2.5f), hex(0xffd860));
    }
    return c;
}

// Edge-scroll pointers, drawn with their top-left at the pointer: "mouseup" and "mouseleft" point
// from there; "mousedown" is drawn 27 pixels to the left and, since the pointer is then within
// 20 pixels of the bottom edge, is a short wide arrow whose shaft starts at the pointer.
Canvas scrollPointer(int dir) {
    Canvas c(dir == 2 ? 54 : 30, dir == 2 ? 20 : 30);
    Shape a;
    if (dir == 0) a = polygon({{10, 1}, {19, 11}, {13, 11}, {13, 27}, {7, 27}, {7, 11}, {1, 11}});
    if (dir == 2) a = polygon({{22, 1}, {32, 1}, {32, 7}, {42, 7}, {27, 18}, {12, 7}, {22, 7}});
    if (dir == 3) a = polygon({{1, 10}, {11, 1}, {11, 7}, {27, 7}, {27, 13}, {11, 13}, {11, 19}});
    dropShadow(c, a, 1.5f, 1.5f, 1.5f, rgba(0, 0, 0, 0.5f));
    c.fill(offset(a, 1.0f), hex(0x061018));
    c.fill(a, linear(0, 0, 0, 30, hex(0xfff2b0), hex(0xf0a030)));
    return c;
}

}  // namespace

// The column of arrows beside a list: up part rows 0..22, middle 23..55, down 56..79
// (pointer splits at 23 and 56 pixels from the top). `pressed`: 0 none, 1 up, 3 down.
Canvas listArrows(int pressed) {
    Canvas c(26, 80);
    drawButton(c, 1, 1, 24, 21, 5, pressed == 1 ? ButtonLook::Pressed : ButtonLook::Normal);
    drawButton(c, 1, 58, 24, 21, 5, pressed == 3 ? ButtonLook::Pressed : ButtonLook::Normal);
    c.fill(roundRect(9, 26, 8, 28, 4), colours::well);
    innerShadow(c, roundRect(9, 26, 8, 28, 4), 2, 0.6f);
    c.fill(roundRect(10.5f, 33, 5, 14, 2.5f), colours::teal, 0.7f);
    Rgba arrow = hex(0xeaffff);
    c.fill(arrowShape(13, pressed == 1 ? 12.5f : 11.5f, 11, 0), pressed == 1 ? colours::teal : arrow);
    c.fill(arrowShape(13, pressed == 3 ? 69.5f : 68.5f, 11, 2), pressed == 3 ? colours::teal : arrow);
    return c;
}

// "add": 56 x 20 at (rx + 216, 240), the whole picture being the button.
Canvas addButton(const Fonts& fonts, bool pressed) {
    Canvas c(56, 20);
    drawButton(c, 0.5f, 0.5f, 55, 19, 5, pressed ? ButtonLook::Pressed : ButtonLook::Normal);
    float dy = pressed ? 1.0f : 0.0f;
    c.fill(rect(8, 9 + dy, 9, 2), colours::ink);
    c.fill(rect(11.5f, 5.5f + dy, 2, 9), colours::ink);
    drawText(c, fonts.bold, 21, 15 + dy, "Add", 13, colours::ink);
    return c;
}

// "ex": edit (x 0..20) and delete (x 27..47), a 6-pixel gap between. `pressed`: 0, 1 edit, 2 delete.
Canvas editDeleteButtons(int pressed) {
    Canvas c(48, 18);
    drawButton(c, 0.5f, 0.5f, 20.5f, 17, 4, pressed == 1 ? ButtonLook::Pressed : ButtonLook::Normal);
    drawButton(c, 27, 0.5f, 20.5f, 17, 4, pressed == 2 ? ButtonLook::Pressed : ButtonLook::Normal);
    float d1 = pressed == 1 ? 1.0f : 0.0f;
    float d2 = pressed == 2 ? 1.0f : 0.0f;
    // A pencil.
    Shape pencil = rotate(rect(5.5f, 7.5f + d1, 10, 3.5f), 10.5f, 9.25f + d1, -40);
    c.fill(pencil, hex(0xffd860));
    c.fill(circle(5.5f, 13.5f + d1, 1.4f), colours::ink);
    // A cross.
    c.fill(line(33, 5 + d2, 41.5f, 13 + d2, 2.4f), hex(0xff8a7a));
    c.fill(line(41.5f, 5 + d2, 33, 13 + d2, 2.4f), hex(0xff8a7a));
    return c;
}

// "back" (60 x 28 at (249, 415)) and "ok" (71 x 28 at (320, 415), its body from x 11 so that it
// starts where the pointer area does, at screen x 331).
Canvas bottomButton(const Fonts& fonts, bool ok, bool chosen) {
    Canvas c(ok ? 71 : 61, 28);
    float x = ok ? 11.0f : 1.0f;
    ButtonLook look = chosen ? ButtonLook::Chosen : ButtonLook::Normal;
    drawButton(c, x, 4, 59, 23, 8, look);
    Rgba ink = chosen ? hex(0x2a1204) : colours::ink;
    if (ok) {
        c.fill(arrowShape(x + 47, 15.5f, 9, 1), ink);
        drawText(c, fonts.bold, x + 9, 21, "Play", 14, ink);
    } else {
        c.fill(arrowShape(x + 10, 15.5f, 9, 3), ink);
        drawText(c, fonts.bold, x + 18, 21, "Back", 14, ink);
    }
    return c;
}

void makeMenuPackage(PackageFolder& out, const Fonts& fonts, const PackageArt& tiles, const PackageArt& characters) {
    out.add("background", skyBackdrop(640, 480, 0xB4C6), false);
    out.add("m2", titleDepth(fonts), true);
    out.add("sm", titleFace(fonts), true);
    out.add("bomba", bombEmblem(), true);
    out.add("eyn", rosterPanel(fonts), true);
    out.add("add", addButton(fonts, false), true);
    out.add("adda", addButton(fonts, true), true);
    out.add("butoane", listArrows(0), true);
    out.add("butoane1", listArrows(1), true);
    out.add("butoane2", listArrows(3), true);
    out.add("cal", levelPanel(fonts), true);
    out.add("ex", editDeleteButtons(0), true);
    out.add("ex1", editDeleteButtons(1), true);
    out.add("ex2", editDeleteButtons(2), true);
    out.add("back", bottomButton(fonts, false, false), true);
    out.add("backs", bottomButton(fonts, false, true), true);
    out.add("ok", bottomButton(fonts, true, false), true);
    out.add("oks", bottomButton(fonts, true, true), true);
    out.add("cursor", caret(), false);
    out.add("mouse", pointer(), true);
    out.add("vantrel", studioSplash(fonts), false);
    out.add("ballmeniu", heroCard(fonts, 92, characters.pattern("ball", 0), "Eddie", hex(0xffb040)), true);
    out.add("qomeniu", heroCard(fonts, 140, characters.pattern("eddie", 0), "Murphy", colours::teal), true);
    out.add("selectyourcharacter", selectTitle(fonts), true);
    out.add("informatii", infoBackdrop(fonts), false);
    out.add("informatii2", creditsFrame(fonts), true);
    out.add("updown", pageArrows(fonts), true);
    out.add("credits", creditsScroll(fonts), true);
    const char* pages[] = {"c", "c1", "c2", "c3", "c4", "c5", "c6"};
    for (int i = 0; i < 7; ++i) out.add(pages[i], infoPage(i + 1, fonts, tiles, characters), true);
    for (int i = 1; i <= 7; ++i) out.add("p" + std::to_string(i), pageNumber(fonts, i), true);
    out.add("sg", titleOption(fonts, "Start game", 0), true);
    out.add("in", titleOption(fonts, "Information", 1), true);
    out.add("cr", titleOption(fonts, "Credits", 2), true);
    out.add("exit", titleOption(fonts, "Exit", 3), true);
}

void makeEditorPackage(PackageFolder& out, const Fonts& fonts) {
    out.add("fondp", palettePanel(fonts), false);
    out.add("mousex", previewFrame(), true);
    out.add("mouseup", scrollPointer(0), true);
    out.add("mousedown", scrollPointer(2), true);
    out.add("mouseleft", scrollPointer(3), true);
    out.add("mouse", pointer(), true);
}

}  // namespace qm::menu
