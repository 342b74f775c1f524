// The trap finder: states a careless player reaches one action away from a winning line, or close to the start, from which the level can no longer be won.
#include "analysis/trap_finder.h"

#include <algorithm>
#include <chrono>
#include <unordered_set>

#include "analysis/level_loss.h"
#include "analysis/play_actions.h"
#include "analysis/state_snapshot.h"
#include "analysis/win_search.h"
#include "game/player/player_motion.h"

namespace qm {

namespace {

// A state to look at: how it was reached, and the state itself.
struct Pending {
    long long lineFrames;
    std::vector<KeyRun> tail;
    std::vector<TipCue> notices;
    std::unique_ptr<SearchState> state;
};

bool exitOnScreen(const SearchState& s) {
    const World& w = s.world;
    // The playfield shows 640 x 400 pixels; the camera follows the player as the sprite layer does.
    const double offsetX = spriteOffsetXFor(s.player.playerPosX, w.width());
    const double offsetY = spriteOffsetYFor(s.player.playerPosY, w.height());
    for (int r = 1; r <= w.height(); ++r) {
        for (int c = 1; c <= w.width(); ++c) {
            if (w.cells.at(r, c).tile != tile::kExit) continue;
            const double x = 40.0 * c + offsetX;
            const double y = 40.0 * r + offsetY;
            if (x + 40 > 0 && x < 640 && y + 40 > 0 && y < 400) return true;
        }
    }
    return false;
}

TrapCandidate describe(const Pending& p, std::string reason) {
    TrapCandidate t;
    t.lineFrames = p.lineFrames;
    t.tail = p.tail;
    t.reason = std::move(reason);
    t.notices = p.notices;
    t.exitInView = exitOnScreen(*p.state);
    t.col = p.state->player.col();
    t.row = p.state->player.row();
    t.elapsedMs = p.state->world.elapsedMs;
    return t;
}

}  // namespace

TrapReport findTraps(const std::vector<LinePoint>& line, const FrameRules& rules, const TrapLimits& limits) {
    using Clock = std::chrono::steady_clock;
    const auto began = Clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - began).count(); };
    TrapReport report;
    if (line.empty()) return report;

    // Every state of the line is winnable: the line wins from it.
    // (The search for a win compares states coarsely, the exhaustive one exactly.)
    std::unordered_set<std::uint64_t> winnable;
    std::unordered_set<std::uint64_t> winnableCoarse;
    for (const LinePoint& point : line) {
        winnable.insert(stateHash(*point.state));
        winnableCoarse.insert(stateHash(*point.state, true));
    }

    // The candidates: every action from every state of the line, then a few actions from the start.
    std::vector<Pending> pending;
    std::unordered_set<std::uint64_t> met = winnable;
    auto tryActions = [&](const SearchState& from, long long lineFrames, const std::vector<KeyRun>& before,
                          const std::vector<TipCue>& noticesBefore, std::vector<Pending>* next) {
        for (const PlayAction& action : actionsAt(from, rules, false)) {
            std::unique_ptr<SearchState> s = copySearchState(from);
            const ActionResult result = runAction(*s, rules, action);
            // A death shows itself, and a win is no trap.
            if (!result.valid || result.won || result.lost) continue;
            const std::uint64_t hash = stateHash(*s);
            if (!met.insert(hash).second) continue;
            Pending p{lineFrames, before, noticesBefore, nullptr};
            appendActionRuns(p.tail, action.keys, result.frames, result.keyFrames);
            p.notices.insert(p.notices.end(), result.tips.begin(), result.tips.end());
            p.state = std::move(s);
            if (next) {
                Pending copy{p.lineFrames, p.tail, p.notices, copySearchState(*p.state)};
                next->push_back(std::move(copy));
            }
            pending.push_back(std::move(p));
        }
    };
    for (const LinePoint& point : line) tryActions(*point.state, point.lineFrames, {}, {}, nullptr);
    {
        std::vector<Pending> layer;
        layer.push_back(Pending{line.front().lineFrames, {}, {}, copySearchState(*line.front().state)});
        for (int depth = 0; depth < limits.startDepth; ++depth) {
            std::vector<Pending> next;
            for (const Pending& p : layer) tryActions(*p.state, p.lineFrames, p.tail, p.notices, &next);
            layer = std::move(next);
        }
    }

    for (std::size_t i = 0; i < pending.size(); ++i) {
        const Pending& p = pending[i];
        const double left = limits.seconds - elapsed();
        if (left <= 0) {
            report.outOfTime = true;
            break;
        }
        ++report.statesChecked;
        if (std::optional<std::string> reason = provenLoss(*p.state)) {
            report.traps.push_back(describe(p, *reason));
            continue;
        }
        // First the search for a win as the solver runs it: most states are no trap, and it
        // finds their way back quickly.
        SearchLimits quick;
        quick.memoryBytes = limits.memoryBytes;
        quick.knownWinnable = &winnableCoarse;
        const double share = left / static_cast<double>(pending.size() - i);
        quick.seconds = std::clamp(share / 2, 0.05, limits.perStateSeconds / 2);
        const SearchOutcome first = searchForWin(*p.state, rules, quick);
        if (first.end == SearchEnd::Won) continue;
        // Then every input at every frame, which alone can prove that no win is left.
        SearchLimits full = quick;
        full.everyFrame = true;
        full.knownWinnable = &winnable;
        full.seconds = std::clamp(left - quick.seconds, 0.05, limits.perStateSeconds);
        const SearchOutcome proof = searchForWin(*p.state, rules, full);
        if (proof.end == SearchEnd::Won) continue;
        if (proof.end == SearchEnd::Exhausted && proof.complete) {
            report.traps.push_back(
                describe(p, "no win in an exhaustive search from here (" + std::to_string(proof.states) + " states)"));
        } else if (proof.end == SearchEnd::Exhausted) {
            report.undecided.push_back(describe(
                p, "no win found among " + std::to_string(proof.states) +
                       " states, but bombs laid in the middle of a step were not tried"));
        } else {
            report.undecided.push_back(describe(
                p, std::string("no win found; the search ran out of ") +
                       (proof.end == SearchEnd::OutOfTime ? "time" : "memory") + " after " +
                       std::to_string(proof.states) + " states"));
        }
    }
    report.seconds = elapsed();
    return report;
}

}  // namespace qm
