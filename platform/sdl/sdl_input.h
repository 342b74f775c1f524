// Feeds the input bits from the keyboard and joystick 0: the edges of every bound control.
#pragma once

#include <cstdint>

#include "platform/frame_input.h"

union SDL_Event;
struct _SDL_Joystick;

namespace qm {

class SdlInput {
public:
    SdlInput() = default;
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Looks at one event and reports the bound controls it moves; other events are ignored.
    // Joysticks may come and go at any time: the first one present is used.
    void handle(const SDL_Event& event, FrameInput& input);

private:
    void openJoystick(int deviceIndex);
    void closeJoystick(FrameInput& input);
    // Moves one direction control (an axis or the hat's axis) from `held` to `now` (-1, 0, +1).
    static void moveDirection(int& held, int now, InputBit negative, InputBit positive, FrameInput& input);

    _SDL_Joystick* joystick_ = nullptr;
    std::int32_t joystickId_ = -1;
    int axisX_ = 0;
    int axisY_ = 0;
    int hatX_ = 0;
    int hatY_ = 0;
    std::uint32_t buttonsHeld_ = 0;
};

}  // namespace qm
