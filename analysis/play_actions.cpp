// The player's choices where a new step can start, each run frame by frame on the game's own step: the search's moves.
#include "analysis/play_actions.h"

#include <algorithm>

#include "game/play/play_frame.h"
#include "game/world/grid_access.h"

namespace qm {

namespace {

// Frames a walking step takes at the game speed, the length of a wait between steps.
int stepFrames(const FrameRules& rules) {
    const double perFrame = rules.settings.gameSpeed * 0.001 * rules.dt;
    return perFrame > 0 ? static_cast<int>(40.0 / perFrame) + 1 : 9;
}

// No action lasts longer: a port crossing, a push or a snap with a hit's freeze on the way.
constexpr int kMaxActionFrames = 400;

struct Neighbour {
    int col;
    int row;
};

Neighbour neighbourOf(const SearchState& s, FrameKeys direction) {
    const int col = s.player.col();
    const int row = s.player.row();
    switch (direction) {
    case kKeyUp: return {col, row - 1};
    case kKeyDown: return {col, row + 1};
    case kKeyLeft: return {col - 1, row};
    default: return {col + 1, row};
    }
}

bool snappable(std::int32_t code) {
    return code == tile::kInfotron || code == tile::kBomb ||
           (code >= tile::kCircuitA && code <= tile::kCircuitC);
}

void noteTips(const PlayFrameEvents& events, std::vector<TipCue>& tips) {
    tips.insert(tips.end(), events.advance.tips.begin(), events.advance.tips.end());
    tips.insert(tips.end(), events.endings.tips.begin(), events.endings.tips.end());
}

PlayFrameEvents frame(SearchState& s, const FrameRules& rules, FrameKeys keys) {
    EndingRequests requests;
    return playFrame(s.world, s.player, s.random, controlsFor(keys), requests, rules.settings, rules.anim(), rules.dt);
}

// Runs a frame and notes how it went; true while the action may go on.
bool runFrame(SearchState& s, const FrameRules& rules, FrameKeys keys, ActionResult& result) {
    noteTips(frame(s, rules, keys), result.tips);
    ++result.frames;
    result.won = levelWon(s);
    result.lost = playerOutOfLives(s);
    return !result.won && !result.lost && result.frames < kMaxActionFrames;
}

}  // namespace

bool atDecision(const SearchState& s) { return s.player.moveState == kStanding && !s.player.playerHit; }

bool levelWon(const SearchState& s) { return s.world.endings.levelWon; }

bool playerOutOfLives(const SearchState& s) { return s.world.livesLeft < 1 || s.player.playerDead; }

namespace {

bool stillBut(const SearchState& s, bool vanishingCounts) {
    const World& w = s.world;
    if (w.falling.count > 0 || w.enemies.count() > 0 || w.explosions.count > 0 || w.droppedBombs.count > 0 ||
        s.player.playerHit)
        return false;
    for (int r = 1; r <= w.height(); ++r) {
        for (int c = 1; c <= w.width(); ++c) {
            const std::int32_t code = w.cells.at(r, c).tile;
            if (code == tile::kTimedTrap || (vanishingCounts && code >= tile::kFirstVanishingCircuit) ||
                code == tile::kBlowerLeft || code == tile::kBlowerRight)
                return false;
        }
    }
    return true;
}

}  // namespace

bool quiet(const SearchState& s) { return stillBut(s, true); }

bool quietButVanishing(const SearchState& s) { return stillBut(s, false); }

std::vector<PlayAction> actionsAt(const SearchState& s, const FrameRules& rules, bool everyFrame) {
    std::vector<PlayAction> out;
    for (FrameKeys d : {kKeyUp, kKeyDown, kKeyLeft, kKeyRight}) out.push_back({ActionKind::Step, d, 0});
    for (FrameKeys d : {kKeyUp, kKeyDown, kKeyLeft, kKeyRight}) {
        const Neighbour n = neighbourOf(s, d);
        if (snappable(tileAt(s.world, n.col, n.row))) out.push_back({ActionKind::Snap, FrameKeys(kKeySpace | d), 0});
    }
    if (s.world.bombsCarried > 0) out.push_back({ActionKind::Bomb, kKeyCtrl, 0});
    if (everyFrame ? !quiet(s) : !quietButVanishing(s))
        out.push_back({ActionKind::Wait, 0, everyFrame ? 1 : stepFrames(rules)});
    return out;
}

ActionResult runAction(SearchState& s, const FrameRules& rules, const PlayAction& action) {
    ActionResult result;
    switch (action.kind) {
    case ActionKind::Step:
    case ActionKind::Snap: {
        // Every frame of a step holds its keys (input is read only while standing, so the frames
        // of the step itself read none of them).
        const double x = s.player.playerPosX;
        const double y = s.player.playerPosY;
        const FrameKeys direction = action.keys & (kKeyUp | kKeyDown | kKeyLeft | kKeyRight);
        const Neighbour n = neighbourOf(s, direction);
        const std::int32_t facing = tileAt(s.world, n.col, n.row);
        // A step against a console never moves the player: it presses it, whatever its blasts do.
        result.pressedConsole = action.kind == ActionKind::Step &&
                                (facing == tile::kConsole || (facing == tile::kConsoleOnce && direction == kKeyDown));
        result.valid = true;
        if (runFrame(s, rules, action.keys, result)) {
            if (atDecision(s) && s.player.playerPosX == x && s.player.playerPosY == y) {
                // Nothing gave way; only a console does something without a step.
                result.valid = action.kind == ActionKind::Step &&
                               (facing == tile::kConsole || (facing == tile::kConsoleOnce && direction == kKeyDown));
            } else {
                const int move = s.player.moveState;
                result.pushed = move == kPushRight || move == kPushLeft || move == kPushUp || move == kPushDown;
                while (!atDecision(s) && runFrame(s, rules, action.keys, result)) {
                }
            }
        }
        result.keyFrames = result.frames;
        return result;
    }
    case ActionKind::Bomb: {
        const int bombs = s.world.bombsCarried;
        runFrame(s, rules, action.keys, result);
        result.keyFrames = 1;
        result.valid = s.world.bombsCarried < bombs || result.won || result.lost;
        break;
    }
    case ActionKind::Wait:
        for (int i = 0; i < action.waitFrames; ++i)
            if (!runFrame(s, rules, 0, result)) break;
        result.valid = true;
        break;
    }
    // A hit's freeze is waited out with no key.
    while (!result.won && !result.lost && !atDecision(s) && runFrame(s, rules, 0, result)) {
    }
    return result;
}

void appendActionRuns(std::vector<KeyRun>& runs, FrameKeys keys, int frames, int keyFrames) {
    const int held = std::min(frames, keyFrames);
    appendRun(runs, keys, held);
    appendRun(runs, 0, frames - held);
}

}  // namespace qm
