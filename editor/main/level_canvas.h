// The editor's level view on its canvas: edge scrolling by the pointer and the level drawn in its two passes.
#pragma once

#include "levelsfile/levels_model.h"
#include "platform/picture_list.h"
#include "platform/surface.h"

namespace qm {

// The view's share of the editor state.
struct LevelCanvasState {
    double scrollX = 0;  // view offset of the level in pixels; fractional values occur
    double scrollY = 0;
    int mouseX = 0;      // last pointer position over the canvas
    int mouseY = 0;
};

inline constexpr int kLevelViewWidth = 640;
inline constexpr int kLevelViewHeight = 480;

// One frame of the level view, given the milliseconds since the previous frame: a pointer near
// an edge scrolls the view by 0.5 pixel per millisecond, the scroll position is kept inside the
// level (a level smaller than the view lies against its bottom and right edges), then the canvas
// is cleared to black and the tile set's backdrop and the level's cells are drawn, every layer
// but the top one first and the top layer (102) over them. The drawing stays inside the
// 640 x 480 view.
void levelCanvasFrame(LevelCanvasState& state, Surface& canvas, const LevelRecord& level, const PictureList& tiles,
                      int lag);

}  // namespace qm
