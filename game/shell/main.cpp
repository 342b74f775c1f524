// The game program: opens the SDL window backend and hands every window event to the main window.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "game/shell/main_form.h"
#include "platform/sdl/sdl_app.h"
#include "platform/sdl/sdl_sound_device.h"
#include "platform/sdl/window_client.h"

namespace {

// The main window as the backend's message loop sees it.
class FormClient final : public qm::WindowClient {
public:
    explicit FormClient(qm::MainForm& form) : form_(form) {}

    void surfaceInitialize() override { form_.surfaceInitialize(); }
    void surfaceFinalize() override { form_.surfaceFinalize(); }
    void formClose() override { form_.formClose(); }
    bool timerEnabled() const override { return form_.timerEnabled(); }
    qm::FrameTimer& frameTimer() override { return form_.frameTimer(); }
    void runFrame(const qm::FrameInput& input, int lag) override { form_.runFrame(input, lag); }
    void applyInput(const qm::FrameInput& input) override { form_.applyInput(input); }
    const qm::Surface& surface() const override { return form_.surface(); }

private:
    qm::MainForm& form_;
};

// The folder of the executable file, with a trailing separator: the game's data lives there.
std::string executableFolder() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !exe.has_parent_path()) return "./";
    std::string folder = exe.parent_path().string();
    if (folder.empty() || folder.back() != '/') folder.push_back('/');
    return folder;
}

}  // namespace

int main() {
    qm::SdlApp app;
    std::string error;
    if (!app.open("Quillmoor", error)) {
        std::fprintf(stderr, "Quillmoor: %s\n", error.c_str());
        return 1;
    }
    // Declared after the app and before the form: the sound stops before SDL shuts down, and
    // the form never outlives the services it was given.
    qm::SdlSoundDevice sound;
    qm::MainForm form(app.window(), sound);
    // A failed start has already shown its error box.
    if (!form.formCreate(executableFolder())) return 1;
    FormClient client(form);
    return app.run(client);
}
