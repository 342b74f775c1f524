// Keyboard, virtual-joystick and virtual-pad edges into the game's input, without a display or a device.
#include "platform/sdl/sdl_input.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <ostream>
#include <string>
#include <vector>

namespace qm {

// Failures show the events, one short word each.
void PrintTo(const FrameInput& input, std::ostream* os) {
    using Kind = InputEvent::Kind;
    *os << "[";
    for (const InputEvent& e : input.events) {
        switch (e.kind) {
        case Kind::BitDown: *os << " bit+" << static_cast<int>(e.bit); break;
        case Kind::BitUp: *os << " bit-" << static_cast<int>(e.bit); break;
        case Kind::KeyDown: *os << " key+" << static_cast<int>(e.key) << (e.mods.ctrl ? "ctrl" : ""); break;
        case Kind::KeyUp: *os << " key-" << static_cast<int>(e.key); break;
        case Kind::Char: *os << " char" << int(static_cast<unsigned char>(e.ch)); break;
        default: *os << " other" << static_cast<int>(e.kind); break;
        }
    }
    *os << " ]";
}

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

// Virtual devices plugged in and out while the backend's input runs, with SDL's controller layer
// started as the game starts it.
class SdlDevicesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError(); }
    void TearDown() override {
        for (SDL_Joystick* stick : sticks_) {
            const SDL_JoystickID id = SDL_JoystickInstanceID(stick);
            SDL_JoystickClose(stick);
            for (int i = 0; i < SDL_NumJoysticks(); ++i)
                if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
        }
        pump();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    // Plugs a device in and returns the handle that moves its controls.
    SDL_Joystick* plug(const SDL_VirtualJoystickDesc& desc) {
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        EXPECT_GE(index, 0) << SDL_GetError();
        SDL_Joystick* stick = SDL_JoystickOpen(index);
        EXPECT_NE(stick, nullptr) << SDL_GetError();
        sticks_.push_back(stick);
        return stick;
    }
    void unplug(SDL_Joystick* stick) {
        const SDL_JoystickID id = SDL_JoystickInstanceID(stick);
        SDL_JoystickClose(stick);
        std::erase(sticks_, stick);
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }

    // A pad of the common layout, which the controller layer maps by itself: buttons numbered as
    // it numbers its buttons (south 0, east 1, west 2, north 3, ..., start 6, the cross 11 to 14),
    // the left stick on axes 0 and 1.
    static SDL_VirtualJoystickDesc knownPad() {
        SDL_VirtualJoystickDesc d{};
        d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        d.naxes = 6;
        d.nbuttons = 15;
        d.name = "Test Pad";
        return d;
    }
    // A device the controller layer knows nothing of: two axes, four buttons and a hat.
    static SDL_VirtualJoystickDesc unknownStick() {
        SDL_VirtualJoystickDesc d{};
        d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        d.type = SDL_JOYSTICK_TYPE_UNKNOWN;
        d.naxes = 2;
        d.nbuttons = 4;
        d.nhats = 1;
        d.vendor_id = 0x1234;
        d.product_id = 0x5678;
        d.name = "Test Stick";
        return d;
    }

    // The events the backend gathered since the last call; the bits follow them.
    FrameInput pump() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) sdl_.handle(e, frame_);
        FrameInput gathered = frame_;
        apply(frame_, bits_);
        return gathered;
    }
    bool set(InputBit bit) const { return bits_.isSet(bit); }

    SdlInput sdl_;
    FrameInput frame_;
    InputBits bits_;

private:
    std::vector<SDL_Joystick*> sticks_;
};

// What the keyboard's key sends, as a pad's control must send it too.
FrameInput press(std::optional<InputBit> bit, Key key, char typed = 0, Modifiers mods = {}) {
    FrameInput f;
    if (bit) f.bitDown(*bit);
    f.keyDown(key, mods);
    if (typed) f.typed(typed);
    return f;
}
FrameInput release(std::optional<InputBit> bit, Key key) {
    FrameInput f;
    if (bit) f.bitUp(*bit);
    f.keyUp(key, {});
    return f;
}
FrameInput operator+(FrameInput a, const FrameInput& b) {
    a.events.insert(a.events.end(), b.events.begin(), b.events.end());
    return a;
}

