// The editor's level view: edge scrolling, its bounds, and the level drawn through the shared level view.
#include "editor/main/level_canvas.h"

#include "levelsfile/tile_catalogue.h"
#include "platform/level_view.h"

namespace qm {

namespace {

constexpr int kCellSize = 40;
constexpr int kEdge = 20;                   // pointer this close to an edge scrolls the view
constexpr double kScrollPerMs = 0.5;        // 500 pixels per second
constexpr int kCanvasRight = 784;
constexpr int kCanvasBottom = 480;

void scroll(LevelCanvasState& s, const LevelRecord& level, int lag) {
    const double step = kScrollPerMs * lag;
    if (s.mouseY > kCanvasBottom - kEdge) s.scrollY += step;
    if (s.mouseY < kEdge) s.scrollY -= step;
    if (s.mouseX > kCanvasRight - kEdge) s.scrollX += step;
    if (s.mouseX < kEdge) s.scrollX -= step;
    if (s.scrollY < 0) s.scrollY = 0;
    if (s.scrollX < 0) s.scrollX = 0;
    if (s.mouseX > kCanvasRight) s.mouseX = kCanvasRight;
    if (s.mouseY > kCanvasBottom) s.mouseY = kCanvasBottom;
    // After the lower bounds: for a level smaller than the view these are negative, which puts it
    // against the bottom and right edges.
    const double maxY = double(level.height) * kCellSize - kLevelViewHeight;
    const double maxX = double(level.width) * kCellSize - kLevelViewWidth;
    if (s.scrollY > maxY) s.scrollY = maxY;
    if (s.scrollX > maxX) s.scrollX = maxX;
}

}  // namespace

void levelCanvasFrame(LevelCanvasState& state, Surface& canvas, const LevelRecord& level, const PictureList& tiles,
                      int lag) {
    scroll(state, level, lag);
    canvas.fill(0);
    canvas.setClip({0, 0, kLevelViewWidth, kLevelViewHeight});
    if (const PictureItem* backdrop = tiles.at(tile::kBackdrop)) canvas.draw(*backdrop, 0, 0, 0);
    LevelViewPass pass;
    pass.firstRow = 1;
    pass.lastRow = level.height;
    pass.firstColumn = 1;
    pass.lastColumn = level.width;
    pass.originRow = 1;
    pass.originColumn = 1;
    pass.scrollX = state.scrollX;
    pass.scrollY = state.scrollY;
    pass.offsets = CellOffsets::PictureSkip;
    pass.layers = LayerFilter::allBut(kLayerOnTop);
    drawLevelView(canvas, level, tiles, pass);
    pass.layers = LayerFilter::only(kLayerOnTop);
    drawLevelView(canvas, level, tiles, pass);
    canvas.resetClip();
}

}  // namespace qm
