// Bindings of keys and joystick controls to the input bits, and typed text as single bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/input_state.h"
#include "platform/keys.h"

namespace qm {

// Physical keys by their USB HID keyboard usage id; the backend's scancodes use the same numbers.
// Physical keys rather than layout characters: the movement keys keep their places on any layout.
namespace hid {
constexpr int H = 11;
constexpr int J = 13;
constexpr int K = 14;
constexpr int L = 15;
constexpr int X = 27;
constexpr int Z = 29;
constexpr int Return = 40;
constexpr int Escape = 41;
constexpr int Space = 44;
constexpr int F2 = 59;
constexpr int Right = 79;
constexpr int Left = 80;
constexpr int Down = 81;
constexpr int Up = 82;
constexpr int KeypadEnter = 88;
constexpr int Keypad2 = 90;
constexpr int Keypad4 = 92;
constexpr int Keypad6 = 94;
constexpr int Keypad8 = 96;
}  // namespace hid

// The bit a key is bound to, if any.
std::optional<InputBit> bitForKey(int hidUsage);

// Joystick axes report -32767..32767; the game's device settings give a range of 1000 with a
// dead zone of 50. Returns -1 (left/up), 0 (centred) or +1 (right/down).
int axisDirection(int rawValue);

// Joystick buttons, numbered from 0 by the device, drive button bits 1 to 32.
std::optional<InputBit> bitForJoystickButton(int button);

// The buttons of a game controller, numbered as the backend's controller layer numbers them,
// named by their place on the pad rather than by their labels, which differ between makers.
namespace pad {
constexpr int South = 0;
constexpr int East = 1;
constexpr int West = 2;
constexpr int North = 3;
constexpr int Back = 4;
constexpr int Guide = 5;
constexpr int Start = 6;
constexpr int DpadUp = 11;
constexpr int DpadDown = 12;
constexpr int DpadLeft = 13;
constexpr int DpadRight = 14;
}  // namespace pad

// A game controller plays as the keyboard: each of its controls acts as one key, and does all
// that pressing that key does (the key's input bit, its key event, the character it types).
enum class PadKey { Up, Down, Left, Right, Space, Escape, Enter, Ctrl };
inline constexpr int kPadKeyCount = 8;

struct KeyStroke {
    std::optional<InputBit> bit;  // the input bit the key is bound to
    Key key = Key::Other;
    Modifiers mods;               // held with the key (Ctrl is a modifier of its own key event)
    char typed = 0;               // the control character the key types, 0 for none
};
KeyStroke keyStrokeOf(PadKey key);

// The pad's cross gives the four directions, the south button Space, the east button Esc, the
// west button Ctrl (lays a bomb), Start Enter; the other buttons do nothing.
std::optional<PadKey> padKeyForButton(int button);

// A pad's stick rests less exactly than a calibrated joystick: a direction counts once the
// stick is pushed past a quarter of its travel. Returns -1 (left/up), 0 or +1 (right/down).
int stickDirection(int rawValue);

// Decodes UTF-8 text and keeps the characters that single-byte (Latin-1) text can hold, one
// byte each; other characters and malformed bytes are dropped.
std::string latin1FromUtf8(std::string_view utf8);

}  // namespace qm
