// The view and the pencil's tile: zoom, the wheel, the tile picker, and resizing a level about an anchor.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "editor/main/editor_form.h"
#include "editor/main/level_objects.h"
#include "editor/main/store_edits.h"
#include "levelsfile/tile_catalogue.h"
#include "levelsfile/tile_names.h"

namespace qm {

namespace {

// One notch of the wheel moves the view two cells' worth of screen pixels.
constexpr double kWheelPixels = 80;

}  // namespace

// Releasing Space clears spaceHeld_; no other key is handled here.
void EditorForm::keyUp(Key key) {
    if (key == Key::Space) spaceHeld_ = false;
}

void EditorForm::zoomTo(double zoom, int x, int y) {
    // Without a current level nothing zooms, and a zoom equal to the present one leaves the view
    // untouched.
    if (!state_.fileOpen || !state_.hasCurrentLevel() || zoom == state_.canvas.zoom) return;
    zoomViewAt(state_.canvas, state_.store.level(state_.currentLevel), zoom, x, y);
}

// The point a zoom keeps in place: the pointer while it is over the level view, otherwise the
// view's centre.
std::pair<int, int> EditorForm::zoomCentre() const {
    const LevelCanvasState& canvas = state_.canvas;
    if (canvas.pointerInside && canvas.mouseX < kLevelViewWidth) return {canvas.mouseX, canvas.mouseY};
    return {kLevelViewWidth / 2, kLevelViewHeight / 2};
}

void EditorForm::zoomInCommand() {
    // upper_bound gives the first step strictly above the zoom, so a zoom between two steps goes
    // to the higher one; past the last step nothing happens.
    const double* next = std::upper_bound(std::begin(kZoomSteps), std::end(kZoomSteps), state_.canvas.zoom);
    if (next == std::end(kZoomSteps)) return;
    const auto [x, y] = zoomCentre();
    zoomTo(*next, x, y);
}

void EditorForm::zoomOutCommand() {
    // lower_bound gives the first step not below the zoom, so the step before it is the next
    // smaller one; a zoom at or below the first step stays.
    const double* at = std::lower_bound(std::begin(kZoomSteps), std::end(kZoomSteps), state_.canvas.zoom);
    if (at == std::begin(kZoomSteps)) return;
    const auto [x, y] = zoomCentre();
    zoomTo(*(at - 1), x, y);
}

// Reset to 1.0 about the same point; at 1.0 already, zoomTo does nothing.
void EditorForm::zoomResetCommand() {
    const auto [x, y] = zoomCentre();
    zoomTo(1.0, x, y);
}

void EditorForm::mouseWheel(int x, int y, double steps, Modifiers mods) {
    // The wheel acts only over the level view, left of kLevelViewWidth, and only for a nonzero
    // turn.
    if (!state_.fileOpen || !state_.hasCurrentLevel() || x >= kLevelViewWidth || steps == 0) return;
    LevelCanvasState& canvas = state_.canvas;
    if (mods.ctrl) {
        // With Ctrl, a forward turn zooms in one step and a backward turn one step out, whatever
        // the size of steps, choosing steps as the zoom commands do.
        const double* step = steps > 0
                                 ? std::upper_bound(std::begin(kZoomSteps), std::end(kZoomSteps), canvas.zoom)
                                 : std::lower_bound(std::begin(kZoomSteps), std::end(kZoomSteps), canvas.zoom) - 1;
        // When there is no further step in that direction, the zoom stays as it is.
        if (step >= std::begin(kZoomSteps) && step < std::end(kZoomSteps)) zoomTo(*step, x, y);
        return;
    }
    // Away from the user scrolls up (or left with Shift), as in every scrolled view.
    const double by = -steps * kWheelPixels / canvas.zoom;
    // The distance is in level pixels, so one notch moves 80 screen pixels at any zoom: at zoom 2,
    // steps 1 gives by = -40.
    if (mods.shift)
        canvas.scrollX += by;
    else
        canvas.scrollY += by;
    // A scroll past the level's edge is pulled back inside it.
    keepViewInLevel(canvas, state_.store.level(state_.currentLevel));
}

void EditorForm::pickTileCommand() {
    if (!state_.fileOpen || !state_.hasCurrentLevel()) return;
    LevelCanvasState& canvas = state_.canvas;
    const EditorLevel& level = state_.store.level(state_.currentLevel);
    const CellPosition cell = targetCell(canvas);
    // Only a cell inside the level can be picked; elsewhere the command does nothing.
    if (!level.hasGrid() || cell.row < 1 || cell.row > level.height || cell.column < 1 || cell.column > level.width)
        return;
    // A cell of an object of several cells stands for the object.
    std::int32_t code = level.cell(cell.row, cell.column).tile;
    const LevelObjects objects(level, PictureWidths::of(state_.tiles));
    // When the cell belongs to an object, the object's code replaces the cell's own tile.
    if (const LevelObject* object = objects.at(cell.row, cell.column)) code = object->code;
    // A code outside the palette's range is only reported, and the palette choice stays as it was.
    if (code < tile::kFirstPaletteCode || code > tile::kLastPaletteCode) {
        services_.showMessage(MessageIcon::Information,
                              "Column " + std::to_string(cell.column) + ", row " + std::to_string(cell.row) + " holds " +
                                  tileDescription(code) + ", which the palette does not offer.",
                              MessageButton::Ok);
        return;
    }
    // Codes fill the palette three to a row from kFirstPaletteCode: an offset of 7 gives row 2,
    // column 1.
    canvas.paletteRow = (code - tile::kFirstPaletteCode) / 3;
    canvas.paletteCol = (code - tile::kFirstPaletteCode) % 3;
    // The palette shows eight rows from paletteScroll: the picked tile's row comes into sight.
    if (canvas.paletteRow < canvas.paletteScroll) canvas.paletteScroll = canvas.paletteRow;
    // Rows paletteScroll to paletteScroll+7 show; row 10 with scroll 0 sets scroll to 3.
    if (canvas.paletteRow > canvas.paletteScroll + 7) canvas.paletteScroll = canvas.paletteRow - 7;
    // The scroll is held within 0..12.
    canvas.paletteScroll = std::clamp(canvas.paletteScroll, 0, 12);
}

void EditorForm::resizeLevelCommand(int width, int height, ResizeAnchor anchor) {
    if (!state_.fileOpen || !state_.hasCurrentLevel()) return;
    // A stroke still being painted becomes its own step before the resize.
    finishStroke(state_);
    const PictureWidths widths = PictureWidths::of(state_.tiles);
    std::string refusal;
    // Running inside changeLevel makes the cells and properties the resize alters a single "resize
    // level" step; the refusal text comes out through the captured string.
    changeLevel(state_, state_.currentLevel, "resize level",
                [&](EditorLevel& level) { refusal = resizeLevel(level, width, height, anchor, widths); });
    // On a refusal the message is shown, and the selection and the view are left as they were.
    if (!refusal.empty()) {
        services_.showMessage(MessageIcon::Information, refusal, MessageButton::Ok);
        return;
    }
    // After a resize the selection is dropped, and the view is brought back inside the level's new
    // size.
    state_.selection.reset();
    keepViewInLevel(state_.canvas, state_.store.level(state_.currentLevel));
    // An open levels dialog shows the new size.
    services_.levelsChanged();
}

}  // namespace qm
