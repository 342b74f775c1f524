// Keyboard, game controller and joystick edges into the input bits; key repeats are not edges.
#include "platform/sdl/sdl_input.h"

#include <SDL.h>

namespace qm {

// The binding table speaks USB HID usage ids, which SDL's scancodes are.
static_assert(SDL_SCANCODE_H == hid::H && SDL_SCANCODE_J == hid::J && SDL_SCANCODE_K == hid::K &&
              SDL_SCANCODE_L == hid::L && SDL_SCANCODE_X == hid::X && SDL_SCANCODE_Z == hid::Z);
// Should the backend ever number a key differently from these ids, the build stops here instead of
// binding the wrong key.
static_assert(SDL_SCANCODE_RETURN == hid::Return && SDL_SCANCODE_ESCAPE == hid::Escape &&
              SDL_SCANCODE_SPACE == hid::Space && SDL_SCANCODE_F2 == hid::F2);
static_assert(SDL_SCANCODE_RIGHT == hid::Right && SDL_SCANCODE_LEFT == hid::Left &&
              SDL_SCANCODE_DOWN == hid::Down && SDL_SCANCODE_UP == hid::Up);
static_assert(SDL_SCANCODE_KP_ENTER == hid::KeypadEnter && SDL_SCANCODE_KP_2 == hid::Keypad2 &&
              SDL_SCANCODE_KP_4 == hid::Keypad4 && SDL_SCANCODE_KP_6 == hid::Keypad6 &&
              SDL_SCANCODE_KP_8 == hid::Keypad8);
// The pad's buttons are numbered as the controller layer numbers them.
static_assert(SDL_CONTROLLER_BUTTON_A == pad::South && SDL_CONTROLLER_BUTTON_B == pad::East &&
              SDL_CONTROLLER_BUTTON_X == pad::West && SDL_CONTROLLER_BUTTON_Y == pad::North &&
              SDL_CONTROLLER_BUTTON_BACK == pad::Back && SDL_CONTROLLER_BUTTON_GUIDE == pad::Guide &&
              SDL_CONTROLLER_BUTTON_START == pad::Start);
static_assert(SDL_CONTROLLER_BUTTON_DPAD_UP == pad::DpadUp && SDL_CONTROLLER_BUTTON_DPAD_DOWN == pad::DpadDown &&
              SDL_CONTROLLER_BUTTON_DPAD_LEFT == pad::DpadLeft && SDL_CONTROLLER_BUTTON_DPAD_RIGHT == pad::DpadRight);

// Closes the device without reporting releases: no frame input is at hand here, unlike in
// closeDevice.
SdlInput::~SdlInput() {
    if (controller_) SDL_GameControllerClose(controller_);
    if (joystick_) SDL_JoystickClose(joystick_);
}

// SDL_IsGameController is only asked once the controller layer has started, so a failed controller
// start-up leaves every device a joystick.
bool SdlInput::isController(int deviceIndex) {
    // Without the controller layer every device is a joystick.
    return SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0 && SDL_IsGameController(deviceIndex);
}

// The new device is opened before the old one is closed, so a failed open leaves the device in
// use, and its held outputs, as they were.
void SdlInput::useController(int deviceIndex, FrameInput& input) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) return;
    closeDevice(input);
    controller_ = controller;
    // Controller events carry the instance id of the joystick beneath the controller, so that id
    // is what they are matched against.
    deviceId_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
}

void SdlInput::useJoystick(int deviceIndex, FrameInput& input) {
    SDL_Joystick* joystick = SDL_JoystickOpen(deviceIndex);
    if (!joystick) return;
    closeDevice(input);
    joystick_ = joystick;
    deviceId_ = SDL_JoystickInstanceID(joystick);
}

