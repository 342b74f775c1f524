// Letterbox fit of the 640 x 487 client area and the mapping of mouse positions into the frame.
#include "platform/sdl/letterbox.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

struct FitCase {
    int outW, outH;
    Rect view;
};

TEST(Letterbox, FitsCanvasKeepingAspectCentred) {
    const FitCase cases[] = {
        {640, 487, {0, 0, 640, 487}},        // windowed: one to one
        {1280, 974, {0, 0, 1280, 974}},      // exactly twice
        {1920, 1080, {250, 0, 1419, 1080}},  // wide screen: bars left and right
        {1024, 768, {7, 0, 1009, 768}},      // 4:3 is a little wider than 640:487
        {640, 1000, {0, 256, 640, 487}},     // tall: bars above and below
    };
    for (const FitCase& c : cases) {
        Letterbox box(640, 487, 640, 480);
        box.fit(c.outW, c.outH);
        const Rect& v = box.view();
        EXPECT_EQ(v.x, c.view.x) << c.outW << "x" << c.outH;
        EXPECT_EQ(v.y, c.view.y) << c.outW << "x" << c.outH;
        EXPECT_EQ(v.w, c.view.w) << c.outW << "x" << c.outH;
        EXPECT_EQ(v.h, c.view.h) << c.outW << "x" << c.outH;
    }
    // The frame is the top 480 of the 487 rows, scaled with the view.
    Letterbox box(640, 487, 640, 480);
    box.fit(1280, 974);
    EXPECT_EQ(box.frameRect().x, 0);
    EXPECT_EQ(box.frameRect().w, 1280);
    EXPECT_EQ(box.frameRect().h, 960);
}

TEST(Letterbox, AnOutputOfWholeTimesTheFrameShowsItSharpAndEnlargedByThatFactor) {
    struct Case {
        int outW, outH;
        Rect frame;
        bool sharp;  // nearest-neighbour sampling, else linear
    };
    const Case cases[] = {
        {640, 480, {0, 0, 640, 480}, true},       // once: one to one, the spare rows dropped
        {1280, 960, {0, 0, 1280, 960}, true},     // twice
        {1920, 1440, {0, 0, 1920, 1440}, true},   // three times
        {640, 487, {0, 0, 640, 480}, true},       // the window: one to one
        {1280, 974, {0, 0, 1280, 960}, true},     // the window's client area twice
        {1024, 768, {7, 0, 1009, 756}, false},    // 4:3 but no whole multiple
        {1920, 1080, {250, 0, 1419, 1064}, false},
        {1280, 480, {324, 0, 631, 473}, false},   // twice as wide only
        {1281, 961, {9, 0, 1263, 947}, false},    // a pixel more each way
    };
    for (const Case& c : cases) {
        Letterbox box(640, 487, 640, 480);
        box.fit(c.outW, c.outH);
        const Rect r = box.frameRect();
        EXPECT_EQ(r.x, c.frame.x) << c.outW << "x" << c.outH;
        EXPECT_EQ(r.y, c.frame.y) << c.outW << "x" << c.outH;
        EXPECT_EQ(r.w, c.frame.w) << c.outW << "x" << c.outH;
        EXPECT_EQ(r.h, c.frame.h) << c.outW << "x" << c.outH;
        EXPECT_EQ(box.wholeScale(), c.sharp) << c.outW << "x" << c.outH;
    }
    // At twice the frame, the mouse maps by halves over the whole output.
    Letterbox box(640, 487, 640, 480);
    box.fit(1280, 960);
    const FramePoint last = box.toFrame(1279, 959);
    EXPECT_EQ(last.x, 639);
    EXPECT_EQ(last.y, 479);
    EXPECT_TRUE(last.inside);
    EXPECT_EQ(box.toFrame(3, 5).y, 2);
}

TEST(Letterbox, EmptyOutputMapsNothing) {
    Letterbox box(640, 487, 640, 480);
    box.fit(0, 0);
    EXPECT_EQ(box.view().w, 0);
    const FramePoint p = box.toFrame(10, 10);
    EXPECT_FALSE(p.inside);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
}

struct MapCase {
    int outW, outH;  // window size
    int wx, wy;      // mouse in the window
    int fx, fy;      // expected frame position
    bool inside;
};

TEST(Letterbox, MapsWindowPositionsIntoTheFrame) {
    const MapCase cases[] = {
        {640, 487, 0, 0, 0, 0, true},
        {640, 487, 639, 479, 639, 479, true},
        {640, 487, 320, 483, 320, 479, true},     // the 7 black rows belong to the client area
        {640, 487, 700, -5, 639, 0, false},        // outside the window: clamped
        {1280, 974, 1279, 959, 639, 479, true},    // twice: halved
        {1280, 974, 641, 3, 320, 1, true},
        {1920, 1080, 249, 540, 0, 243, false},     // on the left bar
        {1920, 1080, 250, 0, 0, 0, true},          // the view's first pixel
        {1920, 1080, 1668, 1079, 639, 479, true},  // the view's last pixel (250 + 1419 - 1)
        {1920, 1080, 1669, 100, 639, 45, false},   // on the right bar
    };
    for (const MapCase& c : cases) {
        Letterbox box(640, 487, 640, 480);
        box.fit(c.outW, c.outH);
        const FramePoint p = box.toFrame(c.wx, c.wy);
        EXPECT_EQ(p.x, c.fx) << c.outW << "x" << c.outH << " at " << c.wx << "," << c.wy;
        EXPECT_EQ(p.y, c.fy) << c.outW << "x" << c.outH << " at " << c.wx << "," << c.wy;
        EXPECT_EQ(p.inside, c.inside) << c.outW << "x" << c.outH << " at " << c.wx << "," << c.wy;
    }
}

}  // namespace
}  // namespace qm
