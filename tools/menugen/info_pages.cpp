// Draws the seven information pages (the goal, the keys, every kind of tile, the menus), their
// backdrop, and the credits with the frame they scroll in.
#include "menugen/info_pages.h"

#include "menugen/menu_pictures.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace qm::menu {

using namespace art;

namespace {

// Content stays clear of the page arrows, with a margin (x < 140 below y 388), and of the page
// number (x > 496 below y 428).
constexpr float kLeft = 40.0f;
// Content runs from kLeft to kRight: titles rule the full 560-pixel width, and paragraphs wrap at
// kRight.
constexpr float kRight = 600.0f;

// Fits a picture into a size x size square, keeping its proportions.
Canvas fitted(const Canvas& picture, int size) {
    // An empty picture gives an empty canvas. One already size x size is returned as it is,
    // without resampling.
    if (picture.width() == 0 || picture.height() == 0) return {};
    if (picture.width() == size && picture.height() == size) return picture;
    // The smaller ratio makes the longer side fit, and each side is kept at least one pixel. For
    // example, 80 x 40 into 40 gives scale 0.5: a 40 x 20 picture placed at (0, 10), centred in
    // the square.
    float scale = std::min(float(size) / float(picture.width()), float(size) / float(picture.height()));
    int w = std::max(1, int(std::lround(float(picture.width()) * scale)));
    int h = std::max(1, int(std::lround(float(picture.height()) * scale)));
    Canvas out(size, size);
    out.over(picture.resized(w, h), (size - w) / 2, (size - h) / 2);
    return out;
}

// A tile as the player sees it, in a small frame; 44 x 44 with its top-left at (x, y).
void tileIcon(Canvas& c, float x, float y, const Canvas& tile) {
    // The tile is fitted to 40 and drawn 2 pixels in from the frame's corner, leaving an even
    // 2-pixel border; int() drops fractional positions.
    Shape frame = roundRect(x, y, 44, 44, 4);
    dropShadow(c, frame, 1.5f, 2, 2.5f, rgba(0, 0, 0, 0.5f));
    c.fill(frame, hex(0x05081a));
    c.over(fitted(tile, 40), int(x) + 2, int(y) + 2);
    c.fill(outline(offset(frame, -0.5f), 1.2f), colours::teal, 0.75f);
}

// A keyboard key with its label; returns its width.
// The labels "LEFT", "UP", "DOWN" and "RIGHT" draw the cursor keys' arrows.
float keycap(Canvas& c, const Fonts& fonts, float x, float y, std::string_view label, float minWidth = 26) {
    // The index 0 to 3, for up, right, down and left, is the direction passed to arrowShape. Any
    // other label gives -1 and is drawn as text.
    int arrow = label == "UP" ? 0 : label == "RIGHT" ? 1 : label == "DOWN" ? 2 : label == "LEFT" ? 3 : -1;
    // Labels longer than two characters use size 12, shorter ones 14.
    float size = label.size() > 2 ? 12.0f : 14.0f;
    // Arrow keys keep minWidth. A text key is its label's width plus 14 of padding, never below
    // minWidth, so a 40-wide label gives a 54-wide key.
    float w = arrow >= 0 ? minWidth : std::max(minWidth, fonts.bold.width(label, size) + 14);
    Shape cap = roundRect(x, y, w, 24, 5);
    dropShadow(c, cap, 0, 2.5f, 1.5f, rgba(0, 0, 0, 0.6f));
    // The cap is a 24-high body with a lighter 18-high face inset near its top, finished with a
    // thin dark outline.
    c.fill(cap, linear(0, y, 0, y + 24, hex(0xf4f7ff), hex(0xaab4cc)));
    c.fill(roundRect(x + 2.5f, y + 1.5f, w - 5, 18, 4), linear(0, y, 0, y + 19, hex(0xffffff), hex(0xdde3f0)));
    c.fill(outline(offset(cap, -0.5f), 1.0f), hex(0x4a5470), 0.8f);
    if (arrow >= 0) {
        c.fill(arrowShape(x + w / 2, y + 11, 10, arrow), hex(0x1a2238));
        return w;
    }
    // The label is centred across the key on a baseline 16 below its top.
    float tx = x + (w - fonts.bold.width(label, size)) / 2;
    fonts.bold.draw(c, tx, y + 16, label, size, solid(hex(0x1a2238)));
    return w;
}

// Draws keys separated by small gaps and returns the x after the last one.
float keys(Canvas& c, const Fonts& fonts, float x, float y, const std::vector<std::string>& labels) {
    for (const std::string& label : labels) {
        // "+" and "/" are separators, not keys: "+" draws a gold plus and advances 14, and "/"
        // draws the word "or" and advances 20. Every real key advances its width plus a 4-pixel
        // gap.
        if (label == "+") {
            drawText(c, fonts.bold, x + 2, y + 17, "+", 15, colours::gold);
            x += 14;
        } else if (label == "/") {
            drawText(c, fonts.regular, x + 3, y + 17, "or", 12, colours::inkDim);
            x += 20;
        } else {
            x += keycap(c, fonts, x, y, label) + 4;
        }
    }
    return x;
}

void pageTitle(Canvas& c, const Fonts& fonts, std::string_view title) {
    // The title sits on baseline 50, with a 1.5-pixel rule at y 60 fading from teal to transparent
    // across the content width.
    drawText(c, fonts.bold, kLeft, 50, title, 26, colours::gold);
    c.fill(rect(kLeft, 60, kRight - kLeft, 1.5f),
           linear(kLeft, 0, kRight, 0, {{0.0f, colours::teal}, {1.0f, rgba(0.2f, 0.8f, 0.8f, 0)}}));
}

// One explained item: icons on the left, a heading and a wrapped description beside them.
// Returns the y where the next item may start.
float item(Canvas& c, const Fonts& fonts, float y, const std::vector<Canvas>& icons, std::string_view heading,
           std::string_view text, float textX = 236) {
    // Icons sit 48 apart (44 plus a gap), so textX must leave room for them: four icons end at x
    // 228, just left of the default 236.
    float x = kLeft;
    for (const Canvas& icon : icons) {
        tileIcon(c, x, y, icon);
        x += 48;
    }
    drawText(c, fonts.bold, textX, y + 14, heading, 15, colours::teal);
    float end = drawParagraph(c, fonts.regular, textX, y + 32, kRight - textX, text, 13.5f, colours::ink, 1.22f);
    // Each item is at least 52 high, taller than an icon. Otherwise it ends 6 above its
    // paragraph's end, and callers add their own gap before the next item.
    return std::max(y + 52, end - 6);
}

// Lets pages write tile(code) or tile(code, pattern). It keeps a reference, so the package must
// outlive it, as infoPage's argument does.
struct Tiles {
    const PackageArt& art;
    Canvas operator()(int code, int pattern = 0) const { return art.pattern(code, pattern); }
};

Canvas pageGoal(const Fonts& fonts, const Tiles& tile, const PackageArt& heroes) {
    Canvas c(640, 480);
    pageTitle(c, fonts, "Welcome to Quillmoor");
    // Each item starts where the previous one returned plus a small gap, so the page grows
    // downward with the length of its texts.
    float y = drawParagraph(c, fonts.regular, kLeft, 88, kRight - kLeft,
                            "Guide your hero through a maze of circuits, balls and machines. In every level you "
                            "must collect enough infotrons and then reach the exit.",
                            15, colours::ink, 1.25f) + 4;
    y = item(c, fonts, y, {tile(12)}, "Infotrons",
             "Walk into an infotron to collect it. The status bar at the bottom of the screen shows how many "
             "you hold and how many the level asks for.", 100);
    y = item(c, fonts, y + 6, {tile(63)}, "The exit",
             "With enough infotrons, stand in the cell right below the exit and the level is won. The next "
             "level then opens for you in the main menu.", 100);
    y = item(c, fonts, y + 6, {tile(13)}, "Lives",
             "You have three lives in each level. Blasts and enemies cost a life; an extra life gives one back. "
             "Esc gives the level up; Backspace starts it again at once.", 100);
    item(c, fonts, y + 6, {heroes.pattern("ball", 0), heroes.pattern("eddie", 0)}, "Eddie and Murphy",
         "Pick your hero before your first level: click it, or Left or Right, then Enter. Press C during "
         "play to change.", 150);
    return c;
}

Canvas pageMoving(const Fonts& fonts, const Tiles& tile) {
    Canvas c(640, 480);
    pageTitle(c, fonts, "Moving, eating and bombs");
    float y = 84;
    drawText(c, fonts.bold, kLeft, y + 17, "Move", 15, colours::teal);
    // The three key groups chain: each keys call returns the x where the next group starts, and
    // the leading "/" draws "or" between them.
    float x = keys(c, fonts, kLeft + 90, y, {"LEFT", "UP", "DOWN", "RIGHT"});
    x = keys(c, fonts, x + 4, y, {"/", "H", "J", "K", "L"});
    x = keys(c, fonts, x + 4, y, {"/", "4", "8", "2", "6"});
    drawText(c, fonts.regular, x + 4, y + 17, "numeric pad", 12, colours::inkDim);
    drawParagraph(c, fonts.regular, kLeft + 90, y + 44, kRight - kLeft - 90,
                  "Arrow keys, H J K L (left, down, up, right) or the numeric pad move one cell at a time. Hold "
                  "a key to keep walking. A joystick works too.",
                  13.5f, colours::ink);
    // From here the rows sit at fixed heights or fixed steps. The Take and Lay rows draw keys and
    // text directly instead of going through item, because they show keys rather than icons.
    y = 160;
    y = item(c, fonts, y, {tile(16), tile(17), tile(18)}, "Circuits",
             "Walk into a circuit to eat your way through it. Once eaten, a cell stays empty and lets "
             "loose objects fall.", 200);
    y += 8;
    drawText(c, fonts.bold, kLeft, y + 17, "Take", 15, colours::teal);
    keys(c, fonts, kLeft + 60, y, {"Space", "+", "RIGHT"});
    drawParagraph(c, fonts.regular, 200, y + 14, kRight - 200,
                  "Hold Space and press a direction to eat a circuit or take an infotron or a bomb next to you "
                  "without moving.",
                  13.5f, colours::ink);
    y += 60;
    y = item(c, fonts, y, {tile(19)}, "Bombs",
             "Walk over a bomb to carry it. The status bar counts the bombs you carry.", 200);
    y += 6;
    drawText(c, fonts.bold, kLeft, y + 17, "Lay", 15, colours::teal);
    keys(c, fonts, kLeft + 60, y, {"Ctrl"});
    drawParagraph(c, fonts.regular, 200, y + 14, kRight - 200,
                  "Press Ctrl without a direction to lay a bomb where you stand. It goes off one second later "
                  "with a blast of 3 x 3 cells: get away!",
                  13.5f, colours::ink);
    return c;
}

Canvas pageObjects(const Fonts& fonts, const Tiles& tile) {
    Canvas c(640, 480);
    pageTitle(c, fonts, "Falling and pushing");
    float y = 74;
    y = item(c, fonts, y, {tile(20)}, "Balls",
             "Balls fall into empty cells and roll off other balls and infotrons. Push one left or right when "
             "the cell beyond it is empty. Never stand below a falling ball!", 100);
    y = item(c, fonts, y + 6, {tile(12)}, "Infotrons fall too",
             "Infotrons fall and roll just like balls, so watch out when you dig beneath them.", 100);
    y = item(c, fonts, y + 6, {tile(21)}, "Charges",
             "Charges never fall. Push them in any of the four directions. A blast that reaches a charge sets "
             "it off.", 100);
    y = item(c, fonts, y + 6, {tile(22)}, "Falling charges",
             "They fall like balls and explode wherever they land on something. Push them left or right.", 100);
    item(c, fonts, y + 6, {tile(13)}, "Extra life",
         "Walk into it to gain one more life for this level.", 100);
    return c;
}

Canvas pageDanger(const Fonts& fonts, const Tiles& tile, const PackageArt& heroes) {
    Canvas c(640, 480);
    pageTitle(c, fonts, "Enemies and explosions");
    float y = 74;
    y = item(c, fonts, y, {tile(38)}, "Crawler",
             "Crawls along the walls, turning slowly on the spot before it sets off. If it reaches you, it "
             "blows up.", 150);
    y = item(c, fonts, y + 4, {tile(39)}, "Spark",
             "Follows the walls and turns at once. Drop a ball on it and it bursts into infotrons.", 150);
    // The explosion icon is pattern 3 of the characters package's "explozie" picture, whose
    // presence menugen's main checks before drawing.
    Canvas blast = heroes.pattern("explozie", 3);
    y = item(c, fonts, y + 4, {blast}, "Explosions",
             "A blast covers 3 x 3 cells and costs a life if you are inside. It clears circuits and "
             "infotrons and sets off bombs and charges nearby in a chain. Balls and walls resist.", 150);
    y = item(c, fonts, y + 4, {tile(53)}, "Console",
             "Walk against a console to set off every charge within ten cells of you.", 150);
    item(c, fonts, y + 4, {tile(54), tile(55)}, "One-shot console",
         "Works once, and only when you move down against it; then it is spent.", 150);
    return c;
}

Canvas pageSpecial(const Fonts& fonts, const Tiles& tile) {
    Canvas c(640, 480);
    pageTitle(c, fonts, "Ports, bounce tiles, traps and blowers");
    float y = 78;
    // Four icons with the default textX of 236, the widest row item allows.
    y = item(c, fonts, y, {tile(49), tile(50), tile(51), tile(52)}, "Ports",
             "Step through a port in the direction it shows and come out on the far side in one move. A ball "
             "or a charge on the far side blocks it.");
    y = item(c, fonts, y + 8, {tile(23), tile(24), tile(25), tile(26)}, "Bounce tiles",
             "You can step onto one only from its open side. Standing on it hurts, and it throws you two "
             "cells back.");
    // Patterns 0 and 4 of the same tile are shown side by side.
    y = item(c, fonts, y + 8, {tile(65, 0), tile(65, 4)}, "Timed trap",
             "It keeps opening and closing. Stand on it at the wrong moment and it explodes. From the side you "
             "may enter only while it is open.");
    // A blower's top cell: the whole three-cell unit shrunk to an icon would hide its arrows.
    item(c, fonts, y + 8, {tile(66).crop(0, 0, 40, 40), tile(67).crop(0, 0, 40, 40)}, "Blowers",
         "A left blower pushes you to the left when you stand up to three cells to its left; a right "
         "blower pushes you right from up to four cells to its right. They also reach two rows below.");
    return c;
}

Canvas pageMenus(const Fonts& fonts) {
    Canvas c(640, 480);
    pageTitle(c, fonts, "Players and levels");
    const float textX = 190;
    // entry draws a heading and a paragraph at textX and returns the paragraph's end, which
    // callers pad before the next entry. The pictures and keycaps on the left are placed by hand
    // relative to the same y.
    auto entry = [&](float y, std::string_view heading, std::string_view text) {
        drawText(c, fonts.bold, textX, y + 14, heading, 15, colours::teal);
        return drawParagraph(c, fonts.regular, textX, y + 32, kRight - textX, text, 13.5f, colours::ink, 1.22f);
    };
    float y = 76;
    c.over(addButton(fonts, false), int(kLeft), int(y) + 8);
    keycap(c, fonts, kLeft + 62, y + 6, "A");
    y = entry(y, "Your name",
              "In the main menu click the name box, or press A, type your name and click Add or press Enter. "
              "Up to 100 players keep their own progress.") + 4;
    c.over(listArrows(0), int(kLeft), int(y) - 4);
    c.over(editDeleteButtons(0), int(kLeft) + 36, int(y) + 26);
    keycap(c, fonts, kLeft + 36, y - 2, ";");
    keycap(c, fonts, kLeft + 66, y - 2, ".");
    y = entry(y, "Choosing a player",
              "Use the arrows beside the names, or the ; and . keys, or Left and Right. The pencil (or E) "
              "renames the player shown in green, the cross deletes it (Delete asks first).") + 10;
    c.over(listArrows(0), int(kLeft), int(y) - 4);
    keycap(c, fonts, kLeft + 36, y, "UP");
    keycap(c, fonts, kLeft + 66, y, "DOWN");
    y = entry(y, "Choosing a level",
              "Use the arrows beside the levels, or the Up and Down keys. Levels in red are still locked: win "
              "the level before them first. Your best time for the level shows below the list.") + 8;
    c.over(bottomButton(fonts, false, false), int(kLeft) - 1, int(y) + 2);
    c.over(bottomButton(fonts, true, false), int(kLeft) + 54, int(y) + 2);
    entry(y, "Play or go back",
          "Click Play or press Enter. Before your first level you choose your hero. Back or Esc returns to "
          "the title menu. Sounds (S), tips (T) and your hero are remembered.");
    return c;
}

Canvas pageKeys(const Fonts& fonts) {
    Canvas c(640, 480);
    pageTitle(c, fonts, "Keys at a glance");
    struct Key {
        std::vector<std::string> caps;
        const char* what;
    };
    const Key left[] = {
        {{"LEFT", "RIGHT", "UP", "DOWN"}, "move"},
        {{"H", "J", "K", "L"}, "move"},
        {{"Space", "+", "RIGHT"}, "eat or take, stay put"},
        {{"Ctrl"}, "lay a bomb"},
        {{"Esc"}, "give up the level"},
        {{"Backspace"}, "restart the level"},
        {{"P"}, "pause"},
        {{"F1"}, "this help"},
    };
    const Key right[] = {
        {{"S"}, "sounds on / off"},
        {{"T"}, "tips on / off"},
        {{"R"}, "frame rate"},
        {{"C"}, "change hero"},
        {{"+", "-"}, "game speed"},
        {{"Alt", "+", "Enter"}, "full screen"},
        {{"PgUp", "PgDn"}, "turn these pages"},
    };
    // Rows are drawn 36 apart from y 78, with each description at x + capsWidth. The left column's
    // 8 rows reach y 330, above the closing paragraph at 382.
    auto column = [&](const Key* list, int count, float x, float capsWidth) {
        float y = 78;
        for (int i = 0; i < count; ++i) {
            std::vector<std::string> caps = list[i].caps;
            // keys treats "+" as a separator, so the "+" and "-" pair is drawn here as two
            // separate keycaps.
            if (caps.size() == 2 && caps[0] == "+" && caps[1] == "-") {
                float k = x + keycap(c, fonts, x, y, "+") + 4;
                keycap(c, fonts, k, y, "-");
            } else {
                keys(c, fonts, x, y, caps);
            }
            drawText(c, fonts.regular, x + capsWidth, y + 17, list[i].what, 14, colours::ink);
            y += 36;
        }
    };
    // The counts 8 and 7 match the arrays' sizes, since column reads exactly that many rows.
    column(left, 8, kLeft, 130);
    column(right, 7, 330, 120);
    drawParagraph(c, fonts.regular, 150, 382, 330,
                  "The numeric pad moves too. Esc leaves these pages; opened with F1 during play, it takes you "
                  "back to your level.",
                  13, colours::inkDim, 1.2f);
    return c;
}

}  // namespace

