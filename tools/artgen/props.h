// The game's recurring objects, drawn the same way in every package: infotron, ball, bomb,
// extra life and the two charges.
#pragma once

#include "artgen/theme.h"
#include "artkit/artkit.h"

namespace qm::artgen {

using art::Canvas;

// A glowing hexagonal crystal; angle turns it (rolling), glow 0..1.
void drawInfotron(Canvas& c, float cx, float cy, float r, float angleDegrees, float glow = 1.0f);
// The heavy rolling sphere in the theme's material; angle turns its surface, not its lighting.
void drawBall(Canvas& c, const Theme& theme, float cx, float cy, float r, float angleDegrees);
// A round bomb with a fuse; spark 0..1 animates the fuse's spark.
void drawBomb(Canvas& c, float cx, float cy, float r, float spark = 0.0f);
void drawHeart(Canvas& c, float cx, float cy, float size, art::Rgba colour);
// The pushable charge: a striped explosive crate, `size` pixels square at (x, y).
void drawCharge(Canvas& c, float x, float y, float size);
// The falling charge: a heavy drop-shaped canister with downward chevrons.
void drawFallingCharge(Canvas& c, float cx, float cy, float size);

}  // namespace qm::artgen
