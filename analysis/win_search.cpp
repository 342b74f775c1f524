// The search for a win: best-first over the states where the player can start a step, on copies of the game's own play state.
#include "analysis/win_search.h"

#include <chrono>
#include <cstdint>
#include <queue>
#include <unordered_set>

#include "analysis/level_loss.h"
#include "analysis/play_actions.h"
#include "analysis/state_snapshot.h"
#include "analysis/win_estimate.h"

namespace qm {

namespace {

// How much the estimate of what is left weighs against the time already spent: above 1 the
// search is greedy, finding a win sooner and a slower one.
constexpr double kEstimateWeight = 3.0;
constexpr double kStepMs = 40.0 / 0.3;  // a walking step at the default speed

// A state met by the search: how it was reached from its parent.
struct Node {
    std::int32_t parent = -1;
    FrameKeys keys = 0;
    std::uint16_t frames = 0;
    std::uint16_t keyFrames = 0;
};

struct OpenEntry {
    double priority;
    std::uint64_t order;  // later entries first among equals: deeper lines
    std::int32_t node;
    bool operator<(const OpenEntry& o) const {
        if (priority != o.priority) return priority > o.priority;
        return order < o.order;
    }
};

bool bombsAbout(const SearchState& s) {
    if (s.world.bombsCarried > 0 || s.world.droppedBombs.count > 0) return true;
    const World& w = s.world;
    for (int r = 1; r <= w.height(); ++r)
        for (int c = 1; c <= w.width(); ++c)
            if (w.cells.at(r, c).tile == tile::kBomb) return true;
    return false;
}

// Whether the action, as it went, is one the search was told to do without.
bool usesWithheld(std::uint8_t without, const PlayAction& action, const ActionResult& result) {
    return ((without & kWithoutSnap) && action.kind == ActionKind::Snap) ||
           ((without & kWithoutBomb) && action.kind == ActionKind::Bomb) ||
           ((without & kWithoutPush) && result.pushed) || ((without & kWithoutConsole) && result.pressedConsole);
}

std::vector<KeyRun> lineTo(const std::vector<Node>& nodes, std::int32_t last) {
    std::vector<const Node*> chain;
    for (std::int32_t n = last; n > 0; n = nodes[static_cast<std::size_t>(n)].parent)
        chain.push_back(&nodes[static_cast<std::size_t>(n)]);
    std::vector<KeyRun> runs;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        appendActionRuns(runs, (*it)->keys, (*it)->frames, (*it)->keyFrames);
    return runs;
}

}  // namespace

SearchOutcome searchForWin(const SearchState& start, const FrameRules& rules, const SearchLimits& limits) {
    using Clock = std::chrono::steady_clock;
    const auto began = Clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - began).count(); };
    SearchOutcome out;

    std::unique_ptr<SearchState> work = copySearchState(start);
    // Node 0 is the state where the player can first start a step; the frames before it hold no key.
    std::vector<KeyRun> lead;
    {
        int frames = 0;
        while (!atDecision(*work) && !levelWon(*work) && !playerOutOfLives(*work) && frames < 1000) {
            stepFrame(*work, rules, 0);
            ++frames;
        }
        appendRun(lead, 0, frames);
    }
    const SnapshotCodec codec(*work);
    const WinEstimator estimator(*work);
    // Bombs laid in the middle of a step are not tried; without laying any, nothing is missed.
    out.complete = limits.everyFrame && ((limits.without & kWithoutBomb) || !bombsAbout(*work));
    if (levelWon(*work)) {
        out.end = SearchEnd::Won;
        out.runs = lead;
        out.winElapsedMs = work->world.endings.winElapsedMs;
        out.states = 1;
        out.seconds = elapsed();
        return out;
    }

    std::vector<Node> nodes(1);
    std::vector<std::unique_ptr<StateSnapshot>> kept(1);
    std::unordered_set<std::uint64_t> seen;
    std::priority_queue<OpenEntry> open;
    std::size_t keptBytes = 0;
    std::uint64_t order = 0;

    const HashDetail detail = limits.everyFrame ? HashDetail::Exact : HashDetail::Coarse;
    seen.insert(stateHash(*work, detail));
    if (!provenLoss(*work)) {
        kept[0] = std::make_unique<StateSnapshot>(codec.capture(*work));
        keptBytes += kept[0]->bytes();
        open.push({0, order++, 0});
    }
    std::unique_ptr<SearchState> child = copySearchState(*work);
    std::size_t expansions = 0;
    while (!open.empty()) {
        if ((++expansions & 63) == 0 && elapsed() > limits.seconds) {
            out.end = SearchEnd::OutOfTime;
            out.states = seen.size();
            out.seconds = elapsed();
            return out;
        }
        if (keptBytes + nodes.size() * sizeof(Node) + seen.size() * 32 > limits.memoryBytes) {
            out.end = SearchEnd::OutOfMemory;
            out.states = seen.size();
            out.seconds = elapsed();
            return out;
        }
        const std::int32_t at = open.top().node;
        open.pop();
        std::unique_ptr<StateSnapshot> snapshot = std::move(kept[static_cast<std::size_t>(at)]);
        keptBytes -= snapshot->bytes();
        codec.restore(*snapshot, *work);
        for (const PlayAction& action : actionsAt(*work, rules, limits.everyFrame)) {
            codec.restore(*snapshot, *child);
            const ActionResult result = runAction(*child, rules, action);
            if (!result.valid || result.lost || usesWithheld(limits.without, action, result)) continue;
            Node node{at, action.keys, static_cast<std::uint16_t>(result.frames),
                      static_cast<std::uint16_t>(result.keyFrames)};
            if (result.won) {
                nodes.push_back(node);
                out.end = SearchEnd::Won;
                out.runs = lead;
                for (const KeyRun& run : lineTo(nodes, static_cast<std::int32_t>(nodes.size() - 1)))
                    appendRun(out.runs, run.keys, run.frames);
                out.winElapsedMs = child->world.endings.winElapsedMs;
                out.states = seen.size();
                out.seconds = elapsed();
                return out;
            }
            const std::uint64_t hash = stateHash(*child, detail);
            if (limits.knownWinnable && limits.knownWinnable->count(stateHash(*child, limits.knownDetail))) {
                // A state a winning line passes through: the rest of that line wins from here.
                nodes.push_back(node);
                out.end = SearchEnd::Won;
                out.reachedKnown = true;
                out.runs = lead;
                for (const KeyRun& run : lineTo(nodes, static_cast<std::int32_t>(nodes.size() - 1)))
                    appendRun(out.runs, run.keys, run.frames);
                out.states = seen.size();
                out.seconds = elapsed();
                return out;
            }
            if (!seen.insert(hash).second) continue;
            if (provenLoss(*child)) continue;
            const double spent = child->world.elapsedMs / kStepMs;
            const double estimate = estimator.estimate(*child);
            const double priority = spent + kEstimateWeight * estimate;
            nodes.push_back(node);
            kept.push_back(std::make_unique<StateSnapshot>(codec.capture(*child)));
            keptBytes += kept.back()->bytes();
            open.push({priority, order++, static_cast<std::int32_t>(nodes.size() - 1)});
        }
    }
    out.end = SearchEnd::Exhausted;
    out.states = seen.size();
    out.seconds = elapsed();
    return out;
}

}  // namespace qm
