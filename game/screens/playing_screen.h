// Screen 9, playing a level, and screen 5, which starts one.
#pragma once

#include <string>

#include "platform/surface.h"

namespace qm {

struct Game;

// What the playing and outcome screens show besides the world: the level's title while play
// begins, and whether the win that ended the level is the player's new best time.
struct PlayingState {
    bool levelTitleShown = false;
    int levelTitleMs = 0;  // unpaused play while the title shows
    bool newBest = false;  // the level was won faster than ever before by this player
    bool levelLostTold = false;  // the notice that the level can no longer be won has been shown

    bool operator==(const PlayingState&) const = default;
};

// The level's number and name show this long, or until the player first moves.
inline constexpr int kLevelTitleMs = 3000;
// They show on the name plate in the middle of the status bar, between the lives and the
// counters: wherever the camera puts the player's start and the exit, no cell lies under it.
inline constexpr PixelRect kLevelTitlePlate{331, 405, 148, 71};

// Screen 5: loads the selected level and starts play; a level that cannot be loaded is reported
// on screen and the main menu comes back.
void startLevelProc(Game& game, int lag);
// Screen 9: advances the world unless paused, draws the playfield (with the level's title while
// play begins) and runs the ending tests; a win that beats the player's best time is kept. The
// restart key starts the level afresh, unless it is already won.
void playingProc(Game& game, int lag);
// The level being played starts again at once, as when the main menu starts it: not a death and
// not a win, and the player's progress stays as it is.
void restartLevel(Game& game);
// The front-end reset's part of play: the endings and the player's step and hit go back to
// their start values, except that an ending already under way in a level still in play is kept.
void playingReset(Game& game);

// Loads level k of the levels file into the world, with its tile set when the level names
// another one than the list holds. False with a message naming the file and the level when it
// cannot be loaded; the world is then unchanged.
bool startLevel(Game& game, int k, std::string& error);

// Draws the playfield of the world as it stands, advancing the tile animations by lag.
void renderPlayfield(Game& game, int lag);

}  // namespace qm
