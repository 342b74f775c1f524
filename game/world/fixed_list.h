// A list of fixed capacity kept in creation order: appended at the end, removed by shifting the later entries down.
#pragma once

#include <array>
#include <cstddef>

namespace qm {

template <class T, int Capacity>
struct FixedList {
    static constexpr int kCapacity = Capacity;

    std::array<T, Capacity> items{};
    int count = 0;

    bool full() const { return count >= Capacity; }
    // Appends a copy of `entry`; false (and nothing changes) when the list is full.
    bool append(const T& entry) {
        if (full()) return false;
        items[static_cast<std::size_t>(count++)] = entry;
        return true;
    }
    // Removes entry i (0-based, below count); the later entries move down one place and the
    // freed slot goes back to its initial value, so two lists with the same entries compare equal.
    void removeAt(int i) {
        for (int k = i; k + 1 < count; ++k) items[static_cast<std::size_t>(k)] = items[static_cast<std::size_t>(k + 1)];
        items[static_cast<std::size_t>(--count)] = T{};
    }
    void clear() {
        for (int k = 0; k < count; ++k) items[static_cast<std::size_t>(k)] = T{};
        count = 0;
    }
    T& operator[](int i) { return items[static_cast<std::size_t>(i)]; }
    const T& operator[](int i) const { return items[static_cast<std::size_t>(i)]; }
    T* begin() { return items.data(); }
    T* end() { return items.data() + count; }
    const T* begin() const { return items.data(); }
    const T* end() const { return items.data() + count; }

    bool operator==(const FixedList&) const = default;
};

}  // namespace qm
