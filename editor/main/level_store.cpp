// The open levels file in memory: conversion to and from the file's model, and rearranging its levels.
#include "editor/main/level_store.h"

#include <algorithm>
#include <utility>

namespace qm {

EditorLevel& LevelStore::level(int k) {
    EditorLevel& slot = slots_[std::size_t(k - 1)];
    // Runs on every access through this overload; the const overload skips it.
    slot.allocate();
    return slot;
}

LevelsFile LevelStore::toFile() const {
    LevelsFile file;
    file.header = header;
    // A header count above 200 writes 200 levels, and the written header is set to match them.
    const int count = std::min(header.levelCount, kCapacity);
    file.header.levelCount = count;
    file.levels.reserve(std::size_t(count));
    for (int k = 1; k <= count; ++k) file.levels.push_back(level(k).toRecord());
    return file;
}

bool LevelStore::takeFile(const LevelsFile& file, std::string& error) {
    // Both checks come before any change, so a refused file leaves the header and the slots as
    // they were.
    if (file.header.levelCount > kCapacity || file.levels.size() > std::size_t(kCapacity)) {
        error = "it holds " + std::to_string(file.header.levelCount) + " levels; the editor holds at most " +
                std::to_string(kCapacity);
        return false;
    }
    header = file.header;
    // Runs over the records actually read rather than the header's count; slots past them keep
    // whatever they held.
    for (std::size_t i = 0; i < file.levels.size(); ++i) level(int(i) + 1).readRecord(file.levels[i]);
    return true;
}

void LevelStore::swapLevels(int a, int b) {
    std::swap(slots_[std::size_t(a - 1)], slots_[std::size_t(b - 1)]);
}

void LevelStore::shiftDown(int from) {
    if (from < 1) return;
    // Slots from..count-1 take their successors. With 5 levels and from 2, slots 2 to 4 take 3 to
    // 5, and slot 5 keeps its copy.
    for (int k = from; k < header.levelCount && k < kCapacity; ++k)
        slots_[std::size_t(k - 1)] = slots_[std::size_t(k)];
}

void LevelStore::removeLevel(int at) {
    shiftDown(at);
    // The count never goes below zero.
    if (header.levelCount > 0) --header.levelCount;
}

void LevelStore::insertLevel(int at, EditorLevel level) {
    // Moves from the back, so each level is moved before its slot is overwritten. With 3 levels
    // and at 2, slot 4 takes 3, then slot 3 takes 2, and slot 2 gets `level`.
    for (int k = header.levelCount; k >= at; --k) slots_[std::size_t(k)] = std::move(slots_[std::size_t(k - 1)]);
    slots_[std::size_t(at - 1)] = std::move(level);
    ++header.levelCount;
}

}  // namespace qm
