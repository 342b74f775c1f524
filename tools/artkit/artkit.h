// The art kit in one include: canvases, shapes, paints, effects, text, PNG and manifests.
//
// Usage:
//   using namespace qm::art;
//   Canvas c(40, 40);                                        // transparent 40 x 40
//   Shape body = circle(20, 20, 15);
//   dropShadow(c, body, 2, 3, 3, rgba(0, 0, 0, 0.5f));      // shadow first
//   c.fill(body, radial(15, 14, 18, hex(0xffd060), hex(0xc06010)));
//   bevel(c, body, 4, 0.5f, 0.4f);                          // lit from the top-left
//   Font font; std::string err; font.load(boldFontPath(), err);
//   font.drawCentred(c, 20, 30, "Q", 16, solid(hex(0xffffff)));
//   savePng(c, dir + "/ball.png", err);
//   ManifestWriter m; m.picture("ball", "ball.png", 40, 40, 0, 0, true); m.write(dir, err);
// Everything is deterministic: noise takes explicit seeds.
#pragma once

#include "artkit/canvas.h"
#include "artkit/colour.h"
#include "artkit/effects.h"
#include "artkit/font.h"
#include "artkit/manifest_writer.h"
#include "artkit/noise.h"
#include "artkit/paint.h"
#include "artkit/png_writer.h"
#include "artkit/shape.h"
