// A game over a data folder of levels written as rows of characters, started and stepped frame by frame through the frame driver.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/shell/anim_tables.h"
#include "game/shell/frame_driver.h"
#include "game/shell/state_machine.h"
#include "levelsfile/levels_writer.h"
#include "tests/game/data_folder.h"
#include "tests/game/world/scene.h"

namespace qm::test {

inline LevelRecord mapLevel(const std::vector<std::string>& rows, const std::string& tileSet = "computer.dxg") {
    LevelRecord level = levelFromMap(rows);
    level.tileSetFile = tileSet;
    return level;
}

inline DataPackage tilePackage(int pictures) {
    DataPackage p;
    for (int i = 0; i < pictures; ++i) p.pictures.items.push_back(makePicture("t" + std::to_string(i), 40, 40, 0xFF404040));
    return p;
}

// A game over a data folder whose levels file holds the given levels; player 1 may play level
// `progress`.
class Play {
public:
    explicit Play(const std::vector<LevelRecord>& levels, int progress = 1) : t_(std::make_unique<TestGame>()) {
        LevelsFile file;
        file.levels = levels;
        file.header.levelCount = static_cast<std::int32_t>(levels.size());
        std::vector<std::uint8_t> bytes;
        std::string error;
        EXPECT_TRUE(writeLevelsFile(file, bytes, error)) << error;
        folder.write("quillmoor.lev", bytes);
        GameState& st = game().state;
        st.shell.dataDir = folder.dir();
        fillAnimationTables(st.shell, 300);
        for (std::size_t k = 1; k <= levels.size(); ++k) st.levels.levelNames.push_back("Level " + std::to_string(k));
        st.roster.currentPlayer = 1;
        st.roster.playerProgress[1] = progress;
    }

    Game& game() { return t_->game; }
    test::RecordingWindow& window() { return t_->window; }
    GameState& state() { return t_->game.state; }
    std::optional<ScreenId> screen() { return state().shell.screen; }

    void start(int k) {
        state().levels.selectedLevel = k;
        switchState(game(), ScreenId::StartLevel);
        frame();
    }
    void frame(const FrameInput& input = {}, int lag = 10) { runFrame(game(), input, lag); }
    void key(Key k, Modifiers mods = {}) {
        FrameInput in;
        in.keyDown(k, mods);
        in.keyUp(k, mods);
        frame(in);
    }
    void typed(char ch) {
        FrameInput in;
        in.typed(ch);
        frame(in);
    }
    // Frames of 10 ms until the screen changes; how many ran (at most 1000).
    int framesUntilLeaving(ScreenId from) {
        int n = 0;
        while (screen() == from && n < 1000) {
            frame();
            ++n;
        }
        return n;
    }

    TestDataFolder folder;

private:
    std::unique_ptr<TestGame> t_;
};

}  // namespace qm::test
