// The main window as the backend drives it: a walk round the screens, a tap between two frames, and a replay.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "game/game.h"
#include "game/shell/level_recorder.h"
#include "game/shell/main_form.h"
#include "game/shell/roster_file.h"
#include "game/shell/state_machine.h"
#include "tests/game/data_folder.h"
#include "tests/game/doubles.h"

namespace qm {
namespace {

// A main window over a data folder with one player, Ann, who may play level 2. Every frame it
// runs is recorded as the backend would hand it over: the input, then the lag.
class Session {
public:
    explicit Session(const test::TestDataFolder& folder) : form_(window, sound) {
        ok = form_.formCreate(folder.dir());
        form_.surfaceInitialize();
    }

    void frame(int lag = 50) {
        form_.runFrame(pending_, lag);
        recording.emplace_back(pending_, lag);
        pending_.clear();
    }
    FrameInput& next() { return pending_; }

    std::optional<ScreenId> screen() { return form_.game().state.shell.screen; }
    // Runs frames of 50 ms until the screen is installed; false after 400 frames (20 s of play).
    bool runUntil(ScreenId target) {
        for (int n = 0; n < 400 && screen() != target; ++n) frame();
        return screen() == target;
    }
    // A key held (with its bound bit, if any) until the screen has moved on to `target`.
    bool holdUntil(Key key, std::optional<InputBit> bit, ScreenId target) {
        if (bit) next().bitDown(*bit);
        next().keyDown(key, {});
        const bool reached = runUntil(target);
        if (bit) next().bitUp(*bit);
        next().keyUp(key, {});
        return reached;
    }

    MainForm& form() { return form_; }
    const GameState& state() { return form_.game().state; }

