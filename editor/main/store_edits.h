// Changing the open file's store through the undo history: every change of a level's cells, its properties or the list of levels is recorded.
#pragma once

#include <string>
#include <utility>

#include "editor/main/editor_state.h"

namespace qm {

// Opens a step of the history for as long as it lives, named for the command ("add level");
// the changes made meanwhile are one step, to undo and redo at once. Inside another group it
// joins that one. A stroke still being painted is made a step of its own first.
class EditGroup {
public:
    EditGroup(EditorState& state, const std::string& name);
    ~EditGroup();
    EditGroup(const EditGroup&) = delete;
    EditGroup& operator=(const EditGroup&) = delete;

private:
    EditorState& state_;
};

// A stroke on level k: from its first painted cell until the buttons are released, the cells it
// changes become one step named `name` ("paint", "erase"). A stroke already open on that level
// goes on (keeping its name); one open on another level is finished first.
void beginStroke(EditorState& state, int k, const std::string& name);
// Records the open stroke, if any, as a step (none when it changed nothing).
void finishStroke(EditorState& state);

// Lets `change` alter level k (its cells, its properties or both) and records what it altered.
template <typename Change>
void changeLevel(EditorState& state, int k, const std::string& name, Change&& change);

// Sets level k's properties; a change only when they differ from what it holds.
void setLevelProperties(EditorState& state, int k, const LevelProperties& properties, const std::string& name);
// Exchanges levels a and b.
void exchangeLevels(EditorState& state, int a, int b, const std::string& name);
// Removes level k (1..levelCount), the later ones moving up.
void removeLevel(EditorState& state, int k, const std::string& name);

// Internals of changeLevel.
namespace detail {
struct LevelBefore {
    LevelProperties properties;
    std::vector<LevelCell> grid;
};
LevelBefore levelBefore(EditorState& state, int k);
void recordLevelChange(EditorState& state, int k, const LevelBefore& before);
}  // namespace detail

template <typename Change>
void changeLevel(EditorState& state, int k, const std::string& name, Change&& change) {
    EditGroup group(state, name);
    const detail::LevelBefore before = detail::levelBefore(state, k);
    std::forward<Change>(change)(state.store.level(k));
    detail::recordLevelChange(state, k, before);
}

}  // namespace qm
