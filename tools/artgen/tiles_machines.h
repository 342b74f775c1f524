// Tile-set machines and hazards: bounce pads, enemies, ports, consoles, the exit, the timed
// trap, the blowers and the large animated machine.
#pragma once

#include "artgen/package_builder.h"
#include "artgen/theme.h"

namespace qm::artgen {

// 23..26: a spring pad that throws towards `throwDirection` (0 right, 1 up, 2 down, 3 left).
Canvas drawBouncePad(const Theme& theme, int throwDirection);
// 38: facing 0..7 (0 up, 2 left, 4 down, 6 right, odd between).
Canvas drawCrawler(const Theme& theme, int facing);
// 39: the crackling spark, frame 0..3.
Canvas drawSpark(int frame);
// 49..52: a port passing towards `direction` (0 right, 1 down, 2 left, 3 up), frame 0..3.
Canvas drawPort(const Theme& theme, int direction, int frame);
// 53 console, 54 one-shot console, 55 spent console.
Canvas drawConsole(const Theme& theme, int code);
Canvas drawExit(const Theme& theme);
Canvas drawTrapTop(const Theme& theme);
// 65: frame 0..7; deadly in frames 2..5.
Canvas drawTimedTrap(const Theme& theme, int frame);
// 66 (blows left) and 67 (blows right): 40 x 120 frames 0..10.
Canvas drawBlower(const Theme& theme, bool blowsRight, int frame);
// 68: 120 x 120 frames 0..9.
Canvas drawBigMachine(const Theme& theme, int frame);
// 69: a spare decoration.
Canvas drawSpare(const Theme& theme);

}  // namespace qm::artgen