    test::RecordingWindow window;
    test::RecordingSound sound;
    bool ok = false;
    std::vector<std::pair<FrameInput, int>> recording;

private:
    MainForm form_;
    FrameInput pending_;
};

void writeAnn(test::TestDataFolder& folder) {
    Roster roster;
    roster.rosterCount = 1;
    roster.playerNames[1] = "Ann";
    roster.playerProgress[1] = 2;
    roster.playerIsEddie[1] = 1;
    folder.write("playersnames.grf", formatRoster(roster));
}

TEST(MainForm, AWalkFromTheSplashThroughALevelAndBackToLeavingTheGameReplaysToTheSameState) {
    test::TestDataFolder folder;
    writeAnn(folder);
    Session run(folder);
    ASSERT_TRUE(run.ok);
    EXPECT_EQ(run.state().levels.selectedLevel, 2);

    const std::optional<InputBit> enterBit = InputBit::Button2;
    ASSERT_TRUE(run.holdUntil(Key::Enter, enterBit, ScreenId::TitleMenu)) << "splash, then the title menu";
    ASSERT_TRUE(run.holdUntil(Key::Enter, enterBit, ScreenId::MainMenu)) << "start game";
    ASSERT_TRUE(run.holdUntil(Key::Enter, enterBit, ScreenId::Playing)) << "level 2 starts through screen 5";
    for (int n = 0; n < 3; ++n) run.frame();
    run.next().typed('p');
    run.frame(300);
    EXPECT_TRUE(run.state().input.paused);
    ASSERT_TRUE(run.holdUntil(Key::Escape, std::nullopt, ScreenId::Outcome)) << "giving up";
    EXPECT_EQ(run.state().world.levelOutcome, LevelOutcome::Aborted);
    // 150 ms of play, none while paused; Esc unpauses, and play goes on through the 1000 ms
    // delay: 19 frames of 50 ms after the frame of the Esc.
    EXPECT_EQ(run.state().world.elapsedMs, 150 + 19 * 50);
    ASSERT_TRUE(run.runUntil(ScreenId::MainMenu)) << "the outcome returns to the main menu";
    // The menus take keys once their panels and options have slid in.
    for (int n = 0; n < 7; ++n) run.frame();
    ASSERT_TRUE(run.holdUntil(Key::Escape, std::nullopt, ScreenId::TitleMenu)) << "back to the title menu";
    for (int n = 0; n < 5; ++n) run.frame();
    // Up from the first option selects the last one, "exit".
    run.next().bitDown(InputBit::Up);
    run.frame();
    run.next().bitUp(InputBit::Up);
    ASSERT_TRUE(run.holdUntil(Key::Enter, enterBit, ScreenId::LeaveGame));
    run.frame();
    EXPECT_GE(run.window.closeRequests, 1);

    // The same frames from a fresh start give the same state, frame for frame.
    Session replay(folder);
    ASSERT_TRUE(replay.ok);
    std::vector<GameState> states;
    {
        Session again(folder);
        for (const auto& [input, lag] : run.recording) {
            again.form().runFrame(input, lag);
            states.push_back(again.state());
        }
    }
    for (std::size_t i = 0; i < run.recording.size(); ++i) {
        replay.form().runFrame(run.recording[i].first, run.recording[i].second);
        ASSERT_TRUE(replay.state() == states[i]) << "frame " << i;
    }
    EXPECT_TRUE(replay.state() == run.state());
    EXPECT_EQ(replay.window.closeRequests, run.window.closeRequests);

    run.form().formClose();
    EXPECT_EQ(folder.read("playersnames.grf").size(), 12u + 6 + 3);
    EXPECT_TRUE(run.window.errorBoxes.empty());
}

TEST(MainForm, AKeyTappedBetweenTwoFramesIsSeenByTheNextFrame) {
    test::TestDataFolder folder;
    writeAnn(folder);
    Session run(folder);
    ASSERT_TRUE(run.ok);
    // Each tap goes down and up before any frame sees it.
    auto tapEnter = [&run] {
        run.next().bitDown(InputBit::Button2);
        run.next().keyDown(Key::Enter, {});
        run.next().typed('\r');
        run.next().bitUp(InputBit::Button2);
        run.next().keyUp(Key::Enter, {});
        run.frame();
        run.frame();
    };
    tapEnter();
    EXPECT_EQ(run.screen(), ScreenId::TitleMenu);
    // The title flies in and the options slide up (about 730 ms) before the menu takes a key.
    while (!run.state().title.titleItemsIn) run.frame();
    tapEnter();
    EXPECT_TRUE(run.state().title.titleLeaving) << "the tap was seen";
    EXPECT_TRUE(run.runUntil(ScreenId::MainMenu));
    EXPECT_FALSE(run.state().input.enterPressed) << "the release still happened, after the frame";
    EXPECT_FALSE(run.state().inputBits.isSet(InputBit::Button1));
    EXPECT_FALSE(run.state().inputBits.isSet(InputBit::Button2));
}

TEST(LevelRecorder, KeepsEachLevelFromItsStartToItsOutcome) {
    test::TestDataFolder folder;
    writeAnn(folder);
    const std::string recordings = folder.dir() + "runs";
    std::filesystem::create_directory(recordings);
    Session run(folder);
    ASSERT_TRUE(run.ok);
    run.window.clock = 1'800'000'000'000;  // the recording is named after the time the level started
    // Straight to the start of level 2, as the main menu would start it.
    Game& game = run.form().game();
    game.state.levels.selectedLevel = 2;
    switchState(game, ScreenId::StartLevel);
    LevelRecorder recorder(recordings);
    auto frame = [&](const FrameInput& input) { recorder.runFrame(game, input, 40); };
    FrameInput none;
    FrameInput esc;
    esc.keyDown(Key::Escape, {});
    for (const FrameInput* input : {&none, &none, &esc}) frame(*input);
    // Giving up blows the player up; the outcome follows once 1000 ms have passed, Esc's frame included.
    int after = 0;
    while (run.screen() != ScreenId::Outcome && after < 100) {
        frame(none);
        ++after;
    }
    EXPECT_EQ(after, 24);
    frame(none);
    EXPECT_TRUE(recorder.takeError().empty());

    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(recordings)) files.push_back(entry.path().filename());
    ASSERT_EQ(files.size(), 1u);
    std::tm local{};
    const std::time_t seconds = 1'800'000'000;
    localtime_r(&seconds, &local);
    char expected[64];
    std::strftime(expected, sizeof expected, "level-002-%Y%m%d-%H%M%S.txt", &local);
    EXPECT_EQ(files[0], expected);
    // From the frame that starts the level to the outcome, with the
    // seed the level started with: the window's clock.
    EXPECT_EQ(folder.read("runs/" + files[0]),
              "# level 2\n"
              "# seed 1800000000000\n"
              "# speed 300\n"
              "2 40\n"
              "25 40 = k+Escape\n");
}

TEST(LevelRecorder, ARestartEndsOneRecordingAndStartsTheNextUnderANameOfItsOwn) {
    test::TestDataFolder folder;
    writeAnn(folder);
    const std::string recordings = folder.dir() + "runs";
    std::filesystem::create_directory(recordings);
    Session run(folder);
    ASSERT_TRUE(run.ok);
    run.window.clock = 1'800'000'000'000;
    Game& game = run.form().game();
    game.state.levels.selectedLevel = 2;
    switchState(game, ScreenId::StartLevel);
    LevelRecorder recorder(recordings);
    FrameInput none;
    FrameInput restart;
    restart.keyDown(Key::Backspace, {});
    restart.keyUp(Key::Backspace, {});
    // Both starts fall in the same second of the clock.
    for (const FrameInput* input : {&none, &none, &restart, &none, &none, &restart})
        recorder.runFrame(game, *input, 40);
    EXPECT_TRUE(recorder.takeError().empty());
    EXPECT_EQ(run.screen(), ScreenId::StartLevel);

    std::tm local{};
    const std::time_t seconds = 1'800'000'000;
    localtime_r(&seconds, &local);
    char first[64], second[64];
    std::strftime(first, sizeof first, "level-002-%Y%m%d-%H%M%S.txt", &local);
    std::strftime(second, sizeof second, "level-002-%Y%m%d-%H%M%S-2.txt", &local);
    const std::string each =
        "# level 2\n"
        "# seed 1800000000000\n"
        "# speed 300\n"
        "2 40\n"
        "1 40 = k+Backspace k-Backspace\n";
    EXPECT_EQ(folder.read(std::string("runs/") + first), each);
    EXPECT_EQ(folder.read(std::string("runs/") + second), each);
}

}  // namespace
}  // namespace qm
