// A frame's input: a control pressed and released within one frame is still seen by that frame.
#include "platform/frame_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qm {
namespace {

// "B+Up" bit down, "B-Up" bit up, "K+Enter"/"K-Enter" key, "P+"/"P-" pointer, "C<ch>" typed.
std::string describe(const InputEvent& e) {
    // Apart from Up, each bit prints its enum value minus 3, because Button1 is bit 4 (see
    // ButtonsFollowTheDirections); Button2 thus prints as "Btn2".
    auto bit = [](InputBit b) { return b == InputBit::Up ? std::string("Up") : "Btn" + std::to_string(static_cast<int>(b) - 3); };
    // Keys other than Enter and Space all print "Other", which is enough to tell these cases
    // apart.
    auto key = [](Key k) { return k == Key::Enter ? std::string("Enter") : k == Key::Space ? "Space" : "Other"; };
    switch (e.kind) {
    case InputEvent::Kind::BitDown: return "B+" + bit(e.bit);
    case InputEvent::Kind::BitUp: return "B-" + bit(e.bit);
    case InputEvent::Kind::KeyDown: return "K+" + key(e.key);
    case InputEvent::Kind::KeyUp: return "K-" + key(e.key);
    case InputEvent::Kind::PointerDown: return "P+";
    case InputEvent::Kind::PointerUp: return "P-";
    case InputEvent::Kind::Char: return std::string("C") + e.ch;
    // Any other kind, such as a pointer move, prints "?".
    default: return "?";
    }
}

std::vector<std::string> describe(const std::vector<InputEvent>& events) {
    std::vector<std::string> out;
    for (const InputEvent& e : events) out.push_back(describe(e));
    return out;
}

TEST(FrameInput, ATapWaitsForItsReleaseUntilAfterTheFrame) {
    struct Case {
        const char* what;
        FrameInput input;
        std::vector<std::string> before;
        std::vector<std::string> after;
    };
    // Builds a FrameInput by running the given lambda on it, so each case lists its events in the
    // order they arrive.
    auto frame = [](auto build) {
        FrameInput f;
        build(f);
        return f;
    };
    const std::vector<Case> cases = {
        {"a key held from an earlier frame is let go at once",
         frame([](FrameInput& f) { f.keyUp(Key::Enter, {}); f.bitUp(InputBit::Button2); }),
         {"K-Enter", "B-Btn2"}, {}},
        {"a quick tap of Enter: both its bit and its key are held for the frame",
         frame([](FrameInput& f) {
             // Press and release both arrive in one frame. The presses and the typed character go
             // before the frame and the releases wait until after it, so the frame sees the
             // control down.
             f.bitDown(InputBit::Button2);
             f.keyDown(Key::Enter, {});
             f.typed('\r');
             f.bitUp(InputBit::Button2);
             f.keyUp(Key::Enter, {});
         }),
         {"B+Btn2", "K+Enter", "C\r"}, {"B-Btn2", "K-Enter"}},
        {"tapped twice: the first release stays, the key ends released after the frame",
         frame([](FrameInput& f) {
             // Only the last release is held back. The earlier release stays in its place, so the
             // frame sees a tap and then a press, and the key ends released after the frame.
             f.keyDown(Key::Space, {});
             f.keyUp(Key::Space, {});
             f.keyDown(Key::Space, {});
             f.keyUp(Key::Space, {});
         }),
         {"K+Space", "K-Space", "K+Space"}, {"K-Space"}},
        {"released then pressed again: held, nothing waits",
         frame([](FrameInput& f) { f.bitUp(InputBit::Up); f.bitDown(InputBit::Up); }),
         {"B-Up", "B+Up"}, {}},
        {"a click within one frame, and a release of another control",
         frame([](FrameInput& f) {
             // The pointer release waits because its press came in this frame; the Up release has
             // no press in this frame and is applied at once.
             f.pointerDown(5, 5);
             f.keyDown(Key::Enter, {});
             f.pointerUp(5, 5);
             f.bitUp(InputBit::Up);
         }),
         {"P+", "K+Enter", "B-Up"}, {"P-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // splitForFrame divides the events into those the frame handles and those applied after
        // it.
        const FrameInputSplit split = splitForFrame(c.input);
        EXPECT_EQ(describe(split.beforeFrame), c.before);
        EXPECT_EQ(describe(split.afterFrame), c.after);
    }
}

TEST(FrameInput, TypedCharactersBeyondThoseAFrameTakesWaitWithWhatCameAfterThem) {
    FrameInput input;
    input.keyDown(Key::Letter, {});
    input.typed('K');
    input.keyUp(Key::Letter, {});
    input.typed('i');
    input.pointerMove(3, 4);
    input.typed('m');
    // holdBackCharacters changes its argument, so each run starts from a copy of input.
    FrameInput now = input;
    // With room for one character, 'K' and the events before 'i' stay. 'i' and everything after
    // it, the pointer move included, are returned to wait.
    const FrameInput later = holdBackCharacters(now, 1);
    EXPECT_EQ(describe(now.events), (std::vector<std::string>{"K+Other", "CK", "K-Other"}));
    EXPECT_EQ(describe(later.events), (std::vector<std::string>{"Ci", "?", "Cm"}));
    FrameInput none = input;
    // With room for none, all 5 events from 'K' on wait, leaving only the key press.
    EXPECT_EQ(describe(holdBackCharacters(none, 0).events).size(), 5u) << "from the first character on";
    EXPECT_EQ(describe(none.events), std::vector<std::string>{"K+Other"});
    FrameInput all = input;
    // Three characters fit in a limit of three, so nothing waits and the input stays equal to the
    // original.
    EXPECT_TRUE(holdBackCharacters(all, 3).empty());
    EXPECT_EQ(all, input);
}

TEST(InputBits, ButtonsFollowTheDirections) {
    InputBits bits;
    // buttonBit(n) gives bit n + 3, so button 1 is bit 4 and button 32 is bit 35; clearing
    // Button32 leaves only bit 4.
    bits.set(buttonBit(1));
    bits.set(buttonBit(32));
    EXPECT_TRUE(bits.isSet(InputBit::Button1));
    EXPECT_EQ(bits.bits(), (std::uint64_t(1) << 4) | (std::uint64_t(1) << 35));
    bits.clear(InputBit::Button32);
    EXPECT_EQ(bits.bits(), std::uint64_t(1) << 4);
}

}  // namespace
}  // namespace qm
