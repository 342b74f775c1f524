// Key and joystick bindings of the input bits, and the conversion of typed text.
#include "platform/sdl/input_mapping.h"

#include <cstdint>

namespace qm {

// Each direction has three keys, a letter, an arrow and a keypad digit; F2 gives Button9, and any
// other key gives no bit.
std::optional<InputBit> bitForKey(int hidUsage) {
    switch (hidUsage) {
    case hid::K: case hid::Up: case hid::Keypad8: return InputBit::Up;
    case hid::J: case hid::Down: case hid::Keypad2: return InputBit::Down;
    case hid::H: case hid::Left: case hid::Keypad4: return InputBit::Left;
    case hid::L: case hid::Right: case hid::Keypad6: return InputBit::Right;
    case hid::Z: case hid::Space: return InputBit::Button1;
    case hid::X: case hid::Return: case hid::KeypadEnter: return InputBit::Button2;
    case hid::F2: return InputBit::Button9;
    default: return std::nullopt;
    }
}

int axisDirection(int rawValue) {
    constexpr int kRange = 1000;
    constexpr int kDeadZone = 50;
    constexpr int kRawMax = 32767;
    // Scales the raw value to about -1000..1000 in 64 bits; with the dead zone of 50, raw 1700
    // gives 51 and so 1, while raw 1638 gives 49 and so 0.
    const int scaled = static_cast<int>(std::int64_t(rawValue) * kRange / kRawMax);
    if (scaled < -kDeadZone) return -1;
    if (scaled > kDeadZone) return 1;
    return 0;
}

std::optional<InputBit> bitForJoystickButton(int button) {
    // Only buttons 0..31 are mapped, numbered from 1 for buttonBit.
    if (button < 0 || button >= 32) return std::nullopt;
    return buttonBit(button + 1);
}

// Escape and Enter also carry their character codes 27 and 13; Ctrl carries only the modifier and
// no input bit.
KeyStroke keyStrokeOf(PadKey key) {
    switch (key) {
    case PadKey::Up: return {InputBit::Up, Key::Up, {}, 0};
    case PadKey::Down: return {InputBit::Down, Key::Down, {}, 0};
    case PadKey::Left: return {InputBit::Left, Key::Left, {}, 0};
    case PadKey::Right: return {InputBit::Right, Key::Right, {}, 0};
    case PadKey::Space: return {InputBit::Button1, Key::Space, {}, 0};
    case PadKey::Escape: return {std::nullopt, Key::Escape, {}, 27};
    case PadKey::Enter: return {InputBit::Button2, Key::Enter, {}, 13};
    case PadKey::Ctrl: return {std::nullopt, Key::Other, {.ctrl = true}, 0};
    }
    // Reached only for a value outside the listed keys.
    return {};
}

std::optional<PadKey> padKeyForButton(int button) {
    switch (button) {
    case pad::DpadUp: return PadKey::Up;
    case pad::DpadDown: return PadKey::Down;
    case pad::DpadLeft: return PadKey::Left;
    case pad::DpadRight: return PadKey::Right;
    case pad::South: return PadKey::Space;
    case pad::East: return PadKey::Escape;
    case pad::West: return PadKey::Ctrl;
    case pad::Start: return PadKey::Enter;
    default: return std::nullopt;
    }
}

int stickDirection(int rawValue) {
    // The threshold is 8191, a quarter of full deflection: raw 8192 gives 1, raw 8191 gives 0.
    constexpr int kThreshold = 32767 / 4;
    if (rawValue < -kThreshold) return -1;
    if (rawValue > kThreshold) return 1;
    return 0;
}

// Keeps only code points below 0x100, one byte each: "é" (C3 A9) becomes 0xE9, while a character
// such as U+20AC is consumed and dropped.
std::string latin1FromUtf8(std::string_view utf8) {
    std::string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int length;
        std::uint32_t code;
        if (lead < 0x80) { length = 1; code = lead; }
        else if ((lead & 0xE0) == 0xC0) { length = 2; code = lead & 0x1F; }
        else if ((lead & 0xF0) == 0xE0) { length = 3; code = lead & 0x0F; }
        else if ((lead & 0xF8) == 0xF0) { length = 4; code = lead & 0x07; }
        else { ++i; continue; }  // a stray continuation byte or an invalid lead byte

        // A sequence cut short or broken skips only its lead byte; its remaining continuation
        // bytes are then skipped one at a time as strays.
        bool valid = i + length <= utf8.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) valid = false;
            else code = (code << 6) | (next & 0x3F);
        }
        if (!valid) { ++i; continue; }
        // Overlong forms (a character written with more bytes than it needs) are rejected too.
        constexpr std::uint32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
        // An overlong form such as C1 81 decodes to 0x41, below 0x80 for two bytes, so it is
        // dropped, yet all its bytes are still consumed.
        if (code >= kShortest[length] && code < 0x100) out.push_back(static_cast<char>(code));
        i += length;
    }
    return out;
}

}  // namespace qm
