// Records every level played as an input script: the frames from its start to its outcome.
#include "game/shell/level_recorder.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <span>
#include <utility>

#include "common/file_io.h"
#include "game/game.h"
#include "game/shell/frame_driver.h"

namespace qm {

namespace {

std::string recordingName(int level, std::uint64_t clockMs) {
    const std::time_t seconds = static_cast<std::time_t>(clockMs / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char name[64];
    std::snprintf(name, sizeof name, "level-%03d-%04d%02d%02d-%02d%02d%02d.txt", level, local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return name;
}

// What is held as a level starts (a key kept down through a restart, or since the menu), as the
// events that make a replay hold it too: the input bits, and Ctrl.
FrameInput heldAtStart(const GameState& state) {
    FrameInput held;
    for (int bit = static_cast<int>(InputBit::Up); bit <= static_cast<int>(InputBit::Button32); ++bit)
        if (state.inputBits.isSet(static_cast<InputBit>(bit))) held.bitDown(static_cast<InputBit>(bit));
    if (state.input.ctrlHeld) held.keyDown(Key::Other, Modifiers{.ctrl = true});
    return held;
}

}  // namespace

LevelRecorder::LevelRecorder(std::string folder) : folder_(std::move(folder)) {
    if (!folder_.empty() && folder_.back() != '/') folder_.push_back('/');
}

void LevelRecorder::runFrame(Game& game, const FrameInput& input, int lag) {
    const GameState& state = game.state;
    FrameInput first;
    if (!recording_ && state.shell.screen == ScreenId::StartLevel) {
        recording_ = true;
        level_ = state.levels.selectedLevel;
        startedMs_ = game.services.window.clockMs();
        script_ = InputScript{};
        script_.speed = state.roster.gameSpeed;
        first = heldAtStart(state);
    }
    const bool starting = recording_ && script_.runs.empty();
    qm::runFrame(game, input, lag);
    if (!recording_) return;
    if (starting) {
        script_.seed = state.world.startSeed;
        first.events.insert(first.events.end(), input.events.begin(), input.events.end());
        script_.appendFrame(first, lag);
    } else {
        script_.appendFrame(input, lag);
    }
    // The outcome ends a recording; so does a restart, whose start of the level begins the next.
    if (state.shell.screen == ScreenId::Outcome || state.shell.screen == ScreenId::StartLevel) write();
}

void LevelRecorder::finish() {
    if (recording_) write();
}

void LevelRecorder::write() {
    recording_ = false;
    const std::string text = "# level " + std::to_string(level_) + "\n" + formatInputScript(script_);
    // Two levels started within one second (a quick restart) get names of their own.
    const std::string name = recordingName(level_, startedMs_);
    std::string path = folder_ + name;
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(path)); ++n)
        path = folder_ + name.substr(0, name.size() - 4) + "-" + std::to_string(n) + ".txt";
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    std::string error;
    if (saveFileAtomically(path, std::span(bytes, text.size()), error)) lastFile_ = path;
    else error_ = "the recording of level " + std::to_string(level_) + " was not saved: " + error;
}

}  // namespace qm