Canvas infoBackdrop(const Fonts& fonts) {
    // fonts is not used; the cast to void keeps the parameter without a warning.
    Canvas c = skyBackdrop(640, 480, 0x1F0);
    drawPanel(c, 14, 10, 612, 460, 18);
    (void)fonts;
    return c;
}

Canvas infoPage(int page, const Fonts& fonts, const PackageArt& tiles, const PackageArt& characters) {
    Tiles tile{tiles};
    // Pages 1 to 6 have their own case; every other number, 7 and anything out of range included,
    // draws the keys page.
    switch (page) {
    case 1: return pageGoal(fonts, tile, characters);
    case 2: return pageMoving(fonts, tile);
    case 3: return pageObjects(fonts, tile);
    case 4: return pageDanger(fonts, tile, characters);
    case 5: return pageSpecial(fonts, tile);
    case 6: return pageMenus(fonts);
    default: return pageKeys(fonts);
    }
}

Canvas creditsScroll(const Fonts& fonts) {
    Canvas c(kCreditsWidth, kCreditsHeight);
    // cx is the centre every line is aligned on. y is the baseline, which the lambdas move on by
    // 26 after a heading and 23 after a line.
    const float cx = 191;
    float y = 90;
    auto heading = [&](std::string_view text) {
        drawTextCentred(c, fonts.bold, cx, y, text, 17, colours::teal);
        y += 26;
    };
    auto line = [&](std::string_view text) {
        drawTextCentred(c, fonts.regular, cx, y, text, 16, colours::ink);
        y += 23;
    };
    auto gap = [&](float h) { y += h; };

    float size = 46;
    float w = fonts.bold.width("Quillmoor", size);
    Paint gold = linear(0, y - 36, 0, y + 4, hex(0xfff0b0), hex(0xe08020));
    // The title's dark outline is the word drawn 16 times, each 2 pixels off along directions
    // spaced 22.5 degrees apart. The gold copy on top, with its gradient spanning y-36 to y+4
    // around the baseline, leaves only that ring showing.
    for (int i = 0; i < 16; ++i) {
        float a = 6.2831853f * float(i) / 16.0f;
        fonts.bold.draw(c, cx - w / 2 + 2 * std::cos(a), y + 2 * std::sin(a), "Quillmoor", size, solid(hex(0x1a0c05)));
    }
    fonts.bold.draw(c, cx - w / 2, y, "Quillmoor", size, gold);
    y += 34;
    line("an action-puzzle game on a grid of tiles");
    line("and its level editor");
    gap(50);
    heading("Game and level editor");
    line("The Quillmoor project");
    gap(30);
    heading("Programming");
    line("Written in C++20");
    // The window is 360 pixels wide: longer lines are split.
    line("Game window, input and sound:");
    line("SDL2 and SDL2_mixer");
    line("Level editor: Qt 6");
    line("Text: FreeType");
    line("Data packages: libzip");
    line("Pictures: stb and libpng");
    line("Tests: GoogleTest, Google Benchmark");
    line("Build: CMake");
    gap(30);
    heading("Pictures");
    line("Every picture is drawn by");
    line("the project's own art tools");
    gap(30);
    heading("Sounds");
    line("Every sound is synthesised by");
    line("the project's own sound tool");
    gap(30);
    heading("Levels");
    line("Made with the Quillmoor level editor");
    gap(30);
    heading("Font");
    line("Liberation Sans");
    gap(30);
    heading("Splash screen and jingle");
    line("Vantrel Works");
    gap(30);
    heading("Heroes");
    line("Eddie and Murphy");
    gap(60);
    // The end comes to rest in the middle of the window (rows 1200..1680 fill the screen).
    y = std::max(y, 1440.0f);
    // The closing line sits at y 1440 unless the credits above run longer, in which case it
    // follows them; the Esc reminder goes 40 below it.
    drawTextCentred(c, fonts.bold, cx, y, "Thank you for playing!", 24, colours::gold);
    y += 40;
    drawTextCentred(c, fonts.regular, cx, y, "Press Esc to return", 15, colours::inkDim);
    return c;
}

