// Keyboard and virtual-joystick edges into the input bits, without a display or a device.
#include "platform/sdl/sdl_input.h"

#include <gtest/gtest.h>

#include <SDL.h>

namespace qm {
namespace {

// The bits after the gathered edges are applied in order, as the game applies them.
void apply(FrameInput& input, InputBits& bits) {
    for (const InputEvent& e : input.events) {
        if (e.kind == InputEvent::Kind::BitDown) bits.set(e.bit);
        if (e.kind == InputEvent::Kind::BitUp) bits.clear(e.bit);
    }
    input.clear();
}

SDL_Event keyEvent(Uint32 type, SDL_Scancode scancode, bool repeat) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = scancode;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

TEST(SdlInput, KeysReportEdgesAndRepeatsAreNoEdges) {
    SdlInput sdl;
    FrameInput frame;
    InputBits in;
    sdl.handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_KP_8, false), frame);
    sdl.handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_RETURN, false), frame);
    apply(frame, in);
    EXPECT_TRUE(in.isSet(InputBit::Up));
    EXPECT_TRUE(in.isSet(InputBit::Button2));

    // Between edges the bits keep what the program set: a repeat does not set Up again.
    in.clear(InputBit::Up);
    sdl.handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_KP_8, true), frame);
    EXPECT_TRUE(frame.empty());
    apply(frame, in);
    EXPECT_FALSE(in.isSet(InputBit::Up));

    sdl.handle(keyEvent(SDL_KEYUP, SDL_SCANCODE_RETURN, false), frame);
    sdl.handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_A, false), frame);  // not bound
    apply(frame, in);
    EXPECT_EQ(in.bits(), 0u);
}

class SdlJoystickTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
        device_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 4, 1);
        ASSERT_GE(device_, 0) << SDL_GetError();
        pump();  // the device is announced, and the backend opens it
        stick_ = SDL_JoystickOpen(device_);
        ASSERT_NE(stick_, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        if (stick_) SDL_JoystickClose(stick_);
        if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }
    void pump() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) sdl_.handle(e, frame_);
        apply(frame_, in_);
    }
    bool set(InputBit bit) const { return in_.isSet(bit); }

    SdlInput sdl_;
    FrameInput frame_;
    InputBits in_;
    int device_ = -1;
    SDL_Joystick* stick_ = nullptr;
};

TEST_F(SdlJoystickTest, AxesHatAndButtonsDriveBitsUntilUnplugged) {
    SDL_JoystickSetVirtualAxis(stick_, 0, 1600);  // inside the dead zone
    pump();
    EXPECT_FALSE(set(InputBit::Left) || set(InputBit::Right));

    SDL_JoystickSetVirtualAxis(stick_, 0, -20000);
    pump();
    EXPECT_TRUE(set(InputBit::Left));
    SDL_JoystickSetVirtualAxis(stick_, 0, 20000);  // straight across: left goes, right comes
    pump();
    EXPECT_FALSE(set(InputBit::Left));
    EXPECT_TRUE(set(InputBit::Right));

    SDL_JoystickSetVirtualAxis(stick_, 1, -20000);
    SDL_JoystickSetVirtualButton(stick_, 1, SDL_PRESSED);
    SDL_JoystickSetVirtualHat(stick_, 0, SDL_HAT_DOWN);
    pump();
    EXPECT_TRUE(set(InputBit::Up));
    EXPECT_TRUE(set(InputBit::Button2));
    EXPECT_TRUE(set(InputBit::Down));

    SDL_JoystickSetVirtualButton(stick_, 1, SDL_RELEASED);
    SDL_JoystickSetVirtualHat(stick_, 0, SDL_HAT_CENTERED);
    pump();
    EXPECT_FALSE(set(InputBit::Button2));
    EXPECT_FALSE(set(InputBit::Down));

    // Unplugging lets go of everything the device still held.
    SDL_JoystickSetVirtualButton(stick_, 3, SDL_PRESSED);
    pump();
    EXPECT_TRUE(set(InputBit::Button4));
    SDL_JoystickClose(stick_);
    stick_ = nullptr;
    SDL_JoystickDetachVirtual(device_);
    device_ = -1;
    pump();
    EXPECT_EQ(in_.bits(), 0u);
}

}  // namespace
}  // namespace qm
