// The overview: tile colours from the tile set's pictures, the level drawn a few pixels to a cell, and clicks turned into a view position.
#include "editor/main/overview.h"

#include <algorithm>

#include "levelsfile/tile_catalogue.h"

namespace qm {

namespace {

// Level pixels per cell, as on the canvas; scroll positions are divided by it.
constexpr int kCellSize = 40;

Color averageColour(const PictureItem& item) {
    // A picture with no pattern size gets colour 0.
    if (item.patternWidth <= 0 || item.patternHeight <= 0) return 0;
    std::uint64_t r = 0, g = 0, b = 0, n = 0;
    // Only the top-left pattern is averaged, clipped to the picture, so a picture of many patterns
    // gives its first pattern's colour.
    const int w = std::min(item.patternWidth, item.width), h = std::min(item.patternHeight, item.height);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = item.pixels[std::size_t(y) * std::size_t(item.width) + std::size_t(x)];
            // Pixels are read as alpha, red, green, blue from the high byte down; fully
            // transparent ones do not count.
            if (item.transparent && (p >> 24) == 0) continue;
            r += (p >> 16) & 255;
            g += (p >> 8) & 255;
            b += p & 255;
            ++n;
        }
    }
    // The averages truncate. When every pixel is skipped, the colour is 0.
    return n == 0 ? 0 : rgb(int(r / n), int(g / n), int(b / n));
}

}  // namespace

std::vector<Color> tileColours(const PictureList& tiles) {
    std::vector<Color> colours;
    // A picture with fewer pixels than width times height gets 0, so averageColour never reads
    // past its buffer. The index is the picture index, which drawOverview uses as the tile code.
    for (const PictureItem& item : tiles.items)
        colours.push_back(item.pixels.size() >= std::size_t(item.width) * std::size_t(item.height)
                              ? averageColour(item)
                              : 0);
    // Picture 0 is the backdrop, never a cell.
    if (!colours.empty()) colours[0] = 0;
    return colours;
}

int overviewScale(const EditorLevel& level) {
    // Taking the larger side, and at least 1, keeps the division defined and fits the whole level.
    // The scale never drops below 1 pixel per cell.
    const int side = std::max({level.width, level.height, 1});
    return std::max(1, kOverviewSide / side);
}

PixelRect overviewSize(const EditorLevel& level) {
    const int scale = overviewScale(level);
    return {0, 0, std::max(level.width, 1) * scale, std::max(level.height, 1) * scale};
}

void drawOverview(Surface& surface, const EditorLevel& level, const std::vector<Color>& colours,
                  const LevelCanvasState& view) {
    surface.fill(0);
    if (!level.hasGrid()) return;
    const int scale = overviewScale(level);
    auto colourOf = [&](std::int32_t code) {
        // Codes with no colour draw as 0.
        return code >= 0 && std::size_t(code) < colours.size() ? colours[std::size_t(code)] : Color(0);
    };
    for (int pass = 0; pass < 2; ++pass)
        for (int r = 1; r <= level.height; ++r)
            for (int c = 1; c <= level.width; ++c) {
                const LevelCell& cell = level.cell(r, c);
                // Cells in the on-top layer are filled in the second pass, after all the others.
                if ((cell.layer == kLayerOnTop) != (pass == 1)) continue;
                surface.fillRect((c - 1) * scale, (r - 1) * scale, scale, scale, colourOf(cell.tile));
            }
    // The view: 640 x 480 pixels of the canvas, of the level at its zoom, from the scroll position.
    const int x = int(view.scrollX * scale / kCellSize), y = int(view.scrollY * scale / kCellSize);
    // At zoom 1 and scale 4, the frame is 640 / 1 * 4 / 40 = 64 pixels wide; a horizontal scroll
    // of 400 puts it at x = 40.
    const int w = int(kLevelViewWidth / view.zoom * scale / kCellSize);
    const int h = int(kLevelViewHeight / view.zoom * scale / kCellSize);
    // Four one-pixel lines outline the view, leaving its inside as drawn.
    surface.fillRect(x, y, w, 1, kOverviewViewColour);
    surface.fillRect(x, y + h - 1, w, 1, kOverviewViewColour);
    surface.fillRect(x, y, 1, h, kOverviewViewColour);
    surface.fillRect(x + w - 1, y, 1, h, kOverviewViewColour);
}

void overviewClick(LevelCanvasState& view, const EditorLevel& level, int x, int y) {
    const int scale = overviewScale(level);
    // A click past the level's edge picks the edge cell. At scale 4, x = 10 gives column 10 / 4 +
    // 1 = 3.
    const int column = std::clamp(x / scale + 1, 1, std::max(level.width, 1));
    const int row = std::clamp(y / scale + 1, 1, std::max(level.height, 1));
    centreViewOn(view, level, row, column);
}

}  // namespace qm
