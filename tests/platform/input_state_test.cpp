// Input bits: edges are applied in order once per frame; between edges a bit keeps its value.
#include "platform/input_state.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(InputDevice, EdgesApplyInOrderAtUpdate) {
    InputDevice in;
    in.press(InputBit::Up);
    EXPECT_FALSE(in.isSet(InputBit::Up));  // not before the frame's update
    in.update();
    EXPECT_TRUE(in.isSet(InputBit::Up));

    in.press(InputBit::Left);
    in.release(InputBit::Left);  // a tap within one frame ends released
    in.release(InputBit::Up);
    in.press(InputBit::Up);      // and a release then press ends pressed
    in.update();
    EXPECT_FALSE(in.isSet(InputBit::Left));
    EXPECT_TRUE(in.isSet(InputBit::Up));
}

TEST(InputDevice, ProgramValuesLastUntilTheNextEdge) {
    InputDevice in;
    in.set(buttonBit(1));
    in.update();
    EXPECT_TRUE(in.isSet(InputBit::Button1));  // no edge: the program's value stays
    in.press(buttonBit(32));
    in.update();
    EXPECT_TRUE(in.isSet(InputBit::Button32));
    EXPECT_EQ(in.bits(), (std::uint64_t(1) << 4) | (std::uint64_t(1) << 35));
    in.clear(InputBit::Button32);
    in.update();
    EXPECT_FALSE(in.isSet(InputBit::Button32));
    in.release(InputBit::Button1);
    in.update();
    EXPECT_EQ(in.bits(), 0u);
}

}  // namespace
}  // namespace qm
