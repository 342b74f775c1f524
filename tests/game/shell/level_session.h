// A whole game over a test data folder whose levels are won with one step to the left, played frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/shell/frame_driver.h"
#include "game/shell/roster_file.h"
#include "game/shell/startup.h"
#include "game/shell/state_machine.h"
#include "levelsfile/levels_writer.h"
#include "tests/game/data_folder.h"
#include "tests/game/world/scene.h"

namespace qm::test {

// `count` levels named "Step 1", "Step 2", ...: the player starts right of the cell below the
// exit, so one step left wins.
inline std::vector<std::uint8_t> stepLevels(int count) {
    LevelsFile file;
    for (int k = 1; k <= count; ++k) {
        LevelRecord level = levelFromMap({"E.", ".P"});
        level.levelName = "Step " + std::to_string(k);
        file.levels.push_back(level);
    }
    file.header.levelCount = count;
    std::vector<std::uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(writeLevelsFile(file, bytes, error)) << error;
    return bytes;
}

// A roster of these players, each of whom may play every level.
inline void writePlayers(const TestDataFolder& folder, const std::vector<std::string>& names) {
    Roster roster;
    roster.rosterCount = static_cast<std::int32_t>(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        roster.playerNames[i + 1] = names[i];
        roster.playerProgress[i + 1] = 9;
    }
    folder.write("playersnames.grf", formatRoster(roster));
}

// The game created over the folder (with the system's font, so that text is drawn), its frames
// run by hand.
class LevelSession {
public:
    explicit LevelSession(const TestDataFolder& folder, const PlayRequest* play = nullptr) {
        std::error_code ec;
        std::filesystem::copy_file(QM_TEST_FONT, folder.path("LiberationSans-Regular.ttf"),
                                   std::filesystem::copy_options::skip_existing, ec);
        created = formCreate(t_->game, folder.dir(), "", play);
    }

    Game& game() { return t_->game; }
    GameState& state() { return t_->game.state; }
    RecordingWindow& window() { return t_->window; }
    std::optional<ScreenId> screen() { return state().shell.screen; }
    void frame(const FrameInput& input = {}) { runFrame(t_->game, input, 10); }

    // Plays level `level` as player `player` from its start (as the main menu starts it): waits
    // `waitFrames` frames of 10 ms, then steps left; returns once the outcome screen is up.
    void winLevel(int player, int level, int waitFrames) {
        state().roster.currentPlayer = player;
        state().levels.selectedLevel = level;
        switchState(game(), ScreenId::StartLevel);
        frame();
        ASSERT_EQ(screen(), ScreenId::Playing);
        stepLeftUntilOutcome(waitFrames);
    }
    void stepLeftUntilOutcome(int waitFrames) {
        for (int n = 0; n < waitFrames; ++n) frame();
        FrameInput left;
        left.bitDown(InputBit::Left);
        frame(left);
        for (int n = 0; n < 200 && screen() != ScreenId::Outcome; ++n) frame();
        FrameInput letGo;
        letGo.bitUp(InputBit::Left);
        frame(letGo);
        ASSERT_EQ(screen(), ScreenId::Outcome);
    }

    bool created = false;

private:
    std::unique_ptr<TestGame> t_ = std::make_unique<TestGame>();
};

}  // namespace qm::test
