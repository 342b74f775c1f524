// Draws the play screen and the editor's canvas at rest, with the pictures where those screens
// put them, so the art can be checked against the layout by eye.
#include "mockup/mockup_scenes.h"

#include <algorithm>

#include "levelsfile/tile_catalogue.h"
#include "platform/picture_list.h"

namespace qm::mockup {

namespace {

constexpr Color kMaroon = rgb(128, 0, 0);

// Draws pictures of one list by name or index, noting the ones it lacks.
class Painter {
public:
    // Holds references only: the surface, the list and the missing list must outlive the painter.
    Painter(Surface& surface, const PictureList& list, std::vector<std::string>& missing)
        : surface_(surface), list_(list), missing_(missing) {}

    // A name absent from the list is added to missing once and nothing is drawn.
    void draw(const std::string& name, int x, int y, int pattern = 0) {
        const PictureItem* item = list_.find(name);
        if (item == nullptr) {
            note(name);
            return;
        }
        surface_.draw(*item, pattern, x, y);
    }
    // An absent index is recorded as "#" plus the number, for example "#38", so it cannot clash
    // with a picture's name.
    void draw(int index, int x, int y, int pattern = 0) {
        const PictureItem* item = list_.at(index);
        if (item == nullptr) {
            note("#" + std::to_string(index));
            return;
        }
        surface_.draw(*item, pattern, x, y);
    }
    // A level's cell: code 0 stands for the backdrop, never for a cell's picture, and draws nothing.
    void drawCell(int code, int x, int y, int pattern) {
        if (code != tile::kBackdrop) draw(code, x, y, pattern);
    }
    const PictureItem* at(int index) const { return list_.at(index); }
    // The first item whose name starts with `prefix`.
    const PictureItem* firstStartingWith(std::string_view prefix) const {
        // rfind with position 0 matches only at the start, so this is a prefix test in list order.
        for (const PictureItem& item : list_.items)
            if (item.name.rfind(prefix, 0) == 0) return &item;
        return nullptr;
    }

private:
    void note(const std::string& name) {
        if (std::find(missing_.begin(), missing_.end(), name) == missing_.end()) missing_.push_back(name);
    }
    Surface& surface_;
    const PictureList& list_;
    std::vector<std::string>& missing_;
};

// Every scene is 480 high. The editor passes 784 to leave a panel to the right of its 640-wide
// view.
Surface screen(MockupData& data, int width = 640) {
    Surface s(width, 480);
    s.setFontEngine(&data.fonts);
    return s;
}

// The level as the game's world grid holds it: the level's cells inside a border ring.
int ringTile(const LevelRecord& level, int row, int column) {
    // Row 0 gives corners 1 and 2 with 3 between, row h+1 gives corners 5 and 6 with 3 between,
    // and the side columns give 4. For a 12 by 7 level, (0,13) gives 2, (3,13) gives 4 and (3,5)
    // gives level cell (2,4).
    const int w = level.width, h = level.height;
    if (row == 0) return column == 0 ? 1 : column == w + 1 ? 2 : 3;
    if (row == h + 1) return column == 0 ? 5 : column == w + 1 ? 6 : 3;
    if (column == 0 || column == w + 1) return 4;
    return level.cellAt(row - 1, column - 1).tile;
}

void drawDigits(Painter& status, int value, int x, int y) {
    // Always two digits, tens then units, drawn from pictures 29 to 38. Hundreds are dropped, so
    // 127 shows as 27.
    for (int d : {value / 10 % 10, value % 10}) {
        status.draw(29 + d, x, y);
        const PictureItem* item = status.at(29 + d);
        // Advances by the digit's draw width, or by 16 when that picture is absent.
        x += item != nullptr ? item->drawWidth() : 16;
    }
}

Surface playScreen(MockupData& data, std::vector<std::string>& missing) {
    Surface s = screen(data);
    Painter tiles(s, data.tiles.pictures, missing);
    Painter chars(s, data.characters.pictures, missing);
    const LevelRecord& level = data.level;
    const int w = level.width, h = level.height;
    const int px = level.startX, py = level.startY;
    tiles.draw(0, 0, 0);
    // A short level is centred, and backdrop strips go just outside its ring. For h = 7 the ring
    // spans y 60 to 420, and the strips are drawn at y = -100 and y = 420.
    if (h < 10)
        for (int x = 0; x < 640; x += 160) {
            chars.draw("fondlm", x, 40 - 20 * h);
            chars.draw("fondlm", x, 20 * h + 280);
        }
    if (w < 14)
        for (int y = 0; y < 480; y += 160) {
            chars.draw("fondlm", 120 - 20 * w, y);
            chars.draw("fondlm", 20 * w + 360, y);
        }
    // A level at most 14 wide is centred: for w = 12, camX = 40, so the ring spans 40 to 600. A
    // wider level follows the player and is clamped at both edges. For w = 20, px = 400 gives
    // -120, and px = 700 gives 560 - 800 = -240.
    int camX = w <= 14 ? 280 - 20 * w : px <= 280 ? 0 : px < 40 * w - 280 ? 280 - px : 560 - 40 * w;
    int camY = h <= 10 ? 200 - 20 * h : py <= 200 ? 0 : py < 40 * h - 160 ? 200 - py : 360 - 40 * h;
    // Draws the cells of one layer. With ring set, the border cells are included and count as
    // layer 100.
    auto pass = [&](int layer, bool ring) {
        for (int r = ring ? 0 : 1; r <= (ring ? h + 1 : h); ++r)
            for (int c = ring ? 0 : 1; c <= (ring ? w + 1 : w); ++c) {
                bool inside = r >= 1 && r <= h && c >= 1 && c <= w;
                int cellLayer = inside ? level.cellAt(r - 1, c - 1).layer : 100;
                if (cellLayer != layer) continue;
                int tile = ringTile(level, r, c);
                int pattern = inside ? level.cellAt(r - 1, c - 1).pattern : 0;
                const PictureItem* item = tiles.at(tile);
                int dx = item != nullptr ? item->skipWidth : 0;
                int dy = item != nullptr ? item->skipHeight : 0;
                // Items 168 wide or 168 high get a fixed 6 or 13 pixel offset, replacing their
                // skip offset on that axis.
                if (item != nullptr && item->width == 168) dy = 6;
                if (item != nullptr && item->height == 168) dx = 13;
                // Cells with codes 38 or 39 show tile 15 in the grid; their own pictures are drawn
                // by the loop after the grid passes.
                if (tile == 38 || tile == 39) tile = 15;  // enemies are drawn from their list below
                tiles.drawCell(tile, camX + 40 * c - dx, camY + 40 * r - dy, pattern);
            }
    };
    // Layer 100 with the ring is drawn first, then layer 101, then enemies and the player, and
    // layer 102 last so it covers them.
    pass(100, true);
    pass(101, false);
    // Enemies at their start cells.
    for (int r = 1; r <= h; ++r)
        for (int c = 1; c <= w; ++c) {
            int tile = level.cellAt(r - 1, c - 1).tile;
            // Enemies are drawn at their cell's corner, with no skip offsets.
            if (tile == 38 || tile == 39) tiles.draw(tile, camX + 40 * c, camY + 40 * r);
        }
    // The player: the hero's first standing picture, centred on the start position.
    if (const PictureItem* hero = chars.firstStartingWith("ball"))
        s.draw(*hero, 0, camX + px - hero->patternWidth / 2, camY + py - hero->patternHeight / 2);
    pass(102, false);
    // The status bar is drawn at y 401. Fixed sample numbers follow, each beside its picture by
    // index.
    chars.draw("status", 0, 401);
    Painter status(s, data.characters.pictures, missing);
    status.draw(28, 20, 442);
    drawDigits(status, 2, 55, 441);
    status.draw(25, 500, 420);
    drawDigits(status, 3, 540, 419);
    const PictureItem* digit = status.at(29);
    int dw = digit != nullptr ? digit->drawWidth() : 16;
    // Picture 39 follows the first two digits, and the next digits follow it. Missing widths fall
    // back to 16 for a digit and 8 for picture 39.
    status.draw(39, 540 + 2 * dw, 419);
    const PictureItem* sep = status.at(39);
    drawDigits(status, 12, 540 + 2 * dw + (sep != nullptr ? sep->drawWidth() : 8), 419);
    status.draw(24, 505, 450);
    drawDigits(status, 1, 540, 449);
    status.draw(40, 540 + 2 * dw, 447);
    const PictureItem* colon = status.at(40);
    drawDigits(status, 27, 540 + 2 * dw + (colon != nullptr ? colon->drawWidth() : 6), 449);
    int lx = 175;
    // Three copies of picture 26, each 5 pixels after the previous one's width.
    for (int i = 0; i < 3; ++i) {
        status.draw(26, lx, 454);
        const PictureItem* life = status.at(26);
        lx += (life != nullptr ? life->drawWidth() : 16) + 5;
    }
    chars.draw("mesajfond", 70, 10);
    const std::string text = "Nop! You've find a way out...";
    const FontSpec arial10{"Arial", 10};
    // Centred on x = 320, using the width measured with the same font spec it is drawn in.
    s.textOut(320 - s.textWidth(text, arial10) / 2, 10, text, arial10, kMaroon);
    return s;
}

Surface editorCanvas(MockupData& data, bool edgePointers, std::vector<std::string>& missing) {
    Surface s = screen(data, 784);
    Painter tiles(s, data.tiles.pictures, missing);
    Painter ui(s, data.editor.pictures, missing);
    const LevelRecord& level = data.level;
    // A level smaller than the view lies against the bottom and right edges.
    const int scrollX = std::min(0, level.width * 40 - 640);
    const int scrollY = std::min(0, level.height * 40 - 480);
    tiles.draw(0, 0, 0);
    for (int layerPass = 0; layerPass < 2; ++layerPass)
        for (int r = 1; r <= level.height; ++r)
            for (int c = 1; c <= level.width; ++c) {
                const LevelCell& cell = level.cellAt(r - 1, c - 1);
                // Cells on layer 102 are drawn in the second pass and all others in the first, so
                // layer 102 lands on top.
                if ((cell.layer == 102) != (layerPass == 1)) continue;
                const PictureItem* item = tiles.at(cell.tile);
                int dx = item != nullptr ? item->skipWidth : 0;
                int dy = item != nullptr ? item->skipHeight : 0;
                tiles.drawCell(cell.tile, (c - 1) * 40 - scrollX - dx, (r - 1) * 40 - scrollY - dy, cell.pattern);
            }
    ui.draw("fondp", 640, 0);
    for (int i = 0; i < 8; ++i)
        for (int j = 1; j <= 3; ++j) {
            // Eight rows of three give codes 12 to 35. Code 12 (i=0, j=1) goes at (641, 97), and
            // code 35 (i=7, j=3) at (723, 384), each less its skip offsets.
            int k = i * 3 + j + 11;
            const PictureItem* item = tiles.at(k);
            int dx = item != nullptr ? item->skipWidth : 0;
            int dy = item != nullptr ? item->skipHeight : 0;
            tiles.draw(k, 41 * j + 600 - dx, 41 * i + 97 - dy);
        }
    // Shows either the four edge pointers, or tile 20 under the "mousex" pointer at (300, 180).
    if (edgePointers) {
        ui.draw("mouseup", 300, 8);
        ui.draw("mousedown", 200 - 27, 466);
        ui.draw("mouseleft", 6, 220);
        ui.draw("mouse", 700, 250);
    } else {
        tiles.draw(20, 300, 180);
        ui.draw("mousex", 300, 180);
    }
    return s;
}

}  // namespace

LevelRecord sampleLevel() {
    const char* rows[] = {
        "ccccccccccbc",
        "cicbcc.ccc.c",
        "c..c.ccci..c",
        "cc.C.pccccxc",
        "cbcc....cc.c",
        "c.ic.s..bc.c",
        "cccccccic.ec",
    };
    LevelRecord level;
    level.tileSetFile = "computer.dxg";
    level.levelName = "Mock-up";
    level.width = 12;
    level.height = 7;
    // Sized before cellAt is used, since every cell of the width by height grid is written below.
    level.cells.resize(std::size_t(level.width * level.height));
    for (int r = 0; r < level.height; ++r)
        for (int c = 0; c < level.width; ++c) {
            int tile = 16;
            switch (rows[r][c]) {
            case '.': tile = 15; break;
            case 'i': tile = 12; break;
            case 'b': tile = 20; break;
            case 'C': tile = 21; break;
            case 'p': tile = 49; break;
            case 's': tile = 39; break;
            case 'x': tile = 63; break;
            case 'e': tile = 19; break;
            // 'c' and any other character cycle through tiles 16, 17 and 18 by (r + c) % 3, for
            // example 16 at (0,0) and 17 at (0,1).
            default: tile = 16 + (r + c) % 3; break;
            }
            level.cellAt(r, c).tile = tile;
            // Only 'p' cells (tile 49) go on layer 102; the rest keep the cell's default layer.
            if (tile == 49) level.cellAt(r, c).layer = 102;
        }
    // 220 lies inside the cells that playScreen's 1-based grid draws at column 5, row 5. That is
    // cellAt(4, 4), a '.' in the rows above.
    level.startX = 5 * 40 + 20;
    level.startY = 5 * 40 + 20;
    return level;
}

// Scene names become the PNG file names, and the editor is drawn twice: without and with its edge
// pointers.
std::vector<Scene> drawScenes(MockupData& data, std::vector<std::string>& missing) {
    std::vector<Scene> scenes;
    scenes.push_back({"play", playScreen(data, missing)});
    scenes.push_back({"editor", editorCanvas(data, false, missing)});
    scenes.push_back({"editor_pointers", editorCanvas(data, true, missing)});
    return scenes;
}

}  // namespace qm::mockup
