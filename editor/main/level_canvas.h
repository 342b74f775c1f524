// The editor's canvas: edge scrolling by the pointer, the level in its two passes, the palette and the pointer pictures.
#pragma once

#include <optional>

#include "editor/main/cell_area.h"
#include "editor/main/editor_level.h"
#include "platform/picture_list.h"
#include "platform/surface.h"

namespace qm {

// The view's and the palette's share of the editor state.
struct LevelCanvasState {
    double scrollX = 0;  // view offset of the level in pixels; fractional values occur
    double scrollY = 0;
    int mouseX = 0;      // last pointer position over the canvas
    int mouseY = 0;
    bool pointerInside = false;  // the pointer is over the canvas now, at (mouseX, mouseY)
    int paletteScroll = 0;  // first palette row shown, 0..12
    int paletteRow = 0;     // selected entry, the row counted from the first palette row
    int paletteCol = 0;
    bool leftHeld = false;
    bool rightHeld = false;
    // Screen pixels per level pixel: 1 shows cells 40 pixels wide; the view then covers
    // 640 / zoom x 480 / zoom level pixels from (scrollX, scrollY).
    double zoom = 1.0;

    int selectedCode() const { return paletteRow * 3 + paletteCol + 12; }
    friend bool operator==(const LevelCanvasState&, const LevelCanvasState&) = default;
};

inline constexpr int kLevelViewWidth = 640;
inline constexpr int kLevelViewHeight = 480;

// Which pointer picture a frame draws; Away: none, the pointer is not over the canvas.
enum class PointerKind { None, Up, Down, Left, Palette, Away };

// Scrolls the view for one frame, given the milliseconds since the previous frame: a pointer
// inside the canvas within 20 pixels of an edge moves it by 0.5 pixel per millisecond (a pointer
// gone from the canvas, say to the menu bar, moves nothing); then the position is kept inside
// the level (a level smaller than the view lies against its bottom and right edges).
// Returns the pointer picture the position calls for.
PointerKind scrollLevelView(LevelCanvasState& state, const EditorLevel& level, int lag);

// What the canvas draws over the level's cells, inside the view.
struct CanvasMarks {
    bool gridLines = false;                   // a line between every two cells
    std::optional<CellArea> start;            // the player's start cell: corner marks
    std::optional<CellArea> selection;        // a frame around the cells
    std::optional<CellArea> preview;          // the area a tool is about to write: a frame

    friend bool operator==(const CanvasMarks&, const CanvasMarks&) = default;
};

inline constexpr Color kGridLineColour = rgb(150, 150, 150);
inline constexpr Color kStartMarkColour = rgb(80, 255, 80);
inline constexpr Color kSelectionColour = rgb(255, 255, 255);
inline constexpr Color kPreviewColour = rgb(255, 200, 0);

// The zooms the view offers, smallest first; 1 is the plain 40-pixel cell.
inline constexpr double kZoomSteps[] = {0.25, 0.5, 0.75, 1.0, 1.5, 2.0};

// The side of a cell on the canvas at the view's zoom.
int zoomedCellSize(const LevelCanvasState& state);

// Where cell (row, column) of the level lies on the canvas, scrolled and zoomed as the view is.
PixelRect cellRect(const LevelCanvasState& state, int row, int column);

// Keeps the view inside the level, as a frame does: lower bounds first, then the upper ones
// (negative for a level smaller than the view, which puts it against the bottom and right).
void keepViewInLevel(LevelCanvasState& state, const EditorLevel& level);

// Zooms the view to `zoom`, keeping the level point under canvas pixel (x, y) where it is.
void zoomViewAt(LevelCanvasState& state, const EditorLevel& level, double zoom, int x, int y);

// A tile set's pictures scaled for a zoom other than 1: every pattern of every picture (but the
// backdrop, which is drawn whole behind the view) to round(pattern size x zoom) pixels, its
// drawing offsets with it, by nearest pixel so edges stay sharp; and the pointer frame "mousex".
struct ZoomedPictures {
    double zoom = 1.0;
    const PictureItem* source = nullptr;  // the first picture of the tile set they were made from
    int sourceCount = 0;
    PictureList tiles;
    PictureItem frame;
};
PictureItem scalePicture(const PictureItem& item, double zoom);
ZoomedPictures zoomPictures(const PictureList& tiles, const PictureList& interface, double zoom);

// Scrolls the view so that cell (row, column) is in its middle, as far as the level allows.
void centreViewOn(LevelCanvasState& state, const EditorLevel& level, int row, int column);

// One canvas frame: scrolls, clears to black, draws the tile set's backdrop and the level's cells
// in rows 1..height and columns 1..width (every layer but 102 first, then 102 over them) inside
// the 640 x 480 view, the marks over them, then the palette panel "fondp" with eight rows of
// three tiles from paletteScroll on, and the pointer while it is over the canvas: the selected
// tile with the "mousex" frame over the level, or the picture of the edge or the palette.
void levelCanvasFrame(LevelCanvasState& state, Surface& canvas, const EditorLevel& level, const PictureList& tiles,
                      const PictureList& interface, int lag, const CanvasMarks& marks = {});
// The drawing of a frame, the view already scrolled and `pointer` the picture it calls for. At a
// zoom other than 1 the cells and the pointer's tile and frame are drawn with `zoomed`, made for
// that zoom.
void drawLevelCanvas(const LevelCanvasState& state, Surface& canvas, const EditorLevel& level, const PictureList& tiles,
                     const PictureList& interface, PointerKind pointer, const CanvasMarks& marks,
                     const ZoomedPictures* zoomed = nullptr);

}  // namespace qm
