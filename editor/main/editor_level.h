// One level as the editor holds it: its properties and a full 100 x 100 grid, of which width x height is in use.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "levelsfile/levels_model.h"

namespace qm {

// Rows and columns of every level's grid in the store.
inline constexpr int kEditorGridSide = kMaxLevelSide;

struct EditorLevel {
    std::string tileSetFile;
    std::string levelName;
    std::int32_t startX = 0;
    std::int32_t startY = 0;
    std::int32_t spareWord = 0;
    std::int32_t width = 0;   // columns in use, 1..100 once the level has been added or read
    std::int32_t height = 0;  // rows in use
    // kEditorGridSide x kEditorGridSide cells, row by row, or none at all in a slot never used
    // (which stands for cells of zeros; see allocate). Cells beyond width and height keep what was
    // painted there; they are neither shown nor saved.
    std::vector<LevelCell> grid;
    std::int32_t infotronsNeeded = 0;

    static constexpr bool contains(int row, int column) {
        return row >= 1 && row <= kEditorGridSide && column >= 1 && column <= kEditorGridSide;
    }
    bool hasGrid() const { return !grid.empty(); }
    // Gives a slot never used its grid of zeros; does nothing to a grid that is there.
    void allocate();

    // Cell (row, column), both counted from 1; they must satisfy contains() and the grid must be
    // allocated.
    LevelCell& cell(int row, int column) { return grid[index(row, column)]; }
    const LevelCell& cell(int row, int column) const { return grid[index(row, column)]; }

    // Every field as a newly added level has it: "computer.dxg", "Untitled", start (100, 100),
    // 40 x 40, every one of the 100 x 100 cells (16, 0, 100, 0).
    void makeNew();

    // The level as the file holds it: rows 1..height and columns 1..width of the grid (a width or
    // height outside 1..100 is taken as the nearest bound).
    LevelRecord toRecord() const;
    // Takes the record's fields and its width x height cells; the rest of the grid keeps what it
    // held (zeros in a slot never used). The record must have a width and height of 1..100 and
    // hold that many cells.
    void readRecord(const LevelRecord& record);

    friend bool operator==(const EditorLevel&, const EditorLevel&) = default;

private:
    static std::size_t index(int row, int column) {
        return std::size_t(row - 1) * kEditorGridSide + std::size_t(column - 1);
    }
};

}  // namespace qm
