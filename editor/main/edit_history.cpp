// The undo history: steps of recorded changes, undone in reverse order and redone in order.
#include "editor/main/edit_history.h"

#include <cassert>
#include <utility>

namespace qm {

// Only the outermost begin opens a step, and only its name and view count. `after` is a
// placeholder until end.
void EditHistory::begin(const std::string& name, const EditView& view) {
    if (depth_++ > 0) return;
    open_ = Step{name, {}, view, view};
}

void EditHistory::end(const EditView& view) {
    assert(depth_ > 0);
    // Only the end matching the outermost begin closes the step. A step with no changes is dropped
    // without touching the steps or the saved position.
    if (--depth_ > 0) return;
    if (open_.changes.empty()) return;
    open_.after = view;
    // A new step replaces the steps that were undone; a saved state among them is gone.
    if (saved_ != kNoPosition && saved_ > position_) saved_ = kNoPosition;
    // Drops every undone step, so redo is no longer possible after a new step.
    steps_.resize(position_);
    open_.changes.shrink_to_fit();
    steps_.push_back(std::move(open_));
    // Resets the moved-from step so the next begin starts clean.
    open_ = Step{};
    ++position_;
}

void EditHistory::record(Change change) {
    assert(depth_ > 0);
    open_.changes.push_back(std::move(change));
}

void EditHistory::recordCells(int level, CellPatch patch) {
    // An empty patch changed nothing, so it is not recorded.
    if (!patch.empty()) record(CellsChange{level, std::move(patch)});
}

void EditHistory::recordProperties(int level, LevelProperties before) {
    record(PropertiesChange{level, std::move(before)});
}

void EditHistory::recordInsertion(int at, const EditorLevel& level) {
    record(Insertion{at, PackedLevel::of(level)});
}

void EditHistory::recordRemoval(int at, const EditorLevel& level) {
    // A level inserted by this very step and changed only in itself since: the step forgets it.
    std::vector<Change>& changes = open_.changes;
    // Walks back from the newest change. The search goes on only past cells and properties changes
    // of level `at`; any other change ends it, and then the removal is recorded.
    for (std::size_t i = changes.size(); i-- > 0;) {
        if (const auto* inserted = std::get_if<Insertion>(&changes[i]); inserted && inserted->at == at) {
            // Drops the insertion together with every change after it, all of which concern only
            // this level.
            changes.erase(changes.begin() + std::ptrdiff_t(i), changes.end());
            return;
        }
        const auto* cells = std::get_if<CellsChange>(&changes[i]);
        const auto* properties = std::get_if<PropertiesChange>(&changes[i]);
        if (!(cells && cells->level == at) && !(properties && properties->level == at)) break;
    }
    record(Removal{at, PackedLevel::of(level)});
}

void EditHistory::recordSwap(int a, int b) {
    record(Swap{a, b});
}

void EditHistory::apply(Change& change, LevelStore& store, bool forward) {
    // Cells and properties changes swap their held values with the store, so the same call serves
    // both directions. Insertion and removal use `forward` to choose insert or remove.
    if (auto* cells = std::get_if<CellsChange>(&change)) {
        cells->patch.swapWith(store.level(cells->level).grid);
    } else if (auto* properties = std::get_if<PropertiesChange>(&change)) {
        EditorLevel& level = store.level(properties->level);
        // Captures the current values before applying the held ones, then keeps them, so the next
        // apply turns the change back.
        LevelProperties now = LevelProperties::of(level);
        properties->other.applyTo(level);
        properties->other = std::move(now);
    } else if (auto* inserted = std::get_if<Insertion>(&change)) {
        if (forward)
            store.insertLevel(inserted->at, inserted->level.unpack());
        else
            store.removeLevel(inserted->at);
    } else if (auto* removed = std::get_if<Removal>(&change)) {
        if (forward)
            store.removeLevel(removed->at);
        else
            store.insertLevel(removed->at, removed->level.unpack());
    } else if (auto* swap = std::get_if<Swap>(&change)) {
        store.swapLevels(swap->a, swap->b);
    }
}

std::string EditHistory::undoName() const {
    return canUndo() ? steps_[position_ - 1].name : std::string();
}

std::string EditHistory::redoName() const {
    return canRedo() ? steps_[position_].name : std::string();
}

EditView EditHistory::undo(LevelStore& store) {
    assert(canUndo() && depth_ == 0);
    Step& step = steps_[--position_];
    // Changes are undone newest first, so each finds the store as it was right after it was made.
    for (auto it = step.changes.rbegin(); it != step.changes.rend(); ++it) apply(*it, store, false);
    return step.before;
}

EditView EditHistory::redo(LevelStore& store) {
    assert(canRedo() && depth_ == 0);
    Step& step = steps_[position_++];
    // Redo replays the changes in the order they were recorded.
    for (Change& change : step.changes) apply(change, store, true);
    return step.after;
}

void EditHistory::clear() {
    steps_.clear();
    steps_.shrink_to_fit();
    position_ = 0;
    // A fresh file counts as saved at position 0.
    saved_ = 0;
    depth_ = 0;
    open_ = Step{};
}

std::size_t EditHistory::memoryOf(const Change& change) {
    if (const auto* cells = std::get_if<CellsChange>(&change)) return cells->patch.memoryBytes();
    if (const auto* properties = std::get_if<PropertiesChange>(&change))
        return properties->other.tileSetFile.capacity() + properties->other.levelName.capacity();
    if (const auto* inserted = std::get_if<Insertion>(&change)) return inserted->level.memoryBytes();
    if (const auto* removed = std::get_if<Removal>(&change)) return removed->level.memoryBytes();
    // A swap keeps nothing on the heap.
    return 0;
}

std::size_t EditHistory::memoryBytes() const {
    // Counts the Step slots by capacity, then each step's name, its change slots and what each
    // change holds.
    std::size_t bytes = steps_.capacity() * sizeof(Step);
    for (const Step& step : steps_) {
        bytes += step.name.capacity() + step.changes.capacity() * sizeof(Change);
        for (const Change& change : step.changes) bytes += memoryOf(change);
    }
    return bytes;
}

}  // namespace qm
