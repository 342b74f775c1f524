// The game program: reads its options, finds its data and the folder of its player's files,
// checks a level to play from the command line, opens the SDL window backend and hands every
// window event to the main window.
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
#include "platform/sdl/sdl_app.h"
#include "platform/sdl/sdl_sound_device.h"
#include "platform/sdl/window_client.h"

namespace {

// The name of the game's desktop entry: its window's class and the name of its icon.
constexpr const char* kDesktopId = "org.quillmoor.Quillmoor";

// The main window as the backend's message loop sees it, with the recording of the levels
// played and the frame limit of the options.
class FormClient final : public qm::WindowClient {
public:
    FormClient(qm::MainForm& form, qm::WindowServices& window, const qm::GameOptions& options)
        : form_(form), window_(window), framesLeft_(options.frames) {
        if (options.record) recorder_ = std::make_unique<qm::LevelRecorder>(options.recordFolder);
    }

    void surfaceInitialize() override { form_.surfaceInitialize(); }
    void surfaceFinalize() override { form_.surfaceFinalize(); }
    void formClose() override {
        if (recorder_) {
            recorder_->finish();
            reportRecordingError();
        }
        form_.formClose();
    }
    bool timerEnabled() const override { return form_.timerEnabled(); }
    qm::FrameTimer& frameTimer() override { return form_.frameTimer(); }
    void runFrame(const qm::FrameInput& input, int lag) override {
        if (recorder_) {
            recorder_->runFrame(form_.game(), input, lag);
            reportRecordingError();
        } else {
            form_.runFrame(input, lag);
        }
        if (framesLeft_ && --*framesLeft_ == 0) window_.closeWindow();
    }
    void applyInput(const qm::FrameInput& input) override { form_.applyInput(input); }
    const qm::Surface& surface() const override { return form_.surface(); }

private:
    void reportRecordingError() {
        const std::string error = recorder_->takeError();
        if (!error.empty()) std::fprintf(stderr, "Quillmoor: %s\n", error.c_str());
    }

    qm::MainForm& form_;
    qm::WindowServices& window_;
    std::optional<long> framesLeft_;
    std::unique_ptr<qm::LevelRecorder> recorder_;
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
    // A level to play from the command line is checked before any window opens.
    if (options.play && !qm::checkPlayRequest(dataDir, *options.play, error)) {
        std::fprintf(stderr, "Quillmoor: %s\n", error.c_str());
        return 1;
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
    qm::MainForm form(app.window(), sound);
    // A failed start has already shown its error box.
    if (!form.formCreate(dataDir, filesDir, options.play ? &*options.play : nullptr)) return 1;
    FormClient client(form, app.window(), options);
    return app.run(client);
}
