// Keys and modifiers as the programs see them, independent of any window system.
#pragma once

namespace qm {

enum class Key {
    Other,
    Escape, Enter, Space, Backspace, Tab,
    Up, Down, Left, Right, PageUp, PageDown,
    F1, F2,
    Delete,
    Letter,   // a letter key; its character arrives through keyPress
};

struct Modifiers {
    bool alt = false;
    bool ctrl = false;
    bool shift = false;

    bool operator==(const Modifiers&) const = default;
};

}  // namespace qm
