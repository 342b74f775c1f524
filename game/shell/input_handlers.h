// The window's key and mouse handlers: flags for the screens, the toggles, the speed keys and the cheat word.
#pragma once

#include "game/shell/game.h"
#include "platform/keys.h"

namespace qm {

inline constexpr const char* kCheatWord = "brunhaxtol";

void keyDown(Game& game, Key key, Modifiers mods);
void keyUp(Game& game, Key key, Modifiers mods);
void keyPress(Game& game, char ch);
void mouseDown(Game& game, int x, int y);
void mouseMove(Game& game, int x, int y);
void mouseUp(Game& game, int x, int y);

// Game speed one step slower or faster, kept within 200..400, with the animation speeds.
void changeGameSpeed(Game& game, int delta);
// Switches sounds on or off as the S key does.
void toggleSounds(Game& game);
// Switches between full screen and a window (Alt+Enter).
void toggleFullScreen(Game& game);

}  // namespace qm
