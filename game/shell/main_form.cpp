// The game's main window, TMainForm: owns the game and receives every window event.
#include "game/shell/main_form.h"

#include "game/game.h"
#include "game/shell/frame_driver.h"
#include "game/shell/startup.h"

namespace qm {

MainForm::MainForm(WindowServices& window, SoundDevice& sound) : game_(std::make_unique<Game>(window, sound)) {}

// Defaulted here rather than in the header because only this file sees Game as a complete type,
// which unique_ptr needs to destroy it.
MainForm::~MainForm() = default;

// Each window event is forwarded to a free function of the same name that works on the owned Game;
// `play` may be null.
bool MainForm::formCreate(const std::string& dataDir, const std::string& filesDir, const PlayRequest* play) {
    return qm::formCreate(*game_, dataDir, filesDir, play);
}
bool MainForm::formClose() { return qm::formClose(*game_); }

void MainForm::runFrame(const FrameInput& input, int lag) { qm::runFrame(*game_, input, lag); }
void MainForm::applyInput(const FrameInput& input) { qm::applyInput(*game_, input); }
// The game's own shell state decides whether frames run.
bool MainForm::timerEnabled() const { return game_->state.shell.timerEnabled; }
FrameTimer& MainForm::frameTimer() { return game_->services.frameTimer; }

void MainForm::surfaceInitialize() { qm::surfaceInitialize(*game_); }
void MainForm::surfaceFinalize() { qm::surfaceFinalize(*game_); }

const Surface& MainForm::surface() const { return game_->services.surface; }
// The recorder and the script replay in main run frames through this reference, bypassing
// runFrame.
Game& MainForm::game() { return *game_; }

}  // namespace qm
