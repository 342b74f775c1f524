// The loose objects of the playfield, 40 x 40 each, drawn over the backdrop.
#include "artgen/tiles_objects.h"

#include <cmath>

#include "artgen/props.h"

namespace qm::artgen {

using namespace art;

Canvas drawInfotronTile(int frame, int sense) {
    Canvas c(40, 40);
    drawInfotron(c, 20, 20, 15, float(sense) * float(frame) * 20.0f, 0.8f);
    return c;
}

Canvas drawBallTile(const Theme& t, int frame, int sense) {
    Canvas c(40, 40);
    drawBall(c, t, 20, 20, 17, float(sense) * float(frame) * 40.0f);
    return c;
}

// Each frame shrinks and lifts the infotron: s runs from 1 to 0.2, so the size 15 * s + 1 goes
// from 16 at frame 0 to 4 at frame 4, while the centre rises 1.5 per frame.
Canvas drawSnappedInfotron(int frame) {
    Canvas c(40, 40);
    float s = 1.0f - float(frame) / 5.0f;
    drawInfotron(c, 20, 20 - float(frame) * 1.5f, 15 * s + 1, float(frame) * 25, 0.8f + 0.4f * float(frame) / 4);
    // One sparkle per elapsed frame, so none at frame 0 and four at frame 4, thrown out further
    // each frame (d = 8 + 3 * frame).
    for (int i = 0; i < frame; ++i) {
        float a = float(i) * 1.9f + float(frame) * 0.5f, d = 8 + float(frame) * 3;
        c.fill(star(20 + d * std::cos(a), 20 + d * std::sin(a), 4, 3.0f, 0.9f), withAlpha(hex(0xd0fff0), 0.9f));
    }
    return c;
}

// Same shrink as the snapped infotron: 11.5 * s + 1.5 gives 13 at frame 0 and 3.8 at frame 4, off
// centre at x 18.
Canvas drawBombTile(int frame) {
    Canvas c(40, 40);
    float s = 1.0f - float(frame) / 5.0f;
    drawBomb(c, 18, 21 - float(frame) * 1.5f, 11.5f * s + 1.5f, float(frame) * 0.25f);
    return c;
}

// The rim stroke and highlight come after the heart so they lie over it, inside the bubble.
Canvas drawExtraLife() {
    Canvas c(40, 40);
    // A heart floating in a soap bubble.
    Shape bubble = circle(20, 20, 16.5f);
    glow(c, bubble, 4, hex(0xff80a0), 0.35f);
    c.fill(bubble, radial(20, 20, 16.5f, {{0, rgba(1, 0.8f, 0.9f, 0.1f)}, {0.8f, rgba(1, 0.7f, 0.85f, 0.25f)}, {1, rgba(1, 1, 1, 0.6f)}}));
    drawHeart(c, 20, 21, 20, hex(0xff3050));
    c.stroke(bubble, 1.2f, rgba(1, 1, 1, 0.7f));
    specular(c, 13, 11, 5, 3, 0.9f);
    return c;
}

Canvas drawChargeTile() {
    Canvas c(40, 40);
    drawCharge(c, 4, 4, 31);
    return c;
}

Canvas drawFallingChargeTile() {
    Canvas c(40, 40);
    drawFallingCharge(c, 20, 20, 36);
    return c;
}

}  // namespace qm::artgen