Canvas creditsFrame(const Fonts& fonts) {
    Canvas c = infoBackdrop(fonts);
    // The window the credits scroll through: x 262..622, y 40..440, with soft top and bottom
    // edges so the lines fade in and out.
    const float wx = 262, wy = 40, ww = 360, wh = 400;
    // The well is 4 pixels larger than the window on every side, so it rings it.
    drawWell(c, wx - 4, wy - 4, ww + 8, wh + 8, 12);
    Shape window = roundRect(wx, wy, ww, wh, 9);
    // Pixels where the window's value is 0.5 or more are left untouched. Inside, the frame's alpha
    // is cut by the pixel's coverage, less so near the top and bottom. keep falls from 1 at an
    // edge to 0 at 34 pixels in. So on an edge row the frame keeps 90% of its alpha, while 34 or
    // more pixels in it keeps none.
    c.map([&](int x, int y, Rgba p) {
        float d = window(float(x) + 0.5f, float(y) + 0.5f);
        if (d >= 0.5f) return p;
        float inside = clamp01(0.5f - d);
        float fromTop = float(y) - wy;
        float fromBottom = wy + wh - float(y);
        float edge = std::min(fromTop, fromBottom);
        float keep = 1.0f - smoothstep(0.0f, 34.0f, edge);
        return withAlpha(p, p.a * (1.0f - inside * (1.0f - keep * 0.9f)));
    });
    // The teal ring is drawn just outside the window, over the faded border.
    c.fill(outline(offset(window, 1.5f), 1.5f), colours::teal, 0.8f);
    // The left side: title and a reminder.
    drawText(c, fonts.bold, 42, 92, "Credits", 32, colours::gold);
    c.fill(rect(42, 104, 190, 1.5f), linear(42, 0, 232, 0, colours::teal, rgba(0.2f, 0.8f, 0.8f, 0)));
    drawParagraph(c, fonts.regular, 42, 136, 190, "The people and the tools behind Quillmoor.", 14, colours::inkDim);
    // A small emblem: an infotron-like gem.
    float cx = 137, cy = 290;
    Shape gem = star(cx, cy, 4, 46, 22, 45);
    glow(c, gem, 14, colours::teal, 0.7f);
    c.fill(gem, radial(cx - 10, cy - 12, 55, hex(0xc0fff8), hex(0x108080)));
    bevel(c, gem, 4, 0.5f, 0.4f);
    // An Esc keycap with the word "back" beside it, at the bottom left.
    keycap(c, fonts, 42, 420, "Esc");
    drawText(c, fonts.regular, 90, 437, "back", 14, colours::inkDim);
    return c;
}

}  // namespace qm::menu
