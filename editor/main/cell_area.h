// A rectangle of cells of a level: a selection, or the cells a tool writes.
#pragma once

#include <algorithm>

namespace qm {

struct CellArea {
    int firstRow = 1;
    int firstColumn = 1;
    int lastRow = 1;
    int lastColumn = 1;

    // The rectangle with these two cells as opposite corners, either way round.
    static CellArea spanning(int rowA, int columnA, int rowB, int columnB) {
        return {std::min(rowA, rowB), std::min(columnA, columnB), std::max(rowA, rowB), std::max(columnA, columnB)};
    }
    int rows() const { return lastRow - firstRow + 1; }
    int columns() const { return lastColumn - firstColumn + 1; }
    bool contains(int row, int column) const {
        return row >= firstRow && row <= lastRow && column >= firstColumn && column <= lastColumn;
    }

    friend bool operator==(const CellArea&, const CellArea&) = default;
};

}  // namespace qm
