// The editor's canvas: edge scrolling, the level through the shared level view, the palette and the pointer.
#include "editor/main/level_canvas.h"

#include <algorithm>
#include <array>
#include <cmath>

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

// A frame `thickness` pixels wide just inside the rectangle.
void frameRect(Surface& canvas, PixelRect r, int thickness, Color colour) {
    canvas.fillRect(r.x, r.y, r.w, thickness, colour);
    canvas.fillRect(r.x, r.y + r.h - thickness, r.w, thickness, colour);
    canvas.fillRect(r.x, r.y, thickness, r.h, colour);
    canvas.fillRect(r.x + r.w - thickness, r.y, thickness, r.h, colour);
}

PixelRect areaRect(const LevelCanvasState& state, const CellArea& area) {
    const PixelRect first = cellRect(state, area.firstRow, area.firstColumn);
    return {first.x, first.y, area.columns() * kCellSize, area.rows() * kCellSize};
}

void drawMarks(Surface& canvas, const LevelCanvasState& state, const EditorLevel& level, const CanvasMarks& marks) {
    if (marks.gridLines) {
        for (int c = 1; c < level.width; ++c) {
            const PixelRect cell = cellRect(state, 1, c + 1);
            canvas.fillRect(cell.x, cell.y, 1, level.height * kCellSize, kGridLineColour);
        }
        for (int r = 1; r < level.height; ++r) {
            const PixelRect cell = cellRect(state, r + 1, 1);
            canvas.fillRect(cell.x, cell.y, level.width * kCellSize, 1, kGridLineColour);
        }
    }
    if (marks.start) {
        // Four corner marks, so the tile in the cell stays in sight.
        const PixelRect r = areaRect(state, *marks.start);
        constexpr int kArm = 12, kThick = 3;
        for (const auto& [x, y, dx, dy] : {std::array{r.x, r.y, 1, 1}, std::array{r.x + r.w - 1, r.y, -1, 1},
                                           std::array{r.x, r.y + r.h - 1, 1, -1},
                                           std::array{r.x + r.w - 1, r.y + r.h - 1, -1, -1}}) {
            canvas.fillRect(dx > 0 ? x : x - kArm + 1, dy > 0 ? y : y - kThick + 1, kArm, kThick, kStartMarkColour);
            canvas.fillRect(dx > 0 ? x : x - kThick + 1, dy > 0 ? y : y - kArm + 1, kThick, kArm, kStartMarkColour);
        }
    }
    if (marks.selection) frameRect(canvas, areaRect(state, *marks.selection), 2, kSelectionColour);
    if (marks.preview) frameRect(canvas, areaRect(state, *marks.preview), 2, kPreviewColour);
}

}  // namespace

PixelRect cellRect(const LevelCanvasState& state, int row, int column) {
    return {int(std::trunc((column - 1) * double(kCellSize) - state.scrollX)),
            int(std::trunc((row - 1) * double(kCellSize) - state.scrollY)), kCellSize, kCellSize};
}

void centreViewOn(LevelCanvasState& state, const EditorLevel& level, int row, int column) {
    state.scrollX = (column - 1) * double(kCellSize) + kCellSize / 2 - kLevelViewWidth / 2;
    state.scrollY = (row - 1) * double(kCellSize) + kCellSize / 2 - kLevelViewHeight / 2;
    // The bounds the frames keep, lower ones first.
    state.scrollX = std::min(std::max(state.scrollX, 0.0), double(level.width) * kCellSize - kLevelViewWidth);
    state.scrollY = std::min(std::max(state.scrollY, 0.0), double(level.height) * kCellSize - kLevelViewHeight);
}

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
                      const PictureList& interface, int lag, const CanvasMarks& marks) {
    const PointerKind pointer = scrollLevelView(state, level, lag);
    drawLevelCanvas(state, canvas, level, tiles, interface, pointer, marks);
}

void drawLevelCanvas(const LevelCanvasState& state, Surface& canvas, const EditorLevel& level, const PictureList& tiles,
                     const PictureList& interface, PointerKind pointer, const CanvasMarks& marks) {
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
    drawMarks(canvas, state, level, marks);
    canvas.resetClip();
    drawNamed(canvas, interface, "fondp", kLevelViewWidth, 0);
    drawPalette(canvas, state, tiles);
    drawPointer(canvas, state, pointer, tiles, interface);
}

}  // namespace qm
