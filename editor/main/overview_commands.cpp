// The overview of the current level as the editor's window shows it.
#include "editor/main/editor_form.h"
#include "editor/main/overview.h"

namespace qm {

// Without an open file or a current level the size is 0 by 0; otherwise it follows the current
// level, so it changes whenever the current level or its size changes.
PixelRect EditorForm::overviewSize() const {
    if (!state_.fileOpen || !state_.hasCurrentLevel()) return {0, 0, 0, 0};
    return qm::overviewSize(state_.store.level(state_.currentLevel));
}

// With nothing to show, the surface is filled with 0 so no earlier level's picture stays in it.
void EditorForm::drawOverview(Surface& surface) const {
    if (!state_.fileOpen || !state_.hasCurrentLevel()) {
        surface.fill(0);
        return;
    }
    qm::drawOverview(surface, state_.store.level(state_.currentLevel), state_.tileColours, state_.canvas);
}

void EditorForm::overviewClick(int x, int y) {
    if (!state_.fileOpen || !state_.hasCurrentLevel()) return;
    qm::overviewClick(state_.canvas, state_.store.level(state_.currentLevel), x, y);
}

}  // namespace qm
