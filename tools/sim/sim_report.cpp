// The simulator's report: the level's state at the end of a run, as stable text.
#include "sim/sim_report.h"

#include <cstdio>
#include <sstream>

namespace qm {

namespace {

// Reals with a fixed number of decimals, so that the report reads the same on every run.
std::string real(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

const char* yesNo(bool value) { return value ? "yes" : "no"; }

}  // namespace

std::string simReport(const HeadlessRun& run) {
    const GameState& state = run.state();
    const World& world = state.world;
    std::ostringstream out;
    out << "frames " << run.framesRun() << "\n";
    out << "elapsedMs " << real(world.elapsedMs) << "\n";
    out << "moveState " << state.player.moveState << "\n";
    out << "bombsCarried " << world.bombsCarried << "\n";
    out << "levelWon " << yesNo(world.endings.levelWon) << "\n";
    out << "playerDead " << yesNo(state.player.playerDead) << "\n";
    out << "aborting " << yesNo(world.endings.aborting) << "\n";
    out << "levelOutcome " << static_cast<int>(world.levelOutcome) << "\n";
    return out.str();
}

}  // namespace qm