TEST_F(SdlDevicesTest, AJoystickDrivesBitsWithItsAxesHatAndButtonsUntilUnplugged) {
    SDL_Joystick* stick = plug(unknownStick());
    pump();
    ASSERT_TRUE(sdl_.joystickInUse());
    EXPECT_FALSE(sdl_.controllerInUse());

    SDL_JoystickSetVirtualAxis(stick, 0, 1600);  // inside the dead zone
    pump();
    EXPECT_FALSE(set(InputBit::Left) || set(InputBit::Right));

    SDL_JoystickSetVirtualAxis(stick, 0, -20000);
    pump();
    EXPECT_TRUE(set(InputBit::Left));
    SDL_JoystickSetVirtualAxis(stick, 0, 20000);  // straight across: left goes, right comes
    pump();
    EXPECT_FALSE(set(InputBit::Left));
    EXPECT_TRUE(set(InputBit::Right));

    SDL_JoystickSetVirtualAxis(stick, 1, -20000);
    SDL_JoystickSetVirtualButton(stick, 1, SDL_PRESSED);
    SDL_JoystickSetVirtualHat(stick, 0, SDL_HAT_DOWN);
    pump();
    EXPECT_TRUE(set(InputBit::Up));
    EXPECT_TRUE(set(InputBit::Button2));
    EXPECT_TRUE(set(InputBit::Down));

    SDL_JoystickSetVirtualButton(stick, 1, SDL_RELEASED);
    SDL_JoystickSetVirtualHat(stick, 0, SDL_HAT_CENTERED);
    pump();
    EXPECT_FALSE(set(InputBit::Button2));
    EXPECT_FALSE(set(InputBit::Down));

    // The hat and the axis hold Right together: it goes only when both have let go.
    SDL_JoystickSetVirtualHat(stick, 0, SDL_HAT_RIGHT);
    EXPECT_TRUE(pump().empty()) << "Right is held already";
    SDL_JoystickSetVirtualAxis(stick, 0, 0);
    pump();
    EXPECT_TRUE(set(InputBit::Right)) << "the hat still holds it";
    SDL_JoystickSetVirtualHat(stick, 0, SDL_HAT_CENTERED);
    pump();
    EXPECT_FALSE(set(InputBit::Right));

    // Unplugging lets go of everything the device still held.
    SDL_JoystickSetVirtualButton(stick, 3, SDL_PRESSED);
    pump();
    EXPECT_TRUE(set(InputBit::Button4));
    unplug(stick);
    pump();
    EXPECT_EQ(bits_.bits(), 0u);
    EXPECT_FALSE(sdl_.joystickInUse());
}

TEST_F(SdlDevicesTest, AKnownPadPlaysAsTheKeyboardAndMayComeAndGoWhileTheGameRuns) {
    EXPECT_TRUE(pump().empty());
    SDL_Joystick* pad = plug(knownPad());
    pump();
    ASSERT_TRUE(sdl_.controllerInUse());

    // The cross and the left stick give the four directions, as the cursor keys do; both may
    // hold one, which goes when the last lets go.
    SDL_JoystickSetVirtualButton(pad, 14, SDL_PRESSED);  // the cross's right
    EXPECT_EQ(pump(), press(InputBit::Right, Key::Right));
    SDL_JoystickSetVirtualAxis(pad, 0, 20000);
    EXPECT_EQ(pump(), FrameInput{});
    SDL_JoystickSetVirtualButton(pad, 14, SDL_RELEASED);
    EXPECT_EQ(pump(), FrameInput{});
    SDL_JoystickSetVirtualAxis(pad, 0, 8000);  // back inside the stick's dead zone
    EXPECT_EQ(pump(), release(InputBit::Right, Key::Right));
    SDL_JoystickSetVirtualAxis(pad, 0, -20000);
    EXPECT_EQ(pump(), press(InputBit::Left, Key::Left));
    SDL_JoystickSetVirtualAxis(pad, 0, 20000);
    EXPECT_EQ(pump(), release(InputBit::Left, Key::Left) + press(InputBit::Right, Key::Right));
    SDL_JoystickSetVirtualAxis(pad, 0, 0);
    EXPECT_EQ(pump(), release(InputBit::Right, Key::Right));
    SDL_JoystickSetVirtualAxis(pad, 1, -20000);
    EXPECT_EQ(pump(), press(InputBit::Up, Key::Up));

    // South is Space (button 1), east Esc, start Enter, west Ctrl; north does nothing.
    SDL_JoystickSetVirtualButton(pad, 0, SDL_PRESSED);
    EXPECT_EQ(pump(), press(InputBit::Button1, Key::Space));
    SDL_JoystickSetVirtualButton(pad, 1, SDL_PRESSED);
    EXPECT_EQ(pump(), press(std::nullopt, Key::Escape, 27));
    SDL_JoystickSetVirtualButton(pad, 6, SDL_PRESSED);
    EXPECT_EQ(pump(), press(InputBit::Button2, Key::Enter, 13));
    SDL_JoystickSetVirtualButton(pad, 2, SDL_PRESSED);
    EXPECT_EQ(pump(), press(std::nullopt, Key::Other, 0, {.ctrl = true}));
    SDL_JoystickSetVirtualButton(pad, 3, SDL_PRESSED);
    EXPECT_EQ(pump(), FrameInput{});
    SDL_JoystickSetVirtualButton(pad, 1, SDL_RELEASED);
    SDL_JoystickSetVirtualButton(pad, 6, SDL_RELEASED);
    EXPECT_EQ(pump(), release(std::nullopt, Key::Escape) + release(InputBit::Button2, Key::Enter));

    // Pulled out while the stick, south and west are held: all of them are let go.
    unplug(pad);
    EXPECT_EQ(pump(), release(InputBit::Up, Key::Up) + release(InputBit::Button1, Key::Space) +
                          release(std::nullopt, Key::Other));
    EXPECT_FALSE(sdl_.controllerInUse());
    EXPECT_EQ(bits_.bits(), 0u);

    // Plugged in again, it plays at once.
    pad = plug(knownPad());
    pump();
    ASSERT_TRUE(sdl_.controllerInUse());
    SDL_JoystickSetVirtualButton(pad, 0, SDL_PRESSED);
    EXPECT_EQ(pump(), press(InputBit::Button1, Key::Space));
}

