// The game program: reads its options, finds its data and the folder of its player's files,
// checks a level to play (and a script to watch it played by) from the command line, opens the
// SDL window backend and hands every window event to the main window.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "common/file_io.h"
#include "common/program_folders.h"
#include "common/program_info.h"
#include "game/game.h"
#include "game/shell/command_line.h"
#include "game/shell/level_recorder.h"
#include "game/shell/main_form.h"
#include "game/shell/script_replay.h"
#include "platform/sdl/sdl_app.h"
#include "platform/sdl/sdl_sound_device.h"
#include "platform/sdl/window_client.h"

namespace {

// The name of the game's desktop entry: its window's class and the name of its icon.
constexpr const char* kDesktopId = "org.quillmoor.Quillmoor";

// The main window as the backend's message loop sees it, with the recording of the levels
// played, the script watched and the frame limit of the options.
class FormClient final : public qm::WindowClient {
public:
    FormClient(qm::MainForm& form, qm::SdlWindow& window, const qm::GameOptions& options, qm::ScriptReplay* replay)
        : form_(form), window_(window), framesLeft_(options.frames), replay_(replay) {
        if (options.record) recorder_ = std::make_unique<qm::LevelRecorder>(options.recordFolder);
    }

    void surfaceInitialize() override { form_.surfaceInitialize(); }
    void surfaceFinalize() override { form_.surfaceFinalize(); }
    // False when a save failed: a recording, the roster, the best times or the settings.
    bool formClose() override {
        if (recorder_) {
            recorder_->finish();
            reportRecordingError();
        }
        const bool saved = form_.formClose();
        return saved && !recordingFailed_;
    }
    bool timerEnabled() const override { return form_.timerEnabled(); }
    qm::FrameTimer& frameTimer() override { return form_.frameTimer(); }
    void runFrame(const qm::FrameInput& input, int lag) override {
        if (replay_) {
            watchFrame(input, lag);
        } else if (recorder_) {
            recorder_->runFrame(form_.game(), input, lag);
            reportRecordingError();
        } else {
            form_.runFrame(input, lag);
        }
        if (framesLeft_ && --*framesLeft_ == 0) window_.closeWindow();
    }
    void applyInput(const qm::FrameInput& input) override {
        if (!replay_) form_.applyInput(input);
    }
    const qm::Surface& surface() const override { return form_.surface(); }

    // The watch was ended before its script was (Esc, the frame limit, the window closed).
    bool watchStopped() const { return replay_ && !replay_->done(); }

private:
    void reportRecordingError() {
        const std::string error = recorder_->takeError();
        if (error.empty()) return;
        std::fprintf(stderr, "Quillmoor: %s\n", error.c_str());
        recordingFailed_ = true;
    }

    // While a script is watched the game's input is the script's; the window's keys do nothing
    // but Esc, which ends the watch at once.
    void watchFrame(const qm::FrameInput& input, int lag) {
        for (const qm::InputEvent& event : input.events) {
            if (event.kind == qm::InputEvent::Kind::KeyDown && event.key == qm::Key::Escape) {
                window_.closeWindow();
                return;
            }
        }
        if (!replay_->done()) {
            replay_->advance(form_.game(), lag, [this] { return window_.closeRequested(); });
        } else if (replay_->ending(form_.game())) {
            replay_->idle(form_.game(), lag);  // the level ends and its outcome shows, then the game closes
        } else {
            window_.closeWindow();  // the script is over and the level still in play
        }
    }

    qm::MainForm& form_;
    qm::SdlWindow& window_;
    std::optional<long> framesLeft_;
    std::unique_ptr<qm::LevelRecorder> recorder_;
    bool recordingFailed_ = false;
    qm::ScriptReplay* replay_;
};

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const std::string programDir = qm::programFolder();
    const std::string dataDir = qm::findDataFolder(programDir, "quillmoor.dxg");
    const std::string filesDir = qm::chooseFilesFolder(programDir, dataDir);
    if (qm::answerInfoRequest(args, "quillmoor", qm::gameHelp(dataDir, filesDir))) return 0;
    qm::GameOptions options;
    std::string error;
    if (!qm::parseGameOptions(args, options, error)) {
        std::fprintf(stderr, "Quillmoor: %s\n%s\n", error.c_str(), qm::kGameUsage);
        return 2;
    }
    // A level to play from the command line, and a script to watch it played by, are checked
    // before any window opens.
    if (options.play && !qm::checkPlayRequest(dataDir, *options.play, error)) {
        std::fprintf(stderr, "Quillmoor: %s\n", error.c_str());
        return 1;
    }
    std::optional<qm::ScriptReplay> replay;
    if (!options.replayFile.empty()) {
        qm::InputScript script;
        if (!qm::readInputScriptFile(options.replayFile, script, error)) {
            std::fprintf(stderr, "Quillmoor: %s\n", error.c_str());
            return 1;
        }
        replay.emplace(std::move(script));
    }
    // The player's files start from the installed settings. Without the folder the game still
    // runs: its saves fail and say so on screen.
    if (!qm::prepareFilesFolder(filesDir, dataDir, {"Quillmoor.Cfg"}, error))
        std::fprintf(stderr, "Quillmoor: %s\n", error.c_str());
    if (options.record) {
        if (options.recordFolder.empty()) options.recordFolder = filesDir + qm::kRecordingsFolder;
        std::error_code made;
        std::filesystem::create_directories(options.recordFolder, made);
        if (made || !std::filesystem::is_directory(options.recordFolder)) {
            std::fprintf(stderr, "Quillmoor: cannot record into \"%s\": %s\n", options.recordFolder.c_str(),
                         made ? made.message().c_str() : "it is not a folder");
            return 2;
        }
    }
    qm::SdlApp app;
    if (!app.open("Quillmoor", kDesktopId, error)) {
        std::fprintf(stderr, "Quillmoor: %s\n", error.c_str());
        return 1;
    }
    // The icon of the game's desktop entry; a copy without it keeps the system's own, unremarked.
    std::string iconError;
    app.window().setIcon(dataDir + kDesktopId + ".png", iconError);
    // Declared after the app and before the form: the sound stops before SDL shuts down, and
    // the form never outlives the services it was given.
    qm::SdlSoundDevice sound;
    // A watched script's levels start with its seed, whatever the time.
    qm::FixedClockWindow watchWindow(app.window(), replay ? replay->seed() : 0);
    qm::MainForm form(replay ? static_cast<qm::WindowServices&>(watchWindow) : app.window(), sound);
    // A failed start has already shown its error box.
    if (!form.formCreate(dataDir, filesDir, options.play ? &*options.play : nullptr)) return 1;
    if (replay) replay->start(form.game());
    FormClient client(form, app.window(), options, replay ? &*replay : nullptr);
    const int status = app.run(client);
    if (replay) {
        const qm::LevelOutcome outcome = replay->outcome();
        // A watch ended before the script's end and the level's outcome: the watcher gave it up.
        const char* word = outcome == qm::LevelOutcome::None && client.watchStopped() ? "aborted" : qm::outcomeWord(outcome);
        std::printf("levelOutcome %s\n", word);
    }
    return status;
}
