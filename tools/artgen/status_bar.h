// The status bar and its counter pictures, the pause sign, the margin fill and the message strip.
#pragma once

#include "artgen/package_builder.h"

namespace qm::artgen {

// 640 x 79, opaque, with recessed slots where the game draws the counters.
Canvas drawStatusBar(const Fonts& fonts);
// One digit, 14 x 20, transparent.
Canvas drawDigit(const Fonts& fonts, int digit);
Canvas drawSeparator(const Fonts& fonts);
Canvas drawColon();
Canvas drawClockIcon();
Canvas drawInfotronIcon();
Canvas drawLifeIcon();
Canvas drawBombIcon();
// The pause sign, 124 x 48.
Canvas drawPauseSign(const Fonts& fonts);
// 160 x 160 fill that tiles seamlessly.
Canvas drawMarginFill();
// The strip behind a message line, 500 x 22.
Canvas drawMessageStrip();

}  // namespace qm::artgen