TEST_F(SdlDevicesTest, EachOfTheCrossFourDirectionsPlaysAsItsCursorKey) {
    SDL_Joystick* pad = plug(knownPad());
    pump();
    ASSERT_TRUE(sdl_.controllerInUse());
    struct Case {
        int button;  // the controller layer's numbering: the cross's up, down, left, right are 11 to 14
        InputBit bit;
        Key key;
    };
    for (const Case& c : {Case{11, InputBit::Up, Key::Up}, Case{12, InputBit::Down, Key::Down},
                          Case{13, InputBit::Left, Key::Left}, Case{14, InputBit::Right, Key::Right}}) {
        SCOPED_TRACE(c.button);
        SDL_JoystickSetVirtualButton(pad, c.button, SDL_PRESSED);
        EXPECT_EQ(pump(), press(c.bit, c.key));
        EXPECT_EQ(bits_.bits(), std::uint64_t(1) << static_cast<int>(c.bit));
        SDL_JoystickSetVirtualButton(pad, c.button, SDL_RELEASED);
        EXPECT_EQ(pump(), release(c.bit, c.key));
        EXPECT_EQ(bits_.bits(), 0u);
    }
}

TEST_F(SdlDevicesTest, AKnownPadTakesOverFromAJoystickWhichComesBackWhenThePadGoes) {
    SDL_Joystick* stick = plug(unknownStick());
    pump();
    ASSERT_TRUE(sdl_.joystickInUse());
    SDL_JoystickSetVirtualButton(stick, 3, SDL_PRESSED);
    pump();
    EXPECT_TRUE(set(InputBit::Button4));

    SDL_Joystick* pad = plug(knownPad());
    FrameInput bitUp;
    bitUp.bitUp(InputBit::Button4);
    EXPECT_EQ(pump(), bitUp) << "what the joystick held is let go";
    EXPECT_TRUE(sdl_.controllerInUse());
    SDL_JoystickSetVirtualButton(stick, 0, SDL_PRESSED);
    EXPECT_EQ(pump(), FrameInput{}) << "the joystick is no longer read";
    SDL_JoystickSetVirtualButton(pad, 1, SDL_PRESSED);
    EXPECT_EQ(pump(), press(std::nullopt, Key::Escape, 27));

    unplug(pad);
    pump();
    EXPECT_TRUE(sdl_.joystickInUse()) << "the device left takes its place";
    SDL_JoystickSetVirtualButton(stick, 0, SDL_RELEASED);
    SDL_JoystickSetVirtualButton(stick, 2, SDL_PRESSED);
    pump();
    EXPECT_TRUE(set(InputBit::Button3));
}

TEST_F(SdlDevicesTest, ADeviceGivenAMappingPlaysAsAPadThroughThatMapping) {
    // The mapping names the device by its GUID: plugged in once to learn it.
    SDL_Joystick* stick = plug(unknownStick());
    char guid[64];
    SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(stick), guid, sizeof guid);
    unplug(stick);
    pump();
    const std::string mapping = std::string(guid) +
                                ",Test Stick,a:b2,b:b3,start:b0,dpup:h0.1,dpdown:h0.4,dpleft:h0.8,dpright:h0.2,"
                                "leftx:a0,lefty:a1,";
    ASSERT_EQ(SDL_GameControllerAddMapping(mapping.c_str()), 1) << SDL_GetError();

    stick = plug(unknownStick());
    pump();
    ASSERT_TRUE(sdl_.controllerInUse());
    SDL_JoystickSetVirtualHat(stick, 0, SDL_HAT_UP);
    EXPECT_EQ(pump(), press(InputBit::Up, Key::Up));
    SDL_JoystickSetVirtualButton(stick, 2, SDL_PRESSED);  // a joystick's button 3; the pad's south
    EXPECT_EQ(pump(), press(InputBit::Button1, Key::Space));
    SDL_JoystickSetVirtualButton(stick, 0, SDL_PRESSED);
    EXPECT_EQ(pump(), press(InputBit::Button2, Key::Enter, 13));
}

}  // namespace
}  // namespace qm
