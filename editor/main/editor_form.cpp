// The editor's main window logic: start-up, frame handler, focus caption, keys, the mouse on the canvas and what the canvas marks.
#include "editor/main/editor_form.h"

#include <cstdlib>
#include <utility>

#include "editor/main/level_objects.h"
#include "editor/main/mouse_editing.h"
#include "editor/main/store_edits.h"
#include "levelsfile/tile_names.h"
#include "platform/data_package.h"

namespace qm {

EditorForm::EditorForm(EditorServices& services) : services_(services) {}

bool EditorForm::formCreate(const std::string& programFolder, std::string& error) {
    state_.programFolder = programFolder;
    if (state_.programFolder.empty() || state_.programFolder.back() != '/') state_.programFolder.push_back('/');
    state_.store.header.levelCount = 0;
    state_.store.header.levelOffsets.fill(0);
    // Nothing is drawn until a levels file is open and its first level accepted.
    setTimer(false);
    state_.fileOpen = false;
    surface_.fill(0);
    state_.loadedTileSet.clear();
    DataPackage package;
    if (!loadDataPackage(state_.programFolder + "editor.dxg", package, error)) return false;
    state_.interface = std::move(package.pictures);
    recent_.set(services_.loadRecentFiles());
    return true;
}

void EditorForm::setTimer(bool enabled) {
    timerEnabled_ = enabled;
    services_.setTimerRunning(enabled);
}

void EditorForm::setPointerHidden(bool hidden) {
    if (pointerHidden_ == hidden) return;
    pointerHidden_ = hidden;
    services_.setCanvasPointerHidden(hidden);
}

void EditorForm::setFileClosed() {
    state_.fileOpen = false;
    // The changes of the file closed can no longer be undone, and its cells are not selected.
    state_.stroke = {};
    state_.history.clear();
    state_.selection.reset();
    drag_.reset();
    setPointerHidden(false);
}

bool EditorForm::timerTick(int lag) {
    FrameKey key;
    key.levelShown = state_.fileOpen && state_.hasCurrentLevel();
    if (!key.levelShown) {
        // Nothing on the canvas draws a pointer: the system's comes back (a file without levels).
        setPointerHidden(false);
        if (drawnKey_ == key) return false;
        surface_.fill(0);
        drawnKey_ = key;
        drawnCells_.clear();
        return true;
    }
    const EditorLevel& level = std::as_const(state_.store).level(state_.currentLevel);
    key.pointer = scrollLevelView(state_.canvas, level, lag);
    key.currentLevel = state_.currentLevel;
    key.canvas = state_.canvas;
    key.marks = canvasMarks();
    key.tiles = state_.tiles.items.data();
    key.tileCount = state_.tiles.count();
    key.width = level.width;
    key.height = level.height;
    if (drawnKey_ == key && drawnCells_ == level.grid) return false;
    if (state_.canvas.zoom != 1.0 && (zoomed_.zoom != state_.canvas.zoom || zoomed_.source != key.tiles ||
                                      zoomed_.sourceCount != key.tileCount))
        zoomed_ = zoomPictures(state_.tiles, state_.interface, state_.canvas.zoom);
    drawLevelCanvas(state_.canvas, surface_, level, state_.tiles, state_.interface, key.pointer, key.marks, &zoomed_);
    drawnKey_ = key;
    drawnCells_ = level.grid;
    return true;
}

void EditorForm::timerActivate() {
    services_.setCaption(kAppTitle);
}

void EditorForm::timerDeactivate() {
    services_.setCaption(std::string(kAppTitle) + " [Pause]");
    // Space let go in another window is never seen here.
    spaceHeld_ = false;
}

void EditorForm::keyDown(Key key, Modifiers mods) {
    if (key == Key::Space) spaceHeld_ = true;
    if (key == Key::Escape) {
        exitCommand();
    } else if (key == Key::Enter && mods.alt) {
        services_.showMessage(MessageIcon::Information, kNoFullScreen, MessageButton::Ok);
    }
}

void EditorForm::mouseDown(MouseButton button, int x, int y) {
    if (!state_.fileOpen) return;
    LevelCanvasState& canvas = state_.canvas;
    // A drag that moves the view: the middle button, or the left one with Space held.
    if (x < kLevelViewWidth && !pan_ && !canvas.leftHeld && !canvas.rightHeld &&
        (button == MouseButton::Middle || (button == MouseButton::Left && spaceHeld_))) {
        pan_ = PanDrag{button, x, y, canvas.scrollX, canvas.scrollY};
        return;
    }
    if (button == MouseButton::Left) canvas.leftHeld = true;
    if (button == MouseButton::Right) canvas.rightHeld = true;
    if (x > kLevelViewWidth) pressPalette(canvas, x, y);
    if (state_.tool != AreaTool::Pencil) {
        if (x < kLevelViewWidth && state_.hasCurrentLevel()) toolPress(button);
        return;
    }
    // The press position itself is not stored: the paint goes where the last move left the pointer.
    if (canvas.leftHeld && x < kLevelViewWidth && state_.hasCurrentLevel()) {
        beginStroke(state_, state_.currentLevel, "paint");
        pencilPaint(PaintMode::Press);
    }
}

void EditorForm::pencilPaint(PaintMode mode) {
    LevelCanvasState& canvas = state_.canvas;
    EditorLevel& level = state_.store.level(state_.currentLevel);
    const int code = canvas.selectedCode();
    const CellPosition target = targetCell(canvas);
    const PictureWidths widths = PictureWidths::of(state_.tiles);
    const std::vector<FootprintCell> footprint = paintFootprint(code, widths);
    std::size_t inside = 0;
    for (const FootprintCell& f : footprint) {
        const int row = target.row + f.rowOffset, column = target.column + f.columnOffset;
        inside += row >= 1 && row <= level.height && column >= 1 && column <= level.width ? 1 : 0;
    }
    // An object of several cells is painted whole: one that would reach past the level's edge is
    // refused, and the stroke ends there (what it painted before stays, one step).
    if (inside > 0 && inside < footprint.size()) {
        canvas.leftHeld = false;
        finishStroke(state_);
        services_.showMessage(MessageIcon::Information,
                              "The " + tileDescription(code) + " takes " + std::to_string(footprint.size()) +
                                  " cells from column " + std::to_string(target.column) + ", row " +
                                  std::to_string(target.row) + ", and some of them lie outside the level of " +
                                  std::to_string(level.width) + " x " + std::to_string(level.height) +
                                  " cells: objects are painted whole or not at all.",
                              MessageButton::Ok);
        return;
    }
    paintStep(level, code, target, mode, widths);
}

void EditorForm::mouseMove(int x, int y) {
    if (!state_.fileOpen) return;
    LevelCanvasState& canvas = state_.canvas;
    canvas.mouseX = x;
    canvas.mouseY = y;
    canvas.pointerInside = x >= 0 && x < kCanvasWidth && y >= 0 && y < kCanvasHeight;
    if (pan_) {
        pan_->moved = pan_->moved || std::abs(x - pan_->x) + std::abs(y - pan_->y) > 3;
        canvas.scrollX = pan_->scrollX - (x - pan_->x) / canvas.zoom;
        canvas.scrollY = pan_->scrollY - (y - pan_->y) / canvas.zoom;
        if (state_.hasCurrentLevel()) keepViewInLevel(canvas, state_.store.level(state_.currentLevel));
        return;
    }
    if (state_.tool != AreaTool::Pencil) {
        if (state_.hasCurrentLevel()) toolMove();
        return;
    }
    if (x >= kLevelViewWidth || !state_.hasCurrentLevel()) return;
    if (canvas.leftHeld || canvas.rightHeld)
        beginStroke(state_, state_.currentLevel, canvas.leftHeld ? "paint" : "erase");
    if (canvas.leftHeld) pencilPaint(PaintMode::Drag);
    if (canvas.rightHeld) eraseStep(state_.store.level(state_.currentLevel), targetCell(canvas));
}

void EditorForm::mouseUp(MouseButton button) {
    if (pan_ && pan_->button == button) {
        const bool click = !pan_->moved;
        pan_.reset();
        if (click && button == MouseButton::Middle && state_.fileOpen) pickTileCommand();
        return;
    }
    if (button == MouseButton::Left) state_.canvas.leftHeld = false;
    if (button == MouseButton::Right) state_.canvas.rightHeld = false;
    if (state_.fileOpen && state_.hasCurrentLevel()) toolRelease(button);
    // A stroke ends when the last button is let go: one step of the history.
    if (!state_.canvas.leftHeld && !state_.canvas.rightHeld) finishStroke(state_);
}

void EditorForm::mouseLeave() {
    state_.canvas.pointerInside = false;
}

std::string EditorForm::toolTipAt(int x, int y) const {
    if (!state_.fileOpen) return "";
    const std::optional<int> code = paletteCodeAt(state_.canvas, x, y);
    return code ? tileDescription(*code) : "";
}

CanvasMarks EditorForm::canvasMarks() const {
    CanvasMarks marks;
    if (!state_.hasCurrentLevel()) return marks;
    const EditorLevel& level = state_.store.level(state_.currentLevel);
    marks.gridLines = state_.gridLines;
    // The cell the game starts the player in.
    const int column = level.startX / 40, row = level.startY / 40;
    if (level.startX >= 0 && level.startY >= 0 && column >= 1 && column <= level.width && row >= 1 &&
        row <= level.height)
        marks.start = CellArea{row, column, row, column};
    marks.selection = currentSelection();
    if (drag_ && state_.tool != AreaTool::Select)
        marks.preview = CellArea::spanning(drag_->from.row, drag_->from.column, drag_->to.row, drag_->to.column);
    return marks;
}

}  // namespace qm
