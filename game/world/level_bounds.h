// Sound bounds on a level in play: the most infotrons the player can still hold, whether the cell below an exit can still be reached, and the judgement that the level is lost.
#pragma once

#include <optional>
#include <string>

#include "game/player/player_state.h"
#include "game/world/world.h"

namespace qm {

// Every bound here errs on one side only: it may call a lost level winnable, never a winnable
// one lost. docs/level-bounds.md says what each assumes. No call allocates (the exit's flood
// fill keeps about 140 KB of work on the stack) and none changes anything, so a solver may call
// them on every state it visits.

// The most infotrons the player can hold by the end of the level: those collected, those lying
// in the grid or falling, and nine for every spark still about (the burst of a crushed spark
// turns its 3 x 3 cells into infotrons).
int infotronsStillObtainable(const World& world);

// False only when the player can never again stand in a cell directly below an exit: a flood
// fill from the player over every cell that is, or by any means the level still offers could
// become, a cell the player stands in (eaten, collected, pushed or fallen away, blasted by a
// blast that can still reach it, crossed by a port its way, reached by a bounce pad's throw or
// a blower's drift). A level with no exit is not judged: the answer is true.
bool exitStillReachable(const World& world, const PlayerState& player);

// Why a level can no longer be won, by the bounds above, without the words.
enum class LevelLoss {
    None,             // the bounds cannot prove the level lost
    TooFewInfotrons,  // fewer infotrons can still be had than the level needs
    ExitUnreachable,  // the cell below the exit can no longer be reached
};

// The judgement of both bounds; None once the level is won. The infotron bound goes first: it
// is the cheaper one.
LevelLoss levelLoss(const World& world, const PlayerState& player);

// The same judgement in words: nothing when the level may still be won, else a short reason
// ("needs 22 infotrons, at most 18 can still be had"; "the cell below the exit can no longer
// be reached").
std::optional<std::string> levelLostReason(const World& world, const PlayerState& player);

}  // namespace qm
