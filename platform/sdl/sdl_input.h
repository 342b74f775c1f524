// Feeds the input bits from the keyboard, a game controller and the joystick: the edges of every bound control.
#pragma once

#include <array>
#include <cstdint>

#include "platform/frame_input.h"
#include "platform/sdl/input_mapping.h"

union SDL_Event;
struct _SDL_Joystick;
struct _SDL_GameController;

namespace qm {

// One device plays at a time. A game controller that the backend's controller layer knows (its
// mapping database, or a mapping added to it) plays as the keyboard (input_mapping.h); any other
// device is a joystick whose axes, hat and buttons drive the input bits. A known controller takes
// over from a joystick; when the device in use goes, the next one present takes its place.
class SdlInput {
public:
    SdlInput() = default;
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Looks at one event and reports the bound controls it moves; other events are ignored.
    // Devices may come and go at any time.
    void handle(const SDL_Event& event, FrameInput& input);

    // What is in use: a controller, a joystick or nothing.
    bool controllerInUse() const { return controller_ != nullptr; }
    bool joystickInUse() const { return joystick_ != nullptr; }

private:
    // Where a held output comes from: several controls may hold the same one (the pad's cross and
    // its stick, a joystick's axis and its hat), which lets go only when the last of them does.
    enum Source : std::uint8_t { kAxis = 1, kHat = 2, kButton = 4 };

    static bool isController(int deviceIndex);
    void useController(int deviceIndex, FrameInput& input);
    void useJoystick(int deviceIndex, FrameInput& input);
    // Lets go of whatever the device in use held, so no bit stays stuck on, and closes it.
    void closeDevice(FrameInput& input);
    // After the device in use went away: the first controller present, else the first joystick.
    void useNextPresent(std::int32_t goneId, FrameInput& input);

    void holdBit(InputBit bit, Source source, bool on, FrameInput& input);
    void holdPadKey(PadKey key, Source source, bool on, FrameInput& input);
    // An axis or hat axis from -1/0/+1 into its two outputs: the one let go first, then the other.
    void moveBits(int direction, InputBit negative, InputBit positive, Source source, FrameInput& input);
    void movePadKeys(int direction, PadKey negative, PadKey positive, FrameInput& input);

    void joystickEvent(const SDL_Event& event, FrameInput& input);
    void controllerEvent(const SDL_Event& event, FrameInput& input);

    _SDL_Joystick* joystick_ = nullptr;
    _SDL_GameController* controller_ = nullptr;
    std::int32_t deviceId_ = -1;  // the instance id of the device in use
    std::array<std::uint8_t, static_cast<int>(InputBit::Button32) + 1> bitSources_{};
    std::array<std::uint8_t, kPadKeyCount> padSources_{};
};

}  // namespace qm
