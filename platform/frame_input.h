// One frame's input: every window event since the previous frame, in the order it arrived.
#pragma once

#include <vector>

#include "platform/input_state.h"
#include "platform/keys.h"

namespace qm {

struct InputEvent {
    enum class Kind {
        BitDown, BitUp,          // a bound key or joystick control moved its input bit
        KeyDown, KeyUp,          // a key with the modifiers held
        Char,                    // a typed character
        PointerMove, PointerDown, PointerUp,  // frame pixels; any button
        FocusGained, FocusLost,  // the application became active or inactive
        Close,                   // the window is asked to close
    };

    Kind kind = Kind::Close;
    InputBit bit = InputBit::Up;
    Key key = Key::Other;
    Modifiers mods{};
    char ch = 0;
    int x = 0;
    int y = 0;

    bool operator==(const InputEvent&) const = default;
};

// What a backend gathers between two frames, and what a recorded run replays.
struct FrameInput {
    std::vector<InputEvent> events;

    void bitDown(InputBit bit) { events.push_back({.kind = InputEvent::Kind::BitDown, .bit = bit}); }
    void bitUp(InputBit bit) { events.push_back({.kind = InputEvent::Kind::BitUp, .bit = bit}); }
    void keyDown(Key key, Modifiers mods) { events.push_back({.kind = InputEvent::Kind::KeyDown, .key = key, .mods = mods}); }
    void keyUp(Key key, Modifiers mods) { events.push_back({.kind = InputEvent::Kind::KeyUp, .key = key, .mods = mods}); }
    void typed(char ch) { events.push_back({.kind = InputEvent::Kind::Char, .ch = ch}); }
    void pointerMove(int x, int y) { events.push_back({.kind = InputEvent::Kind::PointerMove, .x = x, .y = y}); }
    void pointerDown(int x, int y) { events.push_back({.kind = InputEvent::Kind::PointerDown, .x = x, .y = y}); }
    void pointerUp(int x, int y) { events.push_back({.kind = InputEvent::Kind::PointerUp, .x = x, .y = y}); }
    void focus(bool gained) {
        events.push_back({.kind = gained ? InputEvent::Kind::FocusGained : InputEvent::Kind::FocusLost});
    }
    void close() { events.push_back({.kind = InputEvent::Kind::Close}); }

    bool empty() const { return events.empty(); }
    void clear() { events.clear(); }

    bool operator==(const FrameInput&) const = default;
};

// A frame's events split in two: those to apply before the frame runs, and the releases to
// apply after it. A control pressed and released within one frame's input is thus seen held
// by that frame, so a quick tap is never lost; a release followed by a new press of the same
// control stays in place.
struct FrameInputSplit {
    std::vector<InputEvent> beforeFrame;
    std::vector<InputEvent> afterFrame;
};
FrameInputSplit splitForFrame(const FrameInput& input);

// Takes out of `input` every event from its (`charactersNow` + 1)-th typed character on and
// returns them, in order: what a frame may take now, and what waits for the next frames. A
// screen reads one typed character a frame, so each frame takes at most one, and none while one
// is still unread: no character is ever lost, and none overtakes a key pressed before it.
FrameInput holdBackCharacters(FrameInput& input, int charactersNow);

}  // namespace qm
