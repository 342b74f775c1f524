// The game's main window, TMainForm: owns every run-time service and receives every window event.
#include "game/shell/main_form.h"

#include "game/shell/frame_driver.h"
#include "game/shell/game.h"
#include "game/shell/input_handlers.h"
#include "game/shell/startup.h"

namespace qm {

MainForm::MainForm(WindowServices& window, SoundDevice& sound) : game_(std::make_unique<Game>(window, sound)) {}

MainForm::~MainForm() = default;

bool MainForm::formCreate(const std::string& dataDir) { return qm::formCreate(*game_, dataDir); }
void MainForm::formClose() { qm::formClose(*game_); }

void MainForm::timerTick(int lag) { frameTick(*game_, lag); }
bool MainForm::timerEnabled() const { return game_->shell.timerEnabled; }
FrameTimer& MainForm::frameTimer() { return game_->frameTimer; }
void MainForm::timerActivate() { qm::timerActivate(*game_); }
void MainForm::timerDeactivate() { qm::timerDeactivate(*game_); }

void MainForm::surfaceInitialize() { qm::surfaceInitialize(*game_); }
void MainForm::surfaceFinalize() { qm::surfaceFinalize(*game_); }

void MainForm::keyDown(Key key, Modifiers mods) { qm::keyDown(*game_, key, mods); }
void MainForm::keyPress(char ch) { qm::keyPress(*game_, ch); }
void MainForm::keyUp(Key key, Modifiers mods) { qm::keyUp(*game_, key, mods); }
void MainForm::mouseDown(int x, int y) { qm::mouseDown(*game_, x, y); }
void MainForm::mouseMove(int x, int y) { qm::mouseMove(*game_, x, y); }
void MainForm::mouseUp(int x, int y) { qm::mouseUp(*game_, x, y); }

InputDevice& MainForm::input() { return game_->inputDevice; }
const Surface& MainForm::surface() const { return game_->surface; }
Game& MainForm::game() { return *game_; }

}  // namespace qm
