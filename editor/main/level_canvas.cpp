// The editor's canvas: edge scrolling, the level through the shared level view, the palette and the pointer.
#include "editor/main/level_canvas.h"

#include "levelsfile/tile_catalogue.h"
#include "platform/level_view.h"

namespace qm {

namespace {

constexpr int kCellSize = 40;
constexpr int kEdge = 20;             // pointer this close to an edge scrolls the view
constexpr double kScrollPerMs = 0.5;  // 500 pixels per second
constexpr int kCanvasRight = 784;
constexpr int kCanvasBottom = 480;

void drawNamed(Surface& canvas, const PictureList& list, const char* name, int x, int y) {
    if (const PictureItem* item = list.find(name)) canvas.draw(*item, 0, x, y);
}

void drawPalette(Surface& canvas, const LevelCanvasState& state, const PictureList& tiles) {
    for (int i = 0; i <= 7; ++i)
        for (int j = 1; j <= 3; ++j) {
            const PictureItem* item = tiles.at((state.paletteScroll + i) * 3 + j + 11);
            if (item) canvas.draw(*item, 0, 41 * j + 600 - item->skipWidth, 41 * i + 97 - item->skipHeight);
        }
}

void drawPointer(Surface& canvas, const LevelCanvasState& state, PointerKind kind, const PictureList& tiles,
                 const PictureList& interface) {
    const int x = state.mouseX, y = state.mouseY;
    switch (kind) {
    case PointerKind::None:
        if (x < kLevelViewWidth) {
            if (const PictureItem* selected = tiles.at(state.selectedCode())) canvas.draw(*selected, 0, x, y);
            drawNamed(canvas, interface, "mousex", x, y);
        }
        break;
    case PointerKind::Up: drawNamed(canvas, interface, "mouseup", x, y); break;
    case PointerKind::Down: drawNamed(canvas, interface, "mousedown", x - 27, y); break;
    case PointerKind::Left: drawNamed(canvas, interface, "mouseleft", x, y); break;
    case PointerKind::Palette: drawNamed(canvas, interface, "mouse", x, y); break;
    case PointerKind::Away: break;
    }
}

}  // namespace

PointerKind scrollLevelView(LevelCanvasState& s, const EditorLevel& level, int lag) {
    PointerKind kind = PointerKind::Away;
    if (s.pointerInside) {
        const double step = kScrollPerMs * lag;
        kind = PointerKind::None;
        if (s.mouseY > kCanvasBottom - kEdge) {
            s.scrollY += step;
            kind = PointerKind::Down;
        }
        if (s.mouseY < kEdge) {
            s.scrollY -= step;
            kind = PointerKind::Up;
        }
        if (s.mouseX > kCanvasRight - kEdge) s.scrollX += step;
        if (s.mouseX < kEdge) {
            s.scrollX -= step;
            kind = PointerKind::Left;
        }
        if (s.mouseX > kLevelViewWidth) kind = PointerKind::Palette;
    }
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
    return kind;
}

void levelCanvasFrame(LevelCanvasState& state, Surface& canvas, const EditorLevel& level, const PictureList& tiles,
                      const PictureList& interface, int lag) {
    const PointerKind pointer = scrollLevelView(state, level, lag);
    canvas.fill(0);
    canvas.setClip({0, 0, kLevelViewWidth, kLevelViewHeight});
    if (const PictureItem* backdrop = tiles.at(tile::kBackdrop)) canvas.draw(*backdrop, 0, 0, 0);
    if (level.hasGrid()) {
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
        drawLevelView(canvas, level.grid, kEditorGridSide, tiles, pass);
        pass.layers = LayerFilter::only(kLayerOnTop);
        drawLevelView(canvas, level.grid, kEditorGridSide, tiles, pass);
    }
    canvas.resetClip();
    drawNamed(canvas, interface, "fondp", kLevelViewWidth, 0);
    drawPalette(canvas, state, tiles);
    drawPointer(canvas, state, pointer, tiles, interface);
}

}  // namespace qm