// Lets go from every source so each held output gets exactly one release edge; outputs that
// nothing held send nothing, and bits the keyboard holds are never counted here.
void SdlInput::closeDevice(FrameInput& input) {
    for (int k = 0; k < kPadKeyCount; ++k)
        for (Source s : {kAxis, kHat, kButton}) holdPadKey(static_cast<PadKey>(k), s, false, input);
    for (int b = 0; b < static_cast<int>(bitSources_.size()); ++b)
        for (Source s : {kAxis, kHat, kButton}) holdBit(static_cast<InputBit>(b), s, false, input);
    if (controller_) SDL_GameControllerClose(controller_);
    if (joystick_) SDL_JoystickClose(joystick_);
    controller_ = nullptr;
    joystick_ = nullptr;
    // With -1 no event's id matches, and a second announcement of the same removal is ignored.
    deviceId_ = -1;
}

// The departing device may still be listed while its removal is handled, so it is skipped by
// instance id.
void SdlInput::useNextPresent(std::int32_t goneId, FrameInput& input) {
    const int count = SDL_NumJoysticks();
    for (int i = 0; i < count; ++i) {
        if (SDL_JoystickGetDeviceInstanceID(i) != goneId && isController(i)) {
            useController(i, input);
            // An open that fails leaves controller_ null and the search goes on with the next
            // index.
            if (controller_) return;
        }
    }
    for (int i = 0; i < count; ++i) {
        if (SDL_JoystickGetDeviceInstanceID(i) != goneId) {
            useJoystick(i, input);
            if (joystick_) return;
        }
    }
}

// Sources form a bit mask; edges come only when the mask goes from empty to not empty or back.
// Example: axis holds Left (1), hat also pushes left (3), axis centres (2): no release; hat lets
// go (0): bitUp.
void SdlInput::holdBit(InputBit bit, Source source, bool on, FrameInput& input) {
    std::uint8_t& sources = bitSources_[static_cast<std::size_t>(bit)];
    const bool was = sources != 0;
    sources = on ? (sources | source) : (sources & ~source);
    if (!was && sources != 0) input.bitDown(bit);
    if (was && sources == 0) input.bitUp(bit);
}

// The pad key's own input bit is sent here directly, outside bitSources_, so a pad key and a
// joystick never share a count.
void SdlInput::holdPadKey(PadKey key, Source source, bool on, FrameInput& input) {
    std::uint8_t& sources = padSources_[static_cast<std::size_t>(key)];
    const bool was = sources != 0;
    sources = on ? (sources | source) : (sources & ~source);
    const KeyStroke stroke = keyStrokeOf(key);
    // The same events, in the same order, as the keyboard's key sends.
    if (!was && sources != 0) {
        if (stroke.bit) input.bitDown(*stroke.bit);
        input.keyDown(stroke.key, stroke.mods);
        if (stroke.typed != 0) input.typed(stroke.typed);
    }
    if (was && sources == 0) {
        if (stroke.bit) input.bitUp(*stroke.bit);
        // The release carries no modifiers, even for Ctrl, whose press carried one.
        input.keyUp(stroke.key, {});
    }
}

// Releases come before presses, so swinging from +1 to -1 sends bitUp(positive) then
// bitDown(negative) and both are never held at once; 0 releases both.
void SdlInput::moveBits(int direction, InputBit negative, InputBit positive, Source source, FrameInput& input) {
    if (direction >= 0) holdBit(negative, source, false, input);
    if (direction <= 0) holdBit(positive, source, false, input);
    if (direction < 0) holdBit(negative, source, true, input);
    if (direction > 0) holdBit(positive, source, true, input);
}

void SdlInput::movePadKeys(int direction, PadKey negative, PadKey positive, FrameInput& input) {
    if (direction >= 0) holdPadKey(negative, kAxis, false, input);
    if (direction <= 0) holdPadKey(positive, kAxis, false, input);
    if (direction < 0) holdPadKey(negative, kAxis, true, input);
    if (direction > 0) holdPadKey(positive, kAxis, true, input);
}

