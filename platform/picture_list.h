// Named, indexed pictures cut into equal patterns, as loaded from a data package.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class PictureItem {
public:
    std::string name;
    int width = 0;          // whole picture, pixels
    int height = 0;
    int patternWidth = 0;   // size of one pattern; equal to width/height when not cut
    int patternHeight = 0;
    int skipWidth = 0;      // drawing offsets the programs subtract from a cell's position
    int skipHeight = 0;
    bool transparent = false;
    std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, row-major, width * height

    // Patterns are numbered from 0 left to right, then top to bottom.
    int patternColumns() const { return patternWidth > 0 ? width / patternWidth : 0; }
    int patternRows() const { return patternHeight > 0 ? height / patternHeight : 0; }
    int patternCount() const { return patternColumns() * patternRows(); }
    // The width used for spacing: the pattern width.
    int drawWidth() const { return patternWidth; }
};

class PictureList {
public:
    std::vector<PictureItem> items;

    int count() const { return static_cast<int>(items.size()); }
    bool empty() const { return items.empty(); }
    // nullptr when out of range / not found (names compare exactly).
    const PictureItem* at(int index) const;
    const PictureItem* find(std::string_view name) const;
    int indexOf(std::string_view name) const;  // -1 when not found
};

}  // namespace qm
