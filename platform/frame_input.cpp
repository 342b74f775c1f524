// Splits a frame's events so that a press and release within one frame still count for that frame.
#include "platform/frame_input.h"

#include <cstddef>

namespace qm {

namespace {

using Kind = InputEvent::Kind;

bool isPress(const InputEvent& e) {
    return e.kind == Kind::BitDown || e.kind == Kind::KeyDown || e.kind == Kind::PointerDown;
}
bool isRelease(const InputEvent& e) {
    return e.kind == Kind::BitUp || e.kind == Kind::KeyUp || e.kind == Kind::PointerUp;
}

// True when press p and release r are the same control: the same bit, the same key, or the pointer.
bool sameControl(const InputEvent& p, const InputEvent& r) {
    switch (p.kind) {
    case Kind::BitDown: return r.kind == Kind::BitUp && r.bit == p.bit;
    case Kind::KeyDown: return r.kind == Kind::KeyUp && r.key == p.key;
    case Kind::PointerDown: return r.kind == Kind::PointerUp;
    default: return false;
    }
}

}  // namespace

FrameInputSplit splitForFrame(const FrameInput& input) {
    FrameInputSplit split;
    const std::vector<InputEvent>& events = input.events;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const InputEvent& e = events[i];
        bool postpone = false;
        if (isRelease(e)) {
            bool pressedBefore = false;
            for (std::size_t j = 0; j < i && !pressedBefore; ++j) pressedBefore = sameControl(events[j], e);
            bool pressedAgain = false;
            for (std::size_t j = i + 1; j < events.size() && !pressedAgain; ++j)
                pressedAgain = isPress(events[j]) && sameControl(events[j], e);
            postpone = pressedBefore && !pressedAgain;
        }
        (postpone ? split.afterFrame : split.beforeFrame).push_back(e);
    }
    return split;
}

FrameInput holdBackCharacters(FrameInput& input, int charactersNow) {
    FrameInput later;
    std::vector<InputEvent>& events = input.events;
    int characters = 0;
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i].kind != Kind::Char || ++characters <= charactersNow) continue;
        later.events.assign(events.begin() + static_cast<std::ptrdiff_t>(i), events.end());
        events.resize(i);
        break;
    }
    return later;
}

}  // namespace qm
