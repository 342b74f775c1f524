// The key and joystick bindings of the input bits and the conversion of typed text.
#include "platform/sdl/input_mapping.h"

#include <gtest/gtest.h>

#include <optional>

namespace qm {
namespace {

TEST(InputMapping, KeysDriveTheirBits) {
    struct Case {
        int key;
        std::optional<InputBit> bit;
    };
    const Case cases[] = {
        {hid::K, InputBit::Up},        {hid::Up, InputBit::Up},          {hid::Keypad8, InputBit::Up},
        {hid::J, InputBit::Down},      {hid::Down, InputBit::Down},      {hid::Keypad2, InputBit::Down},
        {hid::H, InputBit::Left},      {hid::Left, InputBit::Left},      {hid::Keypad4, InputBit::Left},
        {hid::L, InputBit::Right},     {hid::Right, InputBit::Right},    {hid::Keypad6, InputBit::Right},
        {hid::Z, InputBit::Button1},   {hid::Space, InputBit::Button1},
        {hid::X, InputBit::Button2},   {hid::Return, InputBit::Button2}, {hid::KeypadEnter, InputBit::Button2},
        {hid::F2, InputBit::Button9},
        // Unbound: Esc, the letter A, keypad 5, F1, and ids outside the keyboard table.
        {hid::Escape, std::nullopt},   {4, std::nullopt},                {93, std::nullopt},
        {58, std::nullopt},            {0, std::nullopt},                {-1, std::nullopt},
        {100000, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(bitForKey(c.key), c.bit) << "key " << c.key;
}

TEST(InputMapping, AxisDeadZoneIsFiftyOfAThousand) {
    struct Case {
        int raw;
        int direction;
    };
    // 50 of 1000 is 1638.35 of 32767; the scaled value must pass 50, not reach it.
    const Case cases[] = {
        {0, 0},      {1671, 0},    {-1671, 0}, {1672, 1},
        {-1672, -1}, {32767, 1},   {-32768, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(axisDirection(c.raw), c.direction) << "raw " << c.raw;
}

TEST(InputMapping, JoystickButtonsAreOneBased) {
    EXPECT_EQ(bitForJoystickButton(0), InputBit::Button1);
    EXPECT_EQ(bitForJoystickButton(1), InputBit::Button2);
    EXPECT_EQ(bitForJoystickButton(31), InputBit::Button32);
    EXPECT_EQ(bitForJoystickButton(32), std::nullopt);
    EXPECT_EQ(bitForJoystickButton(-1), std::nullopt);
}

TEST(InputMapping, APadPlaysAsTheKeyboard) {
    struct Case {
        int button;
        std::optional<InputBit> bit;
        Key key;
        bool ctrl;
        char typed;
    };
    const Case cases[] = {
        {pad::DpadUp, InputBit::Up, Key::Up, false, 0},
        {pad::DpadDown, InputBit::Down, Key::Down, false, 0},
        {pad::DpadLeft, InputBit::Left, Key::Left, false, 0},
        {pad::DpadRight, InputBit::Right, Key::Right, false, 0},
        {pad::South, InputBit::Button1, Key::Space, false, 0},
        {pad::East, std::nullopt, Key::Escape, false, 27},
        {pad::Start, InputBit::Button2, Key::Enter, false, 13},
        {pad::West, std::nullopt, Key::Other, true, 0},
    };
    for (const Case& c : cases) {
        const std::optional<PadKey> key = padKeyForButton(c.button);
        ASSERT_TRUE(key.has_value()) << "button " << c.button;
        const KeyStroke stroke = keyStrokeOf(*key);
        EXPECT_EQ(stroke.bit, c.bit) << "button " << c.button;
        EXPECT_EQ(stroke.key, c.key) << "button " << c.button;
        EXPECT_EQ(stroke.mods.ctrl, c.ctrl) << "button " << c.button;
        EXPECT_FALSE(stroke.mods.alt || stroke.mods.shift) << "button " << c.button;
        EXPECT_EQ(stroke.typed, c.typed) << "button " << c.button;
    }
    // North, Back, Guide, the stick clicks and the shoulders do nothing.
    for (int button : {pad::North, pad::Back, pad::Guide, 7, 8, 9, 10, 15, -1})
        EXPECT_EQ(padKeyForButton(button), std::nullopt) << "button " << button;
}

TEST(InputMapping, APadStickCountsPastAQuarterOfItsTravel) {
    struct Case {
        int raw;
        int direction;
    };
    const Case cases[] = {
        {0, 0}, {8191, 0}, {-8191, 0}, {8192, 1}, {-8192, -1}, {32767, 1}, {-32768, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(stickDirection(c.raw), c.direction) << "raw " << c.raw;
}

TEST(InputMapping, TypedTextBecomesSingleByteCharacters) {
    struct Case {
        const char* utf8;
        std::string latin1;
    };
    const Case cases[] = {
        {"a", "a"},
        {"Zo\xC3\xAB", "Zo\xEB"},                // e with diaeresis: two bytes in, one out
        {"\xC3\xBF", "\xFF"},                    // the last single-byte character
        {"\xC4\x80", ""},                        // the first one beyond it is dropped
        {"\xE2\x82\xAC" "5", "5"},               // euro sign dropped, the digit kept
        {"\xF0\x9F\x98\x80x", "x"},              // four-byte character dropped
        {"\xC3", ""},                            // truncated sequence
        {"\x80" "b", "b"},                       // stray continuation byte
        {"\xC1\xA1", ""},                        // overlong form of 'a'
        {"\xE0\x81\xA1", ""},                    // another overlong form of 'a'
        {"\xC3(", "("},                          // broken sequence: the next byte is kept
    };
    for (const Case& c : cases) EXPECT_EQ(latin1FromUtf8(c.utf8), c.latin1) << c.utf8;
}

}  // namespace
}  // namespace qm