// Only axes 0 and 1 and hat 0 are read; other axes and hats move nothing.
void SdlInput::joystickEvent(const SDL_Event& event, FrameInput& input) {
    switch (event.type) {
    case SDL_JOYAXISMOTION:
        if (event.jaxis.which != deviceId_) return;
        if (event.jaxis.axis == 0)
            moveBits(axisDirection(event.jaxis.value), InputBit::Left, InputBit::Right, kAxis, input);
        else if (event.jaxis.axis == 1)
            moveBits(axisDirection(event.jaxis.value), InputBit::Up, InputBit::Down, kAxis, input);
        return;
    case SDL_JOYHATMOTION: {
        // A pad's cross is often reported as a hat rather than as axes.
        if (event.jhat.which != deviceId_ || event.jhat.hat != 0) return;
        const Uint8 v = event.jhat.value;
        // Should a hat report both left and right, left wins; a diagonal such as up-left gives -1
        // on both lines.
        moveBits((v & SDL_HAT_LEFT) ? -1 : (v & SDL_HAT_RIGHT) ? 1 : 0, InputBit::Left, InputBit::Right, kHat, input);
        moveBits((v & SDL_HAT_UP) ? -1 : (v & SDL_HAT_DOWN) ? 1 : 0, InputBit::Up, InputBit::Down, kHat, input);
        return;
    }
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        if (event.jbutton.which != deviceId_) return;
        // Buttons without a binding give no bit and are ignored.
        if (const auto bit = bitForJoystickButton(event.jbutton.button))
            holdBit(*bit, kButton, event.type == SDL_JOYBUTTONDOWN, input);
        return;
    default:
        return;
    }
}

// Only the left stick is read; the cross arrives as buttons, so stick (kAxis) and cross (kButton)
// can hold the same pad key together.
void SdlInput::controllerEvent(const SDL_Event& event, FrameInput& input) {
    switch (event.type) {
    case SDL_CONTROLLERAXISMOTION:
        if (event.caxis.which != deviceId_) return;
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
            movePadKeys(stickDirection(event.caxis.value), PadKey::Left, PadKey::Right, input);
        else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
            movePadKeys(stickDirection(event.caxis.value), PadKey::Up, PadKey::Down, input);
        return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (event.cbutton.which != deviceId_) return;
        if (const auto key = padKeyForButton(event.cbutton.button))
            holdPadKey(*key, kButton, event.type == SDL_CONTROLLERBUTTONDOWN, input);
        return;
    default:
        return;
    }
}

// Keyboard keys send their edges straight to the input, outside the source counts, so a key and a
// device holding the same bit each send their own edges.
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
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_JOYDEVICEADDED: {
        // SDL announces the devices present at start-up this way too, a controller both ways.
        // A known controller takes over from a joystick; a joystick waits for a free place.
        const int index = event.type == SDL_JOYDEVICEADDED ? event.jdevice.which : event.cdevice.which;
        // A controller is announced both as a joystick and as a controller; once it is in use the
        // second announcement finds controller_ set and does nothing. Further controllers are
        // ignored while one plays.
        if (isController(index)) {
            if (!controller_) useController(index, input);
        } else if (!controller_ && !joystick_) {
            useJoystick(index, input);
        }
        return;
    }
    case SDL_JOYDEVICEREMOVED:
    case SDL_CONTROLLERDEVICEREMOVED: {
        // A controller is announced gone both ways; the first one closes it.
        const std::int32_t id = event.type == SDL_JOYDEVICEREMOVED ? event.jdevice.which : event.cdevice.which;
        // Removals of devices not in use are ignored; only the one in use hands over to the next
        // present.
        if (deviceId_ >= 0 && id == deviceId_) {
            closeDevice(input);
            useNextPresent(id, input);
        }
        return;
    }
    case SDL_JOYAXISMOTION:
    case SDL_JOYHATMOTION:
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        // A controller's raw events come too; only a device in use as a joystick reads them.
        if (joystick_) joystickEvent(event, input);
        return;
    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (controller_) controllerEvent(event, input);
        return;
    default:
        return;
    }
}

}  // namespace qm
