// The frame timer: elapsed milliseconds of at least 1, frame rate recomputed once a second.
#include "platform/frame_timer.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(FrameTimer, ElapsedIsAtLeastOne) {
    FrameTimer t;
    t.start(1000);
    EXPECT_EQ(t.tick(1016), 16);
    EXPECT_EQ(t.tick(1016), 1);  // clock did not move
    EXPECT_EQ(t.tick(1010), 1);  // clock went back
    EXPECT_EQ(t.tick(1050), 40);
}

TEST(FrameTimer, RateIsRecomputedWheneverASecondHasPassed) {
    FrameTimer t;
    t.start(0);
    for (int i = 1; i < 50; ++i) t.tick(i * 20);
    EXPECT_EQ(t.frameRate(), 0);  // 980 ms: not yet
    t.tick(1000);
    EXPECT_EQ(t.frameRate(), 50);
    // 3 ticks in 1001 ms: 2.997 frames per second rounds to 3.
    t.tick(1333);
    t.tick(1666);
    EXPECT_EQ(t.frameRate(), 50);
    t.tick(2001);
    EXPECT_EQ(t.frameRate(), 3);
    // One long frame of 2.5 s: 0.4 rounds to 0.
    t.tick(4501);
    EXPECT_EQ(t.frameRate(), 0);
}

}  // namespace
}  // namespace qm
