// The editor's canvas: edge scrolling, the level through the shared level view, the palette and the pointer.
#include "editor/main/level_canvas.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "levelsfile/tile_catalogue.h"
#include "platform/level_view.h"

namespace qm {

namespace {

// The side of a level cell in level pixels; it is also the cell's side on the canvas at zoom 1.
constexpr int kCellSize = 40;
constexpr int kEdge = 20;             // pointer this close to an edge scrolls the view
constexpr double kScrollPerMs = 0.5;  // 500 pixels per second
// The canvas is 784 x 480: the 640-pixel level view, and to its right 144 pixels where "fondp" and
// the palette are drawn.
constexpr int kCanvasRight = 784;
constexpr int kCanvasBottom = 480;

void drawNamed(Surface& canvas, const PictureList& list, const char* name, int x, int y) {
    // A name missing from the list draws nothing.
    if (const PictureItem* item = list.find(name)) canvas.draw(*item, 0, x, y);
}

void drawPalette(Surface& canvas, const LevelCanvasState& state, const PictureList& tiles) {
    for (int i = 0; i <= 7; ++i)
        for (int j = 1; j <= 3; ++j) {
            // Entry (i, j) shows tile (paletteScroll + i) * 3 + j + 11; since j starts at 1, row
            // i's first tile is (paletteScroll + i) * 3 + 12, the code selectedCode gives for
            // paletteCol 0. With paletteScroll 2, the top row shows tiles 18, 19 and 20.
            const PictureItem* item = tiles.at((state.paletteScroll + i) * 3 + j + 11);
            // Columns start at x 641, 682 and 723 and rows every 41 pixels from y 97, each picture
            // moved back by its skip offsets.
            if (item) canvas.draw(*item, 0, 41 * j + 600 - item->skipWidth, 41 * i + 97 - item->skipHeight);
        }
}

void drawPointer(Surface& canvas, const LevelCanvasState& state, PointerKind kind, const PictureList& tiles,
                 const PictureList& interface, const ZoomedPictures* zoomed) {
    const int x = state.mouseX, y = state.mouseY;
    switch (kind) {
    case PointerKind::None:
        // The selected tile is drawn only over the level view; over the palette the kind is
        // Palette instead.
        if (x < kLevelViewWidth) {
            // The zoomed tile is drawn when given, so the pointer's tile matches the size of the
            // cells.
            const PictureList& shown = zoomed ? zoomed->tiles : tiles;
            if (const PictureItem* selected = shown.at(state.selectedCode())) canvas.draw(*selected, 0, x, y);
            if (zoomed)
                canvas.draw(zoomed->frame, 0, x, y);
            else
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
    // The four strips overlap at the corners; the whole frame lies inside r.
    canvas.fillRect(r.x, r.y, r.w, thickness, colour);
    canvas.fillRect(r.x, r.y + r.h - thickness, r.w, thickness, colour);
    canvas.fillRect(r.x, r.y, thickness, r.h, colour);
    canvas.fillRect(r.x + r.w - thickness, r.y, thickness, r.h, colour);
}

PixelRect areaRect(const LevelCanvasState& state, const CellArea& area) {
    const PixelRect first = cellRect(state, area.firstRow, area.firstColumn);
    // Every cell has the same side at a given zoom, so the first cell's size times the row and
    // column counts covers the whole area.
    return {first.x, first.y, area.columns() * first.w, area.rows() * first.h};
}

// The cells in view at a zoom other than 1, in two passes as at 1, with the scaled pictures.
void drawZoomedCells(Surface& canvas, const LevelCanvasState& state, const EditorLevel& level,
                     const PictureList& tiles) {
    const int size = zoomedCellSize(state);
    // Only the cells that touch the view, with a margin for pictures larger than their cell.
    const int firstColumn = std::max(1, int(std::floor(state.scrollX / kCellSize)) - 1);
    const int firstRow = std::max(1, int(std::floor(state.scrollY / kCellSize)) - 1);
    // As many cells as fit across the view, plus 4 spare: at zoom 0.5 the cell is 20 pixels wide,
    // so 640 / 20 + 4 = 36 columns after firstColumn.
    const int lastColumn = std::min(level.width, firstColumn + kLevelViewWidth / size + 4);
    const int lastRow = std::min(level.height, firstRow + kLevelViewHeight / size + 4);
    // Cells of every other layer are drawn first and kLayerOnTop cells after all of them, so no
    // later cell covers an on-top picture.
    for (const bool onTop : {false, true}) {
        for (int r = firstRow; r <= lastRow; ++r) {
            for (int c = firstColumn; c <= lastColumn; ++c) {
                const LevelCell& cell = level.cell(r, c);
                // Backdrop cells are skipped because the backdrop is already drawn whole behind
                // the view.
                if ((cell.layer == kLayerOnTop) != onTop || cell.tile == tile::kBackdrop) continue;
                const PictureItem* item = tiles.at(cell.tile);
                // A cell with no picture, or with a pattern the picture does not have, is left
                // undrawn.
                if (!item || cell.pattern < 0 || cell.pattern >= item->patternCount()) continue;
                const PixelRect at = cellRect(state, r, c);
                canvas.draw(*item, cell.pattern, at.x - item->skipWidth, at.y - item->skipHeight);
            }
        }
    }
}

void drawMarks(Surface& canvas, const LevelCanvasState& state, const EditorLevel& level, const CanvasMarks& marks) {
    if (marks.gridLines) {
        const int size = zoomedCellSize(state);
        // Lines go at the left edge of columns 2..width and the top edge of rows 2..height, so
        // there are none around the level's outside.
        for (int c = 1; c < level.width; ++c) {
            const PixelRect cell = cellRect(state, 1, c + 1);
            canvas.fillRect(cell.x, cell.y, 1, level.height * size, kGridLineColour);
        }
        for (int r = 1; r < level.height; ++r) {
            const PixelRect cell = cellRect(state, r + 1, 1);
            canvas.fillRect(cell.x, cell.y, level.width * size, 1, kGridLineColour);
        }
    }
    if (marks.start) {
        // Four corner marks, so the tile in the cell stays in sight.
        const PixelRect r = areaRect(state, *marks.start);
        // The arm scales with the cell: 12 pixels at zoom 1, 24 at 2, and 3 at 0.25 (cell 10);
        // since the arm is at least 3, the thickness is always 3.
        const int kArm = std::max(3, 12 * zoomedCellSize(state) / kCellSize), kThick = std::min(3, kArm);
        // Each entry is a corner pixel and the directions its arms go; a -1 moves the rectangle so
        // it ends at that corner pixel.
        for (const auto& [x, y, dx, dy] : {std::array{r.x, r.y, 1, 1}, std::array{r.x + r.w - 1, r.y, -1, 1},
                                           std::array{r.x, r.y + r.h - 1, 1, -1},
                                           std::array{r.x + r.w - 1, r.y + r.h - 1, -1, -1}}) {
            canvas.fillRect(dx > 0 ? x : x - kArm + 1, dy > 0 ? y : y - kThick + 1, kArm, kThick, kStartMarkColour);
            canvas.fillRect(dx > 0 ? x : x - kThick + 1, dy > 0 ? y : y - kArm + 1, kThick, kArm, kStartMarkColour);
        }
    }
    // The preview frame is drawn after the selection, so it shows where the two overlap.
    if (marks.selection) frameRect(canvas, areaRect(state, *marks.selection), 2, kSelectionColour);
    if (marks.preview) frameRect(canvas, areaRect(state, *marks.preview), 2, kPreviewColour);
}

}  // namespace

int zoomedCellSize(const LevelCanvasState& state) {
    // Rounded to a whole pixel and at least 1: zoom 0.75 gives 30, zoom 1.5 gives 60.
    return std::max(1, int(std::lround(kCellSize * state.zoom)));
}

PixelRect cellRect(const LevelCanvasState& state, int row, int column) {
    if (state.zoom == 1.0)
        return {int(std::trunc((column - 1) * double(kCellSize) - state.scrollX)),
                int(std::trunc((row - 1) * double(kCellSize) - state.scrollY)), kCellSize, kCellSize};
    // Rounded down the same way on both sides of the view's edge, so cells lie edge to edge.
    const int size = zoomedCellSize(state);
    // The scroll offset is rounded once and cells follow at whole multiples of size: with scrollX
    // 30 at zoom 0.5, floor(-15) = -15, and column 3 starts at -15 + 2 * 20 = 25.
    return {int(std::floor(-state.scrollX * state.zoom)) + (column - 1) * size,
            int(std::floor(-state.scrollY * state.zoom)) + (row - 1) * size, size, size};
}

void keepViewInLevel(LevelCanvasState& s, const EditorLevel& level) {
    if (s.scrollY < 0) s.scrollY = 0;
    if (s.scrollX < 0) s.scrollX = 0;
    // The view covers 480 / zoom level pixels down: for 40 rows at zoom 1, maxY = 1600 - 480 =
    // 1120.
    const double maxY = double(level.height) * kCellSize - kLevelViewHeight / s.zoom;
    const double maxX = double(level.width) * kCellSize - kLevelViewWidth / s.zoom;
    if (s.scrollY > maxY) s.scrollY = maxY;
    if (s.scrollX > maxX) s.scrollX = maxX;
}

void centreViewOn(LevelCanvasState& state, const EditorLevel& level, int row, int column) {
    // The middle of the cell, less half the view in level pixels: column 10 at zoom 1 gives 360 +
    // 20 - 320 = 60.
    state.scrollX = (column - 1) * double(kCellSize) + kCellSize / 2 - kLevelViewWidth / 2 / state.zoom;
    state.scrollY = (row - 1) * double(kCellSize) + kCellSize / 2 - kLevelViewHeight / 2 / state.zoom;
    keepViewInLevel(state, level);
}

void zoomViewAt(LevelCanvasState& state, const EditorLevel& level, double zoom, int x, int y) {
    // The level point under canvas pixel (x, y) is found before the zoom changes; the new scroll
    // puts it back under the same pixel. With scrollX 100, x 320 and zoom 1 to 2: levelX is 420
    // and the new scrollX is 420 - 160 = 260.
    const double levelX = state.scrollX + x / state.zoom, levelY = state.scrollY + y / state.zoom;
    state.zoom = zoom;
    state.scrollX = levelX - x / zoom;
    state.scrollY = levelY - y / zoom;
    keepViewInLevel(state, level);
}

PictureItem scalePicture(const PictureItem& item, double zoom) {
    PictureItem out;
    out.name = item.name;
    out.transparent = item.transparent;
    const int columns = item.patternColumns(), rows = item.patternRows();
    // Each side is at least 1 pixel even at a tiny zoom; the whole picture is a whole number of
    // patterns, so the pattern grid stays aligned.
    out.patternWidth = std::max(1, int(std::lround(item.patternWidth * zoom)));
    out.patternHeight = std::max(1, int(std::lround(item.patternHeight * zoom)));
    out.width = out.patternWidth * columns;
    out.height = out.patternHeight * rows;
    // The skip offsets are rounded on their own, apart from the pattern sizes.
    out.skipWidth = int(std::lround(item.skipWidth * zoom));
    out.skipHeight = int(std::lround(item.skipHeight * zoom));
    out.pixels.resize(std::size_t(out.width) * std::size_t(out.height));
    // Each pixel takes the source pixel it covers, within its own pattern, so no pattern borrows
    // from its neighbour.
    for (int y = 0; y < out.height; ++y) {
        const int row = y / out.patternHeight, inY = y % out.patternHeight;
        // The source row is the pattern's first row plus the offset scaled back by integer
        // division: patterns of 40 scaled to 20 map inY 7 to 14.
        const int sy = row * item.patternHeight + inY * item.patternHeight / out.patternHeight;
        for (int x = 0; x < out.width; ++x) {
            const int column = x / out.patternWidth, inX = x % out.patternWidth;
            const int sx = column * item.patternWidth + inX * item.patternWidth / out.patternWidth;
            out.pixels[std::size_t(y) * std::size_t(out.width) + std::size_t(x)] =
                item.pixels[std::size_t(sy) * std::size_t(item.width) + std::size_t(sx)];
        }
    }
    return out;
}

ZoomedPictures zoomPictures(const PictureList& tiles, const PictureList& interface, double zoom) {
    ZoomedPictures out;
    out.zoom = zoom;
    // Records which picture list these were made from.
    out.source = tiles.items.data();
    out.sourceCount = tiles.count();
    for (int i = 0; i < tiles.count(); ++i) {
        const PictureItem& item = tiles.items[std::size_t(i)];
        // Only a picture with at least one pattern each way and exactly width x height pixels is
        // scaled.
        const bool whole = item.patternColumns() > 0 && item.patternRows() > 0 &&
                           item.pixels.size() == std::size_t(item.width) * std::size_t(item.height);
        // Skipped pictures and the backdrop are pushed as empty items, so index i stays equal to
        // tile code i.
        out.tiles.items.push_back(i == tile::kBackdrop || !whole ? PictureItem{} : scalePicture(item, zoom));
    }
    if (const PictureItem* frame = interface.find("mousex")) out.frame = scalePicture(*frame, zoom);
    return out;
}

PointerKind scrollLevelView(LevelCanvasState& s, const EditorLevel& level, int lag) {
    PointerKind kind = PointerKind::Away;
    if (s.pointerInside) {
        // As many screen pixels a millisecond at any zoom.
        const double step = kScrollPerMs * lag / s.zoom;
        kind = PointerKind::None;
        // Later checks override earlier ones: Up over Down, Left over both, Palette over all. The
        // right edge has no picture of its own; a pointer there (x above 764) is over the palette
        // anyway.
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
    // The pointer is held inside the canvas even while it is away.
    if (s.mouseX > kCanvasRight) s.mouseX = kCanvasRight;
    if (s.mouseY > kCanvasBottom) s.mouseY = kCanvasBottom;
    // After the lower bounds: for a level smaller than the view these are negative, which puts it
    // against the bottom and right edges.
    const double maxY = double(level.height) * kCellSize - kLevelViewHeight / s.zoom;
    const double maxX = double(level.width) * kCellSize - kLevelViewWidth / s.zoom;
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
                     const PictureList& interface, PointerKind pointer, const CanvasMarks& marks,
                     const ZoomedPictures* zoomed) {
    // Pictures made for another zoom are dropped; at a zoom other than 1 without matching
    // pictures, no cells are drawn this frame.
    if (state.zoom == 1.0 || (zoomed && zoomed->zoom != state.zoom)) zoomed = nullptr;
    canvas.fill(0);
    // The clip keeps the backdrop, cells and marks out of the palette panel.
    canvas.setClip({0, 0, kLevelViewWidth, kLevelViewHeight});
    // The backdrop is drawn unscaled at the view's corner at every zoom.
    if (const PictureItem* backdrop = tiles.at(tile::kBackdrop)) canvas.draw(*backdrop, 0, 0, 0);
    if (level.hasGrid() && zoomed) {
        drawZoomedCells(canvas, state, level, zoomed->tiles);
    } else if (level.hasGrid() && state.zoom == 1.0) {
        // Every row and column is passed, with offsets from each picture's skip values and the
        // same two layer passes as the zoomed drawing.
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
    // Drawn after resetClip, since the panel lies right of the view's clip.
    drawNamed(canvas, interface, "fondp", kLevelViewWidth, 0);
    drawPalette(canvas, state, tiles);
    // The pointer comes last, so it is over the level, the marks and the palette.
    drawPointer(canvas, state, pointer, tiles, interface, zoomed);
}

}  // namespace qm
