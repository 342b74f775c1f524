// The cells one edit changed: found by comparing two grids, stored once per value, swapped back and forth.
#include "editor/main/cell_patch.h"

#include <cassert>
#include <unordered_map>

namespace qm {

namespace {

// Folds the four fields into one value by repeated multiply and xor, then mixes the high bits down
// into the low ones.
struct CellHash {
    std::size_t operator()(const LevelCell& c) const {
        std::uint64_t h = std::uint32_t(c.tile);
        h = h * 0x9E3779B97F4A7C15ull ^ std::uint32_t(c.spare);
        h = h * 0x9E3779B97F4A7C15ull ^ std::uint32_t(c.layer);
        h = h * 0x9E3779B97F4A7C15ull ^ std::uint32_t(c.pattern);
        return std::size_t(h ^ (h >> 29));
    }
};

// One-byte references can index 256 palette entries, 0 to 255.
constexpr std::size_t kNarrowPalette = 256;

}  // namespace

// Walking in index order keeps positions ascending. The 65 536 limit makes every index fit a
// uint16.
CellPatch CellPatch::between(std::span<const LevelCell> before, std::span<const LevelCell> after) {
    assert(before.size() == after.size() && before.size() <= 65536);
    CellPatch patch;
    std::vector<LevelCell> values;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i] == after[i]) continue;
        patch.positions_.push_back(std::uint16_t(i));
        values.push_back(before[i]);
    }
    patch.store(values);
    return patch;
}

const LevelCell& CellPatch::value(std::size_t i) const {
    // An empty narrowRefs_ means the references are held as wide ones.
    return palette_[narrowRefs_.empty() ? wideRefs_[i] : narrowRefs_[i]];
}

void CellPatch::store(const std::vector<LevelCell>& values) {
    palette_.clear();
    narrowRefs_.clear();
    wideRefs_.clear();
    std::unordered_map<LevelCell, std::uint16_t, CellHash> index;
    std::vector<std::uint16_t> refs;
    refs.reserve(values.size());
    for (const LevelCell& v : values) {
        // A repeated value reuses its first index. For example, values A, B, A give palette A, B
        // and references 0, 1, 0.
        auto [it, added] = index.try_emplace(v, std::uint16_t(palette_.size()));
        if (added) palette_.push_back(v);
        refs.push_back(it->second);
    }
    // The width is chosen again on each store, so a patch can move between one-byte and two-byte
    // references as its values change.
    if (palette_.size() <= kNarrowPalette) {
        narrowRefs_.assign(refs.begin(), refs.end());
    } else {
        wideRefs_ = std::move(refs);
    }
    palette_.shrink_to_fit();
    narrowRefs_.shrink_to_fit();
    wideRefs_.shrink_to_fit();
    positions_.shrink_to_fit();
}

// The grid's old values replace the held ones, so after a swap the patch holds the other state.
// Swapping twice leaves the grid as it was.
void CellPatch::swapWith(std::span<LevelCell> grid) {
    std::vector<LevelCell> takenOut;
    takenOut.reserve(positions_.size());
    for (std::size_t i = 0; i < positions_.size(); ++i) {
        LevelCell& cell = grid[positions_[i]];
        takenOut.push_back(cell);
        cell = value(i);
    }
    store(takenOut);
}

std::size_t CellPatch::memoryBytes() const {
    // Narrow references cost one byte each, so their capacity is counted without a size factor.
    return positions_.capacity() * sizeof(std::uint16_t) + palette_.capacity() * sizeof(LevelCell) +
           narrowRefs_.capacity() + wideRefs_.capacity() * sizeof(std::uint16_t);
}

}  // namespace qm
