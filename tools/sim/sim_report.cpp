// The simulator's report: the level's state at the end of a run, as stable text.
#include "sim/sim_report.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "game/world/level_bounds.h"

namespace qm {

namespace {

// Reals with a fixed number of decimals, so that the report reads the same on every run.
std::string real(double value) {
    // Always three decimals: 1.5 prints as "1.500".
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

const char* yesNo(bool value) { return value ? "yes" : "no"; }

// Covers rows 0 to height + 1 and columns 0 to width + 1, each capped at kTileGridSide - 1. A 60 x
// 24 level prints "grid 62 x 26", with columns given first.
void reportGrid(std::ostringstream& out, const World& world) {
    const int lastRow = std::min(world.height() + 1, kTileGridSide - 1);
    const int lastColumn = std::min(world.width() + 1, kTileGridSide - 1);
    out << "grid " << lastColumn + 1 << " x " << lastRow + 1 << "\n";
    for (int row = 0; row <= lastRow; ++row) {
        for (int column = 0; column <= lastColumn; ++column) {
            // Values are separated by single spaces, so no line ends with a space.
            if (column > 0) out << ' ';
            // The cells are indexed with the row first, then the column.
            out << world.cells.at(row, column).tile;
        }
        out << "\n";
    }
}

// Each list prints its count, then one line per entry, numbered from 1.
void reportLists(std::ostringstream& out, const World& world) {
    out << "falling " << world.falling.count << "\n";
    for (int i = 0; i < world.falling.count; ++i) {
        const MovingObject& m = world.falling[i];
        out << "  " << i + 1 << ": picture " << m.picture << " x " << real(m.x) << " y " << real(m.y) << " target "
            << real(m.targetX) << "," << real(m.targetY) << " motion " << m.motion << " phase " << real(m.phase)
            << " patterns " << m.patternCount << " from " << m.srcCol << "," << m.srcRow << " to " << m.destCol << ","
            << m.destRow << " angle " << real(m.angle) << " arc " << m.arcX << "," << m.arcY << "\n";
    }
    out << "enemies " << world.enemies.count() << "\n";
    for (int i = 0; i < world.enemies.count(); ++i) {
        const Enemy& e = world.enemies[i];
        out << "  " << i + 1 << ": tile " << e.tile << " cell " << e.col << "," << e.row << " x " << real(e.x) << " y "
            << real(e.y) << " frame " << e.frame << " frames " << e.frameCount << " kind " << e.kind << " state "
            << e.state << " target " << real(e.targetX) << "," << real(e.targetY) << " rotation " << real(e.rotation)
            << " heading " << e.heading << " from " << e.fromCol << "," << e.fromRow << " turnSign "
            << world.enemies.turnSign[static_cast<std::size_t>(i)] << "\n";
    }
    out << "explosions " << world.explosions.count << "\n";
    for (int i = 0; i < world.explosions.count; ++i) {
        const Explosion& x = world.explosions[i];
        out << "  " << i + 1 << ": cell " << x.col << "," << x.row << " at " << x.x << "," << x.y << " phase "
            << real(x.phase) << "\n";
    }
    out << "droppedBombs " << world.droppedBombs.count << "\n";
    for (int i = 0; i < world.droppedBombs.count; ++i) {
        const DroppedBomb& b = world.droppedBombs[i];
        out << "  " << i + 1 << ": cell " << b.col << "," << b.row << " timer " << real(b.timer) << "\n";
    }
}

}  // namespace

// Reads the state as it stands after the run's last frame and prints it as "name value" lines in a
// fixed order, then the grid and the object lists. Reals use three decimals, so two runs that end
// alike print the same text.
std::string simReport(const HeadlessRun& run) {
    const GameState& state = run.state();
    const World& world = state.world;
    const PlayerState& player = state.player;
    std::ostringstream out;
    out << "frames " << run.framesRun() << "\n";
    out << "elapsedMs " << real(world.elapsedMs) << "\n";
    out << "player cell " << player.col() << "," << player.row() << " position " << real(player.playerPosX) << ","
        << real(player.playerPosY) << "\n";
    out << "moveState " << player.moveState << "\n";
    out << "livesLeft " << world.livesLeft << "\n";
    out << "infotronsCollected " << world.infotronsCollected << "\n";
    out << "infotronsNeeded " << world.infotronsNeeded << "\n";
    out << "bombsCarried " << world.bombsCarried << "\n";
    out << "levelWon " << yesNo(world.endings.levelWon) << "\n";
    out << "playerDead " << yesNo(player.playerDead) << "\n";
    out << "aborting " << yesNo(world.endings.aborting) << "\n";
    // Printed as the enum's integer value, not as a name.
    out << "levelOutcome " << static_cast<int>(world.levelOutcome) << "\n";
    // The judgement of the game's "level lost" notice on the state the run ends in.
    out << "levelLost " << yesNo(levelLoss(world, player) != LevelLoss::None) << "\n";
    reportGrid(out, world);
    reportLists(out, world);
    return out.str();
}

}  // namespace qm
