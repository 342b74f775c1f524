// The overview: the whole level scaled into a small picture, a cell to a few pixels in its tile's colour, with the view's place framed; a click there moves the view.
#pragma once

#include <vector>

#include "editor/main/editor_level.h"
#include "editor/main/level_canvas.h"
#include "platform/picture_list.h"
#include "platform/surface.h"

namespace qm {

// The longest side of the overview in pixels.
inline constexpr int kOverviewSide = 200;
inline constexpr Color kOverviewViewColour = rgb(255, 255, 255);

// The colour each tile code stands for: the average of the pixels its picture's first pattern
// shows (black when it shows none).
std::vector<Color> tileColours(const PictureList& tiles);

// Pixels per cell: as many as let the level's longer side fit in kOverviewSide, at least 1.
int overviewScale(const EditorLevel& level);
// The overview's size for the level: width x scale by height x scale.
PixelRect overviewSize(const EditorLevel& level);

// Draws the level into `surface` (of overviewSize), each cell in its tile's colour, a cell drawn
// on top (layer 102) over any other, and frames the part of the level the view shows.
void drawOverview(Surface& surface, const EditorLevel& level, const std::vector<Color>& colours,
                  const LevelCanvasState& view);

// A click at pixel (x, y) of the overview: the view centres on that cell, as far as the level allows.
void overviewClick(LevelCanvasState& view, const EditorLevel& level, int x, int y);

}  // namespace qm
