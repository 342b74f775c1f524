// Watching an input script in the game: its frames played at their own pace, as the simulator plays them.
#include "game/shell/script_replay.h"

#include <algorithm>
#include <utility>

#include "game/game.h"
#include "game/shell/anim_tables.h"
#include "game/shell/frame_driver.h"

namespace qm {

namespace {

constexpr long long kMostBehindMs = 500;

}  // namespace

ScriptReplay::ScriptReplay(InputScript script) : script_(std::move(script)) {}

void ScriptReplay::start(Game& game) const {
    game.state.roster.gameSpeed = script_.speed.value_or(kGameSpeedDefault);
    fillAnimationTables(game.state.shell, game.state.roster.gameSpeed);
}

void ScriptReplay::frame(Game& game, const FrameInput& input, int lag) {
    runFrame(game, input, lag);
    // The outcome is the one the outcome screen shows (until then the level holds "killed", its
    // outcome should it end without a win or a give-up).
    if (outcome_ == LevelOutcome::None && game.state.shell.screen == ScreenId::Outcome)
        outcome_ = game.state.world.levelOutcome;
}

bool ScriptReplay::ending(const Game& game) const {
    const World& world = game.state.world;
    return outcome_ != LevelOutcome::None ||
           (world.levelInPlay && (world.endings.levelWon || world.endings.aborting || game.state.player.playerDead));
}

void ScriptReplay::advance(Game& game, int elapsedMs, const std::function<bool()>& closing) {
    aheadMs_ += std::max(elapsedMs, 0);
    while (!done() && !closing()) {
        const ScriptRun& run = script_.runs[run_];
        if (frameInRun_ >= run.count) {
            ++run_;
            frameInRun_ = 0;
            continue;
        }
        aheadMs_ = std::min<long long>(aheadMs_, kMostBehindMs + run.lag);
        if (aheadMs_ < run.lag) return;
        aheadMs_ -= run.lag;
        frame(game, frameInRun_ == 0 ? run.input : FrameInput{}, run.lag);
        ++frameInRun_;
    }
}

void ScriptReplay::idle(Game& game, int lag) { frame(game, FrameInput{}, lag); }

const char* outcomeWord(LevelOutcome outcome) {
    switch (outcome) {
    case LevelOutcome::Made: return "made";
    case LevelOutcome::Killed: return "killed";
    case LevelOutcome::Aborted: return "aborted";
    default: return "none";
    }
}

}  // namespace qm
