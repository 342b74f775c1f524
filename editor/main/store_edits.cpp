// Changing the store through the undo history: groups, strokes, and the changes of levels and of the list of levels.
#include "editor/main/store_edits.h"

namespace qm {

// Only the outermost group, with no step open yet, records a stroke being painted as its own step
// first; inside another group history.begin joins the step already open.
EditGroup::EditGroup(EditorState& state, const std::string& name) : state_(state) {
    if (!state_.history.stepOpen()) finishStroke(state_);
    state_.history.begin(name, state_.view());
}

// The step ends with the view as it is after the change, begin having taken the view from before
// it.
EditGroup::~EditGroup() {
    state_.history.end(state_.view());
}

void beginStroke(EditorState& state, int k, const std::string& name) {
    // A stroke going on keeps its first name and its first copy of the grid, so the whole stroke
    // is one step.
    if (state.stroke.open() && state.stroke.level == k) return;
    finishStroke(state);
    state.stroke.level = k;
    state.stroke.name = name;
    // The whole grid is copied here, so the patch made at the finish covers every cell changed
    // since the stroke began.
    state.stroke.before = state.store.level(k).grid;
    state.stroke.view = state.view();
}

void finishStroke(EditorState& state) {
    if (!state.stroke.open()) return;
    // The stroke is moved out and reset before anything is recorded, so it ends closed even when
    // its level is gone.
    EditorState::Stroke stroke = std::move(state.stroke);
    state.stroke = {};
    // A level that has no slot any more drops the stroke unrecorded.
    if (!state.store.isSlot(stroke.level)) return;
    state.history.begin(stroke.name, stroke.view);
    state.history.recordCells(stroke.level, CellPatch::between(stroke.before, state.store.level(stroke.level).grid));
    state.history.end(state.view());
}

namespace detail {

LevelBefore levelBefore(EditorState& state, int k) {
    const EditorLevel& level = state.store.level(k);
    return {LevelProperties::of(level), level.grid};
}

void recordLevelChange(EditorState& state, int k, const LevelBefore& before) {
    const EditorLevel& level = state.store.level(k);
    // Properties are recorded only when they differ; cells always go through CellPatch::between.
    if (!(LevelProperties::of(level) == before.properties)) state.history.recordProperties(k, before.properties);
    state.history.recordCells(k, CellPatch::between(before.grid, level.grid));
}

}  // namespace detail

void setLevelProperties(EditorState& state, int k, const LevelProperties& properties, const std::string& name) {
    EditorLevel& level = state.store.level(k);
    LevelProperties before = LevelProperties::of(level);
    // Equal properties open no group, so no step is added to the history.
    if (before == properties) return;
    EditGroup group(state, name);
    properties.applyTo(level);
    state.history.recordProperties(k, std::move(before));
}

void exchangeLevels(EditorState& state, int a, int b, const std::string& name) {
    EditGroup group(state, name);
    state.store.swapLevels(a, b);
    state.history.recordSwap(a, b);
}

void removeLevel(EditorState& state, int k, const std::string& name) {
    EditGroup group(state, name);
    // The level is recorded before removal, while store.level(k) still holds it.
    state.history.recordRemoval(k, state.store.level(k));
    state.store.removeLevel(k);
}

}  // namespace qm
