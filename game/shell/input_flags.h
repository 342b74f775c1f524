// Flags and values the key and mouse handlers set for the screens to read.
#pragma once

#include <string>

#include "platform/frame_input.h"

namespace qm {

// Edge flags (escPressed, upPressed, downPressed, leftPressed, rightPressed, deletePressed,
// keyA, keyE, keySemicolon, keyPeriod, mouseMoved, restartRequested) last one frame: the frame
// driver clears them after the screen ran. The others are states that the handlers, the screens
// or the front-end reset change.
struct InputFlags {
    bool paused = false;
    bool showFps = false;
    bool playerMortal = true;
    bool cheatMode = false;
    int cheatBannerMs = 0;
    bool cheatCapture = false;
    std::string typedKeys;
    bool escPressed = false;
    bool enterPressed = false;
    bool spaceHeld = false;
    bool ctrlHeld = false;
    bool pageUpHeld = false;
    bool pageDownHeld = false;
    bool upPressed = false;
    bool downPressed = false;
    bool leftPressed = false;      // cursor Left or Right went down (a pad's cross and stick too)
    bool rightPressed = false;
    bool deletePressed = false;    // the Delete key went down while no name is being typed
    bool helpRequested = false;
    int infoPage = 1;              // the information page to show; F1 asks for page 7
    bool charSelectRequested = false;
    bool restartRequested = false;  // the restart key (Backspace): the playing screen starts the level afresh
    bool restartKeyHeld = false;    // a held key repeats its key down; only the first one restarts
    char lastChar = 0;
    bool keyA = false;
    bool keyE = false;             // 'e': edit the current player's name
    bool keySemicolon = false;
    bool keyPeriod = false;
    int mouseX = 0;
    int mouseY = 0;
    bool mouseMoved = false;
    bool mouseDown = false;
    int mouseRepeatMs = 0;
    bool nameEntryActive = false;  // a player name is being typed in the main menu
    bool clickThisFrame = false;   // input button 1 was down at this frame (the screens set it)
    // The input that arrived behind a typed character not read yet: it waits for the next frames,
    // one character a frame (holdBackCharacters).
    FrameInput waitingInput;

    bool operator==(const InputFlags&) const = default;
};

}  // namespace qm
