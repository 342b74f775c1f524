// A list of fixed capacity kept in creation order: appended at the end, removed by shifting the later entries down.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace qm {

// Only the entries in use are stored, compared and copied: a copy of a list of 1000 places holding
// three entries moves three, so that the play state is cheap to copy.
template <class T, int Capacity>
struct FixedList {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                  "entries are copied as plain bytes");
    static constexpr int kCapacity = Capacity;

    int count = 0;

    FixedList() {}
    FixedList(const FixedList& other) : count(other.count) {
        std::uninitialized_copy_n(other.storage_.items, count, storage_.items);
    }
    FixedList& operator=(const FixedList& other) {
        if (this != &other) {
            count = other.count;
            std::uninitialized_copy_n(other.storage_.items, count, storage_.items);
        }
        return *this;
    }

    bool full() const { return count >= Capacity; }
    // Appends a copy of `entry`; false (and nothing changes) when the list is full.
    bool append(const T& entry) {
        if (full()) return false;
        std::construct_at(&storage_.items[count++], entry);
        return true;
    }
    // Removes entry i (0-based, below count); the later entries move down one place.
    void removeAt(int i) {
        for (int k = i; k + 1 < count; ++k) storage_.items[k] = storage_.items[k + 1];
        --count;
    }
    void clear() { count = 0; }
    T& operator[](int i) { return storage_.items[i]; }
    const T& operator[](int i) const { return storage_.items[i]; }
    T* begin() { return storage_.items; }
    T* end() { return storage_.items + count; }
    const T* begin() const { return storage_.items; }
    const T* end() const { return storage_.items + count; }

    // Lists are equal when they hold equal entries in the same order.
    bool operator==(const FixedList& other) const {
        return count == other.count && std::equal(begin(), end(), other.begin());
    }

private:
    // Places beyond count hold nothing: they are neither set up nor copied.
    union Storage {
        Storage() {}
        T items[Capacity];
    } storage_;
};

}  // namespace qm
