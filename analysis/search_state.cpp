// What the level analyser searches: a copy of the play state the game steps (world, player, random source) and the rules of its frames.
#include "analysis/search_state.h"

#include "game/shell/anim_tables.h"

namespace qm {

std::unique_ptr<SearchState> makeSearchState() { return std::make_unique<SearchState>(); }

std::unique_ptr<SearchState> copySearchState(const SearchState& state) { return std::make_unique<SearchState>(state); }

FrameRules frameRulesFor(int gameSpeed, int dt) {
    // The tables are filled as the game fills them for its shell.
    auto shell = std::make_unique<ShellState>();
    fillAnimationTables(*shell, gameSpeed);
    FrameRules rules;
    rules.settings.gameSpeed = gameSpeed;
    rules.tileFrames = shell->tileFrames;
    rules.tileAnimSpeed = shell->tileAnimSpeed;
    rules.dt = dt;
    return rules;
}

}  // namespace qm
