// An error box the game draws itself, in its own window, for when the system cannot show one.
#pragma once

#include <string_view>

#include "platform/surface.h"

namespace qm {

// Draws the whole frame: a dimmed background, a panel with the title on a red bar, the text
// broken into lines at line feeds and between words to fit, and how to close the box. The text
// is drawn with a small built-in font, so the box needs no font file (a missing data file may
// be the very error it shows); bytes outside printable ASCII show as '?'.
void drawErrorBox(Surface& frame, std::string_view title, std::string_view text);

// The colours, for tests that look for the box.
inline constexpr Color kErrorBoxPanel = rgb(236, 233, 225);
inline constexpr Color kErrorBoxBar = rgb(176, 32, 32);
inline constexpr Color kErrorBoxText = rgb(16, 16, 16);

}  // namespace qm
