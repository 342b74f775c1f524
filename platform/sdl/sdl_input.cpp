// Keyboard and joystick edges into the input bits; key repeats are not edges.
#include "platform/sdl/sdl_input.h"

#include <SDL.h>

#include "platform/sdl/input_mapping.h"

namespace qm {

// The binding table speaks USB HID usage ids, which SDL's scancodes are.
static_assert(SDL_SCANCODE_H == hid::H && SDL_SCANCODE_J == hid::J && SDL_SCANCODE_K == hid::K &&
              SDL_SCANCODE_L == hid::L && SDL_SCANCODE_X == hid::X && SDL_SCANCODE_Z == hid::Z);
static_assert(SDL_SCANCODE_RETURN == hid::Return && SDL_SCANCODE_ESCAPE == hid::Escape &&
              SDL_SCANCODE_SPACE == hid::Space && SDL_SCANCODE_F2 == hid::F2);
static_assert(SDL_SCANCODE_RIGHT == hid::Right && SDL_SCANCODE_LEFT == hid::Left &&
              SDL_SCANCODE_DOWN == hid::Down && SDL_SCANCODE_UP == hid::Up);
static_assert(SDL_SCANCODE_KP_ENTER == hid::KeypadEnter && SDL_SCANCODE_KP_2 == hid::Keypad2 &&
              SDL_SCANCODE_KP_4 == hid::Keypad4 && SDL_SCANCODE_KP_6 == hid::Keypad6 &&
              SDL_SCANCODE_KP_8 == hid::Keypad8);

SdlInput::~SdlInput() {
    if (joystick_) SDL_JoystickClose(joystick_);
}

void SdlInput::moveDirection(int& held, int now, InputBit negative, InputBit positive, FrameInput& input) {
    if (now == held) return;
    if (held < 0) input.bitUp(negative);
    if (held > 0) input.bitUp(positive);
    if (now < 0) input.bitDown(negative);
    if (now > 0) input.bitDown(positive);
    held = now;
}

void SdlInput::openJoystick(int deviceIndex) {
    if (joystick_) return;
    joystick_ = SDL_JoystickOpen(deviceIndex);
    joystickId_ = joystick_ ? SDL_JoystickInstanceID(joystick_) : -1;
    axisX_ = axisY_ = hatX_ = hatY_ = 0;
    buttonsHeld_ = 0;
}

void SdlInput::closeJoystick(FrameInput& input) {
    // Whatever the vanished device held is let go, so no bit stays stuck on.
    moveDirection(axisX_, 0, InputBit::Left, InputBit::Right, input);
    moveDirection(axisY_, 0, InputBit::Up, InputBit::Down, input);
    moveDirection(hatX_, 0, InputBit::Left, InputBit::Right, input);
    moveDirection(hatY_, 0, InputBit::Up, InputBit::Down, input);
    for (int b = 0; b < 32; ++b)
        if (buttonsHeld_ & (1u << b)) input.bitUp(buttonBit(b + 1));
    buttonsHeld_ = 0;
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    joystickId_ = -1;
}

void SdlInput::handle(const SDL_Event& event, FrameInput& input) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        if (event.key.repeat) return;
        const auto bit = bitForKey(event.key.keysym.scancode);
        if (!bit) return;
        if (event.type == SDL_KEYDOWN) input.bitDown(*bit);
        else input.bitUp(*bit);
        return;
    }
    case SDL_JOYDEVICEADDED:
        // SDL announces the devices present at start-up this way too.
        openJoystick(event.jdevice.which);
        return;
    case SDL_JOYDEVICEREMOVED:
        if (joystick_ && event.jdevice.which == joystickId_) {
            closeJoystick(input);
            if (SDL_NumJoysticks() > 0) openJoystick(0);
        }
        return;
    case SDL_JOYAXISMOTION:
        if (!joystick_ || event.jaxis.which != joystickId_) return;
        if (event.jaxis.axis == 0)
            moveDirection(axisX_, axisDirection(event.jaxis.value), InputBit::Left, InputBit::Right, input);
        else if (event.jaxis.axis == 1)
            moveDirection(axisY_, axisDirection(event.jaxis.value), InputBit::Up, InputBit::Down, input);
        return;
    case SDL_JOYHATMOTION: {
        // A pad's cross is often reported as a hat rather than as axes.
        if (!joystick_ || event.jhat.which != joystickId_ || event.jhat.hat != 0) return;
        const Uint8 v = event.jhat.value;
        const int x = (v & SDL_HAT_LEFT) ? -1 : (v & SDL_HAT_RIGHT) ? 1 : 0;
        const int y = (v & SDL_HAT_UP) ? -1 : (v & SDL_HAT_DOWN) ? 1 : 0;
        moveDirection(hatX_, x, InputBit::Left, InputBit::Right, input);
        moveDirection(hatY_, y, InputBit::Up, InputBit::Down, input);
        return;
    }
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP: {
        if (!joystick_ || event.jbutton.which != joystickId_) return;
        const auto bit = bitForJoystickButton(event.jbutton.button);
        if (!bit) return;
        const std::uint32_t mask = 1u << event.jbutton.button;
        if (event.type == SDL_JOYBUTTONDOWN && !(buttonsHeld_ & mask)) {
            buttonsHeld_ |= mask;
            input.bitDown(*bit);
        } else if (event.type == SDL_JOYBUTTONUP && (buttonsHeld_ & mask)) {
            buttonsHeld_ &= ~mask;
            input.bitUp(*bit);
        }
        return;
    }
    default:
        return;
    }
}

}  // namespace qm
