// Levels for scenario tests written as rows of characters, and a scene that runs the world frame by frame on them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/levels/level_loading.h"
#include "game/player/player_controls.h"
#include "game/shell/anim_tables.h"
#include "game/shell/shell_state.h"
#include "game/world/grid_access.h"
#include "game/world/tile_animation.h"
#include "game/play/play_step.h"
#include "levelsfile/tile_catalogue.h"

namespace qm::test {

// One character per cell:
//   .  empty        #  wall          c  circuit       i  infotron      l  extra life
//   H  hardware (a wall no blast clears)
//   d  dust         b  bomb          o  ball          q  charge        f  falling charge
//   x  reserved     E  exit          r  crawler       s  spark         K  console
//   k  one-shot console              T  timed trap    L  left blower   R  right blower
//   >  port right   v  port down     <  port left     ^  port up
//   }  bounce right (23)  U  bounce up (24)  D  bounce down (25)  {  bounce left (26)
//   P  the player's start (an empty cell)
inline std::int32_t tileOfChar(char ch) {
    using namespace tile;
    switch (ch) {
    case '.': case 'P': return kEmpty;
    case '#': return kWallBricks;
    case 'H': return kHardware;
    case 'c': return kCircuitA;
    case 'i': return kInfotron;
    case 'l': return kExtraLife;
    case 'd': return kDust;
    case 'b': return kBomb;
    case 'o': return kBall;
    case 'q': return kCharge;
    case 'f': return kFallingCharge;
    case 'x': return kReserved;
    case 'E': return kExit;
    case 'r': return kCrawler;
    case 's': return kSpark;
    case 'K': return kConsole;
    case 'k': return kConsoleOnce;
    case 'T': return kTimedTrap;
    case 'L': return kBlowerLeft;
    case 'R': return kBlowerRight;
    case '>': return kPortRight;
    case 'v': return kPortDown;
    case '<': return kPortLeft;
    case '^': return kPortUp;
    case '}': return kBounceRight;
    case 'U': return kBounceUp;
    case 'D': return kBounceDown;
    case '{': return kBounceLeft;
    default: ADD_FAILURE() << "no tile for '" << ch << "'"; return kEmpty;
    }
}

// A level from rows of characters, all of one length; the player starts at 'P' (or in cell
// (1, 1) when there is none).
inline LevelRecord levelFromMap(const std::vector<std::string>& rows, std::int32_t infotronsNeeded = 0) {
    LevelRecord level;
    level.tileSetFile = "computer.dxg";
    level.levelName = "map";
    level.height = static_cast<std::int32_t>(rows.size());
    level.width = rows.empty() ? 0 : static_cast<std::int32_t>(rows[0].size());
    level.startX = level.startY = 60;
    for (int r = 0; r < level.height; ++r) {
        EXPECT_EQ(rows[r].size(), rows[0].size()) << "row " << r + 1;
        for (int c = 0; c < level.width; ++c) {
            const char ch = c < static_cast<int>(rows[r].size()) ? rows[r][c] : '#';
            level.cells.push_back(LevelCell{tileOfChar(ch), 0, kLayerNormal, 0});
            if (ch == 'P') {
                level.startX = 40 * (c + 1) + 20;
                level.startY = 40 * (r + 1) + 20;
            }
        }
    }
    level.infotronsNeeded = infotronsNeeded;
    return level;
}

// Controls for one frame.
inline PlayerControls hold(int direction, bool space = false, bool ctrl = false) {
    PlayerControls c;
    c.up = direction == kDirUp;
    c.down = direction == kDirDown;
    c.left = direction == kDirLeft;
    c.right = direction == kDirRight;
    c.spaceHeld = space;
    c.ctrlHeld = ctrl;
    return c;
}

// A loaded level and the values the world steps on. Make it with Scene::make: it is large.
struct Scene {
    World world;
    PlayerState player;
    Random random{7};
    ShellState shell;
    PlaySettings settings;
    std::vector<WorldEvents> log;  // the events of every frame run

    static std::unique_ptr<Scene> make(const std::vector<std::string>& rows, std::int32_t infotronsNeeded = 0,
                                       int gameSpeed = 300) {
        auto s = std::make_unique<Scene>();
        s->settings.gameSpeed = gameSpeed;
        fillAnimationTables(s->shell, gameSpeed);
        const LevelRecord level = levelFromMap(rows, infotronsNeeded);
        std::string error;
        EXPECT_TRUE(levelFitsWorld(level, error)) << error;
        loadLevelIntoWorld(s->world, s->player, level, {}, s->anim(), s->random);
        return s;
    }

    AnimTables anim() const { return AnimTables{shell.tileFrames, shell.tileAnimSpeed}; }

    // One unpaused frame: the world's advance, then the tile animation the drawing runs.
    const WorldEvents& frame(const PlayerControls& controls = {}, int dt = 10) {
        log.push_back(advanceWorld(world, player, random, controls, settings, dt));
        animateTiles(world, anim(), dt);
        return log.back();
    }
    void frames(int n, const PlayerControls& controls = {}, int dt = 10) {
        for (int i = 0; i < n; ++i) frame(controls, dt);
    }

    // The tile of cell (col, row), columns and rows counted from 1 as in the map.
    std::int32_t at(int col, int row) const { return tileAt(world, col, row); }
    void put(int col, int row, char ch) { placeTile(world, col, row, tileOfChar(ch)); }
    // How often a sound was played in all frames run.
    int sounds(const std::string& name) const {
        int n = 0;
        for (const WorldEvents& e : log)
            for (const std::string& s : e.sounds) n += s == name;
        return n;
    }
    int tips(TipCue cue) const {
        int n = 0;
        for (const WorldEvents& e : log)
            for (TipCue t : e.tips) n += t == cue;
        return n;
    }
    // Plain context for calling one operation directly.
    WorldEvents direct;
    PlayContext context() { return PlayContext{world, player, random, direct, settings}; }
};

}  // namespace qm::test
