// Lays out the characters package so that every picture sits at the index the game expects.
#include "artgen/quillmoor_package.h"

#include "artgen/banners.h"
#include "artgen/characters.h"
#include "artgen/explosion.h"
#include "artgen/status_bar.h"

namespace qm::artgen {

// The calls must stay in this order: pictures 24 to 40 are found by index, so inserting, removing
// or reordering any add shifts the index of every picture after it.
void buildQuillmoorPackage(PackageBuilder& pkg, const Fonts& f) {
    // Eddie's pictures take indices 0 to 7 and Murphy's 8 to 13, so these two calls add eight and
    // six items.
    addHeroPictures(pkg, Hero::Eddie);   // 0..7
    addHeroPictures(pkg, Hero::Murphy);  // 8..13
    // All 11 explosion frames go in as a single item, index 14, so the next add lands at 15, not
    // 25.
    pkg.addFrames("explozie", makeFrames(11, drawExplosionFrame));           // 14
    // The status bar takes the same trailing zeros and false that the tile set passes for its
    // opaque backdrop; margin fill and ending backdrop are added the same way.
    pkg.add("status", drawStatusBar(f), 0, 0, 0, 0, false);                   // 15
    pkg.add("pause", drawPauseSign(f), 0, 0);                                 // 16
    pkg.add("fondlm", drawMarginFill(), 0, 0, 0, 0, false);                   // 17
    pkg.add("mesajfond", drawMessageStrip(), 0, 0);                           // 18
    pkg.add("chatenabled", drawCheatBanner(f), 0, 0);                         // 19
    pkg.add("youmadeit", drawOutcomeBanner(f, Outcome::MadeIt), 0, 0);       // 20
    pkg.add("killed", drawOutcomeBanner(f, Outcome::Killed), 0, 0);          // 21
    pkg.add("aborted", drawOutcomeBanner(f, Outcome::Aborted), 0, 0);        // 22
    pkg.add("terminat", drawEndingBackdrop(f), 0, 0, 0, 0, false);            // 23
    pkg.add("clock", drawClockIcon(), 0, 0);                                  // 24
    pkg.add("infotronicon", drawInfotronIcon(), 0, 0);                        // 25
    pkg.add("life", drawLifeIcon(), 0, 0);                                    // 26
    pkg.add("termina", drawEndingText(f), 0, 0);                              // 27
    pkg.add("bombicon", drawBombIcon(), 0, 0);                                // 28
    // Digit d lands at index 29 + d, so digit 7 is item 36, named "digit7", and the separator
    // follows at 39.
    for (int d = 0; d <= 9; ++d) pkg.add("digit" + std::to_string(d), drawDigit(f, d), 0, 0);  // 29..38
    pkg.add("separator", drawSeparator(f), 0, 0);                             // 39
    pkg.add("colon", drawColon(), 0, 0);                                      // 40
}

}  // namespace qm::artgen
