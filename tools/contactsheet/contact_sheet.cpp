// Contact sheet layout and drawing.
#include "contactsheet/contact_sheet.h"

#include <algorithm>
#include <cstdio>

#include "platform/font_engine.h"

namespace qm {

namespace {

constexpr int kMargin = 10;
constexpr int kGap = 6;          // between patterns
constexpr int kCaption = 18;     // caption line above each item
constexpr int kNumber = 12;      // pattern numbers under each row of patterns
constexpr Color kBackground = rgb(46, 50, 58);
constexpr Color kFrame = rgb(255, 80, 200);
constexpr Color kText = rgb(235, 235, 240);
constexpr Color kDim = rgb(150, 156, 168);

// Where each pattern of an item goes, relative to the item's top-left; returns the item's height.
int layoutItem(const PictureItem& item, int width, std::vector<std::pair<int, int>>* spots) {
    // Sizes below 1 are raised to 1 so every pattern still moves the cursor. Each slot is the
    // pattern plus a one-pixel frame on both sides (pw + 2), and slots are kGap apart.
    const int pw = std::max(1, item.patternWidth), ph = std::max(1, item.patternHeight);
    int x = 0, y = kCaption;
    int count = item.patternCount();
    for (int p = 0; p < count; ++p) {
        // A row wraps only when it already holds a pattern, so a pattern wider than `width` gets a
        // row of its own. Example: width 100, pw 30: slots at x 0 and 38 fit; at 76, 76 + 32 = 108
        // > 100, so it wraps.
        if (x > 0 && x + pw + 2 > width) {
            x = 0;
            y += ph + 2 + kNumber;
        }
        // The +1 puts the pattern inside its frame pixel.
        if (spots) spots->push_back({x + 1, y + 1});
        x += pw + 2 + kGap;
    }
    // The last row's pattern, frame and number band. With no patterns this is still kCaption + ph
    // + 2 + kNumber.
    return y + ph + 2 + kNumber;
}

// Tiles are 8 by 8 and alternate, and min() clips the last column and row to w and h.
void checkerboard(Surface& s, int x, int y, int w, int h) {
    for (int j = 0; j < h; j += 8)
        for (int i = 0; i < w; i += 8) {
            // The tile at the top-left corner is the dark one.
            bool dark = ((i / 8) + (j / 8)) % 2 == 0;
            s.fillRect(x + i, y + j, std::min(8, w - i), std::min(8, h - j), dark ? rgb(92, 96, 104) : rgb(120, 124, 132));
        }
}

// A one-pixel border drawn inside the w by h rectangle.
void frame(Surface& s, int x, int y, int w, int h, Color c) {
    s.fillRect(x, y, w, 1, c);
    s.fillRect(x, y + h - 1, w, 1, c);
    s.fillRect(x, y, 1, h, c);
    s.fillRect(x + w - 1, y, 1, h, c);
}

}  // namespace

std::unique_ptr<Surface> ContactSheet::render(const PictureList& pictures, const std::string& title,
                                              FontEngine* fonts) const {
    int width = width_;
    // The sheet widens so the widest single pattern, its frame and both margins fit.
    for (const PictureItem& item : pictures.items) width = std::max(width, item.patternWidth + 2 * kMargin + 2);
    const int inner = width - 2 * kMargin;

    // Each item is a block: caption, then its patterns. Blocks fill shelves left to right.
    struct Block {
        std::string caption;
        std::vector<std::pair<int, int>> spots;
        int x = 0, y = 0, w = 0, h = 0;
    };
    std::vector<Block> blocks(std::size_t(pictures.count()));
    // Shelves start 24 pixels below the top margin, under the title line.
    int shelfX = 0, shelfY = kMargin + 24, shelfH = 0;
    for (int index = 0; index < pictures.count(); ++index) {
        const PictureItem& item = pictures.items[std::size_t(index)];
        Block& b = blocks[std::size_t(index)];
        char caption[256];
        std::snprintf(caption, sizeof caption, "%d %s  %dx%d  %dx%d(%d)  skip %d,%d%s", index, item.name.c_str(),
                      item.width, item.height, item.patternWidth, item.patternHeight, item.patternCount(),
                      item.skipWidth, item.skipHeight, item.transparent ? "" : "  opaque");
        b.caption = caption;
        b.h = layoutItem(item, inner, &b.spots);
        int patternsW = 0;
        // The right edge of the farthest pattern, counting its right frame pixel.
        for (auto& s : b.spots) patternsW = std::max(patternsW, s.first + item.patternWidth + 1);
        // Without a font engine the caption width is estimated at 6 pixels a character.
        int captionW = fonts ? fonts->textWidth(b.caption, FontSpec{"Arial", 9}) : int(b.caption.size()) * 6;
        // The block width is capped at the inner width, and then a gap is added on each side.
        b.w = std::min(inner, std::max(patternsW, captionW)) + 2 * kGap;
        // Blocks wrap onto a new shelf by the same rule as patterns: only when the shelf already
        // holds one.
        if (shelfX > 0 && shelfX + b.w > inner) {
            shelfX = 0;
            // The next shelf starts below the tallest block of the finished shelf.
            shelfY += shelfH + kMargin;
            shelfH = 0;
        }
        b.x = kMargin + shelfX;
        b.y = shelfY;
        shelfX += b.w;
        shelfH = std::max(shelfH, b.h);
    }
    const int height = shelfY + shelfH + kMargin;

    auto sheet = std::make_unique<Surface>(width, height);
    sheet->setFontEngine(fonts);
    sheet->fill(kBackground);
    sheet->textOut(kMargin, kMargin - 4, title, FontSpec{"Arial", 12}, kText);
    for (int index = 0; index < pictures.count(); ++index) {
        const PictureItem& item = pictures.items[std::size_t(index)];
        const Block& b = blocks[std::size_t(index)];
        sheet->textOut(b.x, b.y, b.caption, FontSpec{"Arial", 9}, kText);
        for (int p = 0; p < int(b.spots.size()); ++p) {
            int px = b.x + b.spots[std::size_t(p)].first, py = b.y + b.spots[std::size_t(p)].second;
            // The checkerboard goes under the pattern so its transparent pixels show.
            checkerboard(*sheet, px, py, item.patternWidth, item.patternHeight);
            sheet->draw(item, p, px, py);
            // The frame is drawn after the pattern, one pixel outside it on every side.
            frame(*sheet, px - 1, py - 1, item.patternWidth + 2, item.patternHeight + 2, kFrame);
            // The pattern's index sits just under its frame, in the kNumber band that layoutItem
            // left.
            sheet->textOut(px, py + item.patternHeight + 1, std::to_string(p), FontSpec{"Arial", 7}, kDim);
        }
    }
    return sheet;
}

}  // namespace qm
