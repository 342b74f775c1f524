// Banners and full-screen pictures: cheat banner, level outcomes and the ending screen.
#pragma once

#include "artgen/package_builder.h"

namespace qm::artgen {

Canvas drawCheatBanner(const Fonts& fonts);  // 108 x 30
enum class Outcome { MadeIt, Killed, Aborted };
Canvas drawOutcomeBanner(const Fonts& fonts, Outcome outcome);  // 228 x 134
Canvas drawEndingBackdrop(const Fonts& fonts);                  // 640 x 480
Canvas drawEndingText(const Fonts& fonts);                      // 390 x 200, rises over the backdrop

}  // namespace qm::artgen
