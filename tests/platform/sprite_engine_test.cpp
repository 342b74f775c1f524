// Sprites: the animation step, and the engine's move, clean and z-ordered drawing.
#include "platform/sprite_engine.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(ImageSprite, AnimationStep) {
    struct Case {
        const char* what;
        int count;
        bool looped;
        double pos, speed;
        int ms;
        double wantPos, wantSpeed;
    };
    // The position moves by speed * ms, for example 0.01 * 100 = 1 frame. A loop wraps modulo the
    // count (3.5 + 1 gives 0.5, 0 + 5.5 over 2 frames gives 1.5, 0.5 - 1 gives 3.5). Without a
    // loop the position stops at count - 1 or at 0 and the speed drops to 0.
    const Case cases[] = {
        {"loop advances", 4, true, 0.5, 0.01, 100, 1.5, 0.01},
        {"loop wraps", 4, true, 3.5, 0.01, 100, 0.5, 0.01},
        {"loop wraps several times", 2, true, 0.0, 0.01, 550, 1.5, 0.01},
        {"loop backwards wraps to the top", 4, true, 0.5, -0.01, 100, 3.5, -0.01},
        {"loop of no frames", 0, true, 2.0, 0.01, 10, 0.0, 0.01},
        {"no loop runs", 2, false, 0.0, 0.01, 50, 0.5, 0.01},
        {"no loop stops at the last frame", 2, false, 1.5, 0.01, 100, 1.0, 0.0},
        {"no loop one frame brings a standing sprite to 0", 1, false, 1.0, 0.0, 16, 0.0, 0.0},
        {"no loop below 0 stops at 0", 4, false, 0.5, -0.01, 100, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        ImageSprite s;
        s.animCount = c.count;
        s.animLooped = c.looped;
        s.animPos = c.pos;
        s.animSpeed = c.speed;
        s.animate(c.ms);
        EXPECT_NEAR(s.animPos, c.wantPos, 1e-9) << c.what;
        EXPECT_DOUBLE_EQ(s.animSpeed, c.wantSpeed) << c.what;
    }
}

// Pattern p is filled with c + p at full alpha; rows are pushed pattern by pattern, so pattern p
// covers columns 2p and 2p + 1.
PictureItem solid(Color c, int patterns) {
    PictureItem item;
    item.width = 2 * patterns;
    item.height = 2;
    item.patternWidth = 2;
    item.patternHeight = 2;
    for (int y = 0; y < 2; ++y)
        for (int p = 0; p < patterns; ++p)
            for (int x = 0; x < 2; ++x) item.pixels.push_back(0xFF000000u | (c + Color(p)));
    return item;
}

struct CountingSprite : ImageSprite {
    int* total = nullptr;
    // The elapsed time is added to a shared total, so the engine's forwarding can be counted: 3
    // sprites * 7 ms = 21.
    void move(int elapsedMs) override { *total += elapsedMs; }
};

TEST(SpriteEngine, MovesCleansAndDrawsInZOrder) {
    const PictureItem red = solid(0x100, 3), blue = solid(0x200, 1);
    SpriteEngine engine;
    int moved = 0;
    for (int i = 0; i < 3; ++i) {
        auto s = std::make_unique<CountingSprite>();
        s->total = &moved;
        engine.add(std::move(s));
    }
    engine.move(7);
    EXPECT_EQ(moved, 21);

    ImageSprite& top = *engine.sprites()[0];
    top.image = &red;
    top.z = 5;
    top.x = 2.9;
    top.y = 1.0;
    // Pattern 2 of red is coloured 0x100 + 2 = 0x102.
    top.animPos = 2.7;  // draws pattern 2
    ImageSprite& under = *engine.sprites()[1];
    under.image = &blue;
    under.z = 1;
    under.x = 3.0;
    under.y = 1.0;
    engine.offsetX = 0.5;   // trunc(0.5 + 2.9) = 3
    engine.offsetY = -0.5;  // trunc(-0.5 + 1.0) = 0

    Surface s(6, 4);
    engine.draw(s);
    // Both 2x2 sprites cover (3,0) to (4,1), so only z decides this pixel; row 2 lies below both
    // and stays 0.
    EXPECT_EQ(s.pixel(3, 0), 0x102u);  // the higher z lies on top although it was added first
    EXPECT_EQ(s.pixel(4, 1), 0x102u);
    EXPECT_EQ(s.pixel(3, 2), 0u);

    top.visible = false;
    s.fill(0);
    engine.draw(s);
    // With the top sprite hidden, the blue sprite beneath shows through.
    EXPECT_EQ(s.pixel(3, 0), 0x200u);

    engine.sprites()[1]->dead = true;
    engine.clean();
    ASSERT_EQ(engine.sprites().size(), 2u);
    // clean drops only the dead sprite and keeps the others in their order.
    EXPECT_EQ(engine.sprites()[0].get(), &top);
}

}  // namespace
}  // namespace qm
