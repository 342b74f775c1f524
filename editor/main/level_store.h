// The open levels file in memory: its header and 200 level slots, numbered from 1.
#pragma once

#include <string>
#include <vector>

#include "editor/main/editor_level.h"
#include "levelsfile/levels_model.h"

namespace qm {

class LevelStore {
public:
    static constexpr int kCapacity = 200;

    Tlevels header;  // levelCount says how many of the slots, from 1, are levels of the file

    LevelStore() : slots_(kCapacity) {}

    int levelCount() const { return header.levelCount; }
    static constexpr bool isSlot(int k) { return k >= 1 && k <= kCapacity; }
    // Slot k (1..200). The changeable one gives a slot never used its grid first.
    EditorLevel& level(int k);
    const EditorLevel& level(int k) const { return slots_[std::size_t(k - 1)]; }

    // Levels 1..levelCount as the file is written.
    LevelsFile toFile() const;
    // Takes a file read from disk: the header, and levels 1..levelCount into their slots (only
    // the cells in use change). Refuses a file of more than 200 levels, changing nothing.
    bool takeFile(const LevelsFile& file, std::string& error);

    void swapLevels(int a, int b);
    // Level k := level k + 1 for k from `from` to levelCount - 1 (the last slot keeps its copy).
    void shiftDown(int from);
    // Removes level `at` (1..levelCount): the later ones move up a place, the count goes down.
    void removeLevel(int at);
    // Puts `level` at place `at` (1..levelCount + 1), the levels from there on moving down a
    // place. The store must hold fewer than kCapacity levels.
    void insertLevel(int at, EditorLevel level);

private:
    std::vector<EditorLevel> slots_;
};

}  // namespace qm
