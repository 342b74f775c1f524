// The window's key and mouse handlers: flags for the screens, the toggles, the speed keys and the cheat word.
#pragma once

#include "game/shell/input_flags.h"
#include "platform/frame_input.h"
#include "platform/keys.h"

namespace qm {

struct Game;

inline constexpr const char* kCheatWord = "brunhaxtol";

// Applies one event of a frame's input: the input bits, the key, character and pointer
// handlers, focus (the caption) and close. The frame driver is its only caller.
void applyEvent(Game& game, const InputEvent& event);
// The one-frame flags go back to false once a frame has seen them.
void clearInputEdges(InputFlags& in);

// The handlers behind applyEvent.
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
