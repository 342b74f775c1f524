// The undo history of the open file: each step keeps what it changed in the store, so it can be undone and redone.
#pragma once

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "editor/main/cell_patch.h"
#include "editor/main/level_properties.h"
#include "editor/main/level_store.h"
#include "editor/main/packed_level.h"

namespace qm {

// The level shown and the level a withdrawn one goes back to: what undo and redo bring back
// with the store, so the change undone is on the canvas.
struct EditView {
    int currentLevel = 0;
    int previousLevel = 0;
    friend bool operator==(const EditView&, const EditView&) = default;
};

class EditHistory {
public:
    // A step is open from begin to the matching end; every change recorded meanwhile is part of
    // it. A begin inside an open step only joins it, so a command made of smaller edits is one
    // step under the command's name. A step that changed nothing is not kept.
    void begin(const std::string& name, const EditView& view);
    void end(const EditView& view);
    bool stepOpen() const { return depth_ > 0; }

    // The changes, recorded in the order they are made to the store. Each needs an open step.
    // Cells: a patch holding the values the level's grid held before.
    void recordCells(int level, CellPatch patch);
    // Properties: what level `level` held before they were changed.
    void recordProperties(int level, LevelProperties before);
    // Level `at` was inserted and now holds `level`.
    void recordInsertion(int at, const EditorLevel& level);
    // Level `at`, holding `level`, is about to be removed. When it is a level the open step
    // itself inserted, the step forgets both instead, with the changes made to it in between.
    void recordRemoval(int at, const EditorLevel& level);
    // Levels a and b were exchanged.
    void recordSwap(int a, int b);

    bool canUndo() const { return position_ > 0; }
    bool canRedo() const { return position_ < steps_.size(); }
    // The name of the step undo or redo would act on ("paint", "delete level"), or "".
    std::string undoName() const;
    std::string redoName() const;
    // Takes the store back before the last step, or forward over the next one; returns the view
    // to show. Must only be called when canUndo / canRedo.
    EditView undo(LevelStore& store);
    EditView redo(LevelStore& store);

    // Forgets every step (a file opened or created).
    void clear();
    // The store is what the file on disk holds now; an undo or redo back to here is no change.
    void markSaved() { saved_ = position_; }
    bool atSavedState() const { return saved_ == position_; }

    std::size_t stepCount() const { return steps_.size(); }
    // Bytes the history keeps on the heap.
    std::size_t memoryBytes() const;

private:
    struct CellsChange {
        int level;
        CellPatch patch;
    };
    struct PropertiesChange {
        int level;
        LevelProperties other;  // the values the level does not hold now
    };
    struct Insertion {
        int at;
        PackedLevel level;
    };
    struct Removal {
        int at;
        PackedLevel level;
    };
    struct Swap {
        int a;
        int b;
    };
    using Change = std::variant<CellsChange, PropertiesChange, Insertion, Removal, Swap>;

    struct Step {
        std::string name;
        std::vector<Change> changes;
        EditView before;
        EditView after;
    };

    static void apply(Change& change, LevelStore& store, bool forward);
    static std::size_t memoryOf(const Change& change);
    void record(Change change);

    std::vector<Step> steps_;
    std::size_t position_ = 0;  // steps before it are done, the rest undone
    // The position the file on disk matches; none once the steps that led there are gone.
    static constexpr std::size_t kNoPosition = std::size_t(-1);
    std::size_t saved_ = 0;
    int depth_ = 0;
    Step open_;
};

}  // namespace qm
