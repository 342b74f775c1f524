// The information pages that teach the game, their backdrop, and the scrolling credits.
#pragma once

#include "artkit/artkit.h"
#include "menugen/menu_style.h"
#include "menugen/package_art.h"

namespace qm::menu {

// "informatii": backdrop of the information and credits screens, 640 x 480, opaque.
art::Canvas infoBackdrop(const Fonts& fonts);
// Page 1..7 ("c", "c1".."c6"): 640 x 480, transparent where the backdrop shows. The arrows
// (50..127, 400..457) and the page number (500.., 430..) are left free.
art::Canvas infoPage(int page, const Fonts& fonts, const PackageArt& tiles, const PackageArt& characters);
// "credits": the tall text drawn at x 250 that scrolls up to y -1200.
art::Canvas creditsScroll(const Fonts& fonts);
// "informatii2": drawn over the credits, opaque except for the window the credits show through.
art::Canvas creditsFrame(const Fonts& fonts);

// Sizes the screens rely on.
constexpr int kCreditsWidth = 390;
constexpr int kCreditsHeight = 1680;

}  // namespace qm::menu
