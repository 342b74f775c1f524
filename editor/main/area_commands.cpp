// The area tools on the canvas and the selection commands of the Edit menu: rectangles, fills, selecting, copying, cutting and pasting.
#include "editor/main/editor_form.h"
#include "editor/main/store_edits.h"

namespace qm {

// Changing tool drops any drag in progress, so a release after the change paints nothing.
void EditorForm::setTool(AreaTool tool) {
    state_.tool = tool;
    drag_.reset();
}

// A selection made on another level is kept but goes unused while a different level is current.
std::optional<CellArea> EditorForm::currentSelection() const {
    if (state_.selection && state_.selection->level == state_.currentLevel) return state_.selection->area;
    return std::nullopt;
}

template <typename Tool>
void EditorForm::runAreaTool(const std::string& name, Tool&& tool) {
    // Does nothing without an open file and a current level; the tool runs through changeLevel
    // under the edit's name, and a non-empty string it returns is shown as an information box.
    if (!state_.fileOpen || !state_.hasCurrentLevel()) return;
    std::string refusal;
    changeLevel(state_, state_.currentLevel, name, [&](EditorLevel& level) { refusal = tool(level); });
    if (!refusal.empty()) services_.showMessage(MessageIcon::Information, refusal, MessageButton::Ok);
}

void EditorForm::toolPress(MouseButton button) {
    // Only the left and right buttons start anything, and a press during a drag is ignored.
    if (button == MouseButton::Other || drag_) return;
    const CellPosition cell = targetCell(state_.canvas);
    switch (state_.tool) {
    // The pencil starts no drag here.
    case AreaTool::Pencil: return;
    case AreaTool::Fill: {
        const PictureWidths widths = PictureWidths::of(state_.tiles);
        // Right paints kErasePaint; left paints the palette's selected code, and areaPaintOf gives
        // nothing for a code that is not a one-cell tile.
        std::optional<AreaPaint> paint = kErasePaint;
        if (button == MouseButton::Left) paint = areaPaintOf(state_.canvas.selectedCode(), widths);
        if (!paint) {
            services_.showMessage(MessageIcon::Information,
                                  "A fill paints tiles of one cell; paint objects of several cells with the pencil.",
                                  MessageButton::Ok);
            return;
        }
        // A fill acts on the press alone and starts no drag.
        runAreaTool("fill", [&](EditorLevel& level) { return floodFill(level, cell, *paint, widths); });
        return;
    }
    case AreaTool::Select:
        // A right press drops the selection without a drag; a left press selects the pressed cell,
        // and the drag then widens it.
        if (button == MouseButton::Right) {
            state_.selection.reset();
            return;
        }
        state_.selection = EditorState::Selection{state_.currentLevel, CellArea{cell.row, cell.column, cell.row, cell.column}};
        break;
    default: break;
    }
    drag_ = AreaDrag{button, cell, cell};
}

void EditorForm::toolMove() {
    if (!drag_) return;
    drag_->to = targetCell(state_.canvas);
    // While selecting, the selection follows the pointer from the pressed cell.
    if (state_.tool == AreaTool::Select && state_.selection)
        state_.selection->area = CellArea::spanning(drag_->from.row, drag_->from.column, drag_->to.row, drag_->to.column);
}

void EditorForm::toolRelease(MouseButton button) {
    // A release of a button other than the one that started the drag is ignored, and the drag goes
    // on.
    if (!drag_ || drag_->button != button) return;
    const AreaDrag drag = *drag_;
    drag_.reset();
    const CellArea area = CellArea::spanning(drag.from.row, drag.from.column, drag.to.row, drag.to.column);
    if (state_.tool == AreaTool::Select) {
        // The selection keeps to the level.
        const EditorLevel& level = state_.store.level(state_.currentLevel);
        CellArea inside = area;
        inside.firstRow = std::max(inside.firstRow, 1);
        inside.firstColumn = std::max(inside.firstColumn, 1);
        inside.lastRow = std::min(inside.lastRow, level.height);
        inside.lastColumn = std::min(inside.lastColumn, level.width);
        if (inside.firstRow > inside.lastRow || inside.firstColumn > inside.lastColumn)
            state_.selection.reset();
        else
            state_.selection = EditorState::Selection{state_.currentLevel, inside};
        return;
    }
    // Any other tool that started a drag paints a rectangle over the dragged area, outlined only
    // for OutlinedRectangle.
    const bool outlined = state_.tool == AreaTool::OutlinedRectangle;
    const PictureWidths widths = PictureWidths::of(state_.tiles);
    // The paint is worked out on release, so it uses the code selected in the palette at that
    // moment.
    std::optional<AreaPaint> paint = kErasePaint;
    if (button == MouseButton::Left) paint = areaPaintOf(state_.canvas.selectedCode(), widths);
    if (!paint) {
        services_.showMessage(MessageIcon::Information,
                              "A rectangle paints tiles of one cell; paint objects of several cells with the pencil.",
                              MessageButton::Ok);
        return;
    }
    runAreaTool("rectangle", [&](EditorLevel& level) { return paintRectangle(level, area, *paint, outlined, widths); });
}

void EditorForm::copyCommand() {
    if (!state_.fileOpen || !state_.hasCurrentLevel()) return;
    const std::optional<CellArea> area = currentSelection();
    if (!area) {
        services_.showMessage(MessageIcon::Information, "Select the cells to copy first, with the Select tool.",
                              MessageButton::Ok);
        return;
    }
    const std::string refusal =
        copyArea(state_.store.level(state_.currentLevel), *area, PictureWidths::of(state_.tiles), clipboard_);
    if (!refusal.empty()) services_.showMessage(MessageIcon::Information, refusal, MessageButton::Ok);
}

void EditorForm::cutCommand() {
    if (!state_.fileOpen || !state_.hasCurrentLevel()) return;
    const std::optional<CellArea> area = currentSelection();
    if (!area) {
        services_.showMessage(MessageIcon::Information, "Select the cells to cut first, with the Select tool.",
                              MessageButton::Ok);
        return;
    }
    const PictureWidths widths = PictureWidths::of(state_.tiles);
    // Copied into a local clipboard first, so a refused copy leaves both the old clipboard and the
    // level untouched.
    Clipboard cut;
    const std::string refusal = copyArea(state_.store.level(state_.currentLevel), *area, widths, cut);
    if (!refusal.empty()) {
        services_.showMessage(MessageIcon::Information, refusal, MessageButton::Ok);
        return;
    }
    clipboard_ = std::move(cut);
    // The selection holds no part of an object it does not hold whole, so emptying it cuts none.
    runAreaTool("cut", [&](EditorLevel& level) { return paintRectangle(level, *area, kErasePaint, false, widths); });
}

void EditorForm::pasteCommand() {
    if (!state_.fileOpen || !state_.hasCurrentLevel()) return;
    const LevelCanvasState& canvas = state_.canvas;
    CellPosition at;
    // Pastes at the cell under the pointer when it is over the level view, else at the selection's
    // top-left cell, else at the top-left cell in view; for example, scrollY 90 gives row 90 / 40
    // + 1 = 3.
    if (canvas.pointerInside && canvas.mouseX < kLevelViewWidth) {
        at = targetCell(canvas);
    } else if (const std::optional<CellArea> selected = currentSelection()) {
        at = {selected->firstRow, selected->firstColumn};
    } else {
        // The top-left cell in view.
        at = {std::max(1, int(canvas.scrollY) / 40 + 1), std::max(1, int(canvas.scrollX) / 40 + 1)};
    }
    CellArea pasted;
    bool done = false;
    const PictureWidths widths = PictureWidths::of(state_.tiles);
    runAreaTool("paste", [&](EditorLevel& level) {
        std::string refusal = pasteClipboard(level, at, clipboard_, widths, pasted);
        done = refusal.empty();
        return refusal;
    });
    // On success the pasted cells become the selection, ready for another cut or copy; a refused
    // paste leaves the selection as it was.
    if (done) state_.selection = EditorState::Selection{state_.currentLevel, pasted};
}

void EditorForm::selectAllCommand() {
    if (!state_.fileOpen || !state_.hasCurrentLevel()) return;
    const EditorLevel& level = state_.store.level(state_.currentLevel);
    // Replaces any selection, including one made on another level.
    state_.selection = EditorState::Selection{state_.currentLevel, CellArea{1, 1, level.height, level.width}};
}

}  // namespace qm
