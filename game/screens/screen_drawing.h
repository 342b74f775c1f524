// Drawing helpers the front-end screens share: a full-screen backdrop and lines of caption text.
#pragma once

#include <string_view>

#include "game/game.h"

namespace qm {

// Clears the screen to black and draws pattern 0 of the named picture at (0, 0) when the list has it.
void drawBackdrop(Game& game, const PictureList& list, std::string_view name);
// Writes one line of white Arial 12 text at x = 20, on text line `line` counted from y = 200.
void drawScreenText(Game& game, int line, std::string_view text);
// True once when input button 1 (a bound key, Enter or a click) is down; clears the bit.
bool takeButton1(Game& game);

}  // namespace qm
