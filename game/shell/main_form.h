// The game's main window, TMainForm: owns the game and receives every window event.
#pragma once

#include <memory>
#include <string>

#include "platform/frame_input.h"
#include "platform/frame_timer.h"
#include "platform/sound_device.h"
#include "platform/surface.h"
#include "platform/window_services.h"

namespace qm {

struct Game;  // the game's state and services (game/game.h)
struct PlayRequest;  // a level played from the command line (game/shell/play_command.h)

class MainForm {
public:
    MainForm(WindowServices& window, SoundDevice& sound);
    ~MainForm();

    // Window creation. Returns false when a data file is missing or damaged: the error box has
    // been shown and the program must end without entering any state. The roster, the best
    // times and the settings live in `filesDir` ("" for the data folder). A `play` request
    // plays that level at once and ends the program after it (startup.h).
    bool formCreate(const std::string& dataDir, const std::string& filesDir = "", const PlayRequest* play = nullptr);
    // Window close: writes the roster, then the configuration. False when a save failed.
    bool formClose();

    // One frame with the input gathered since the previous one, given the elapsed milliseconds
    // (at least 1). The backend runs frames only while timerEnabled() and the application is
    // active, and restarts frameTimer() when the application becomes active again so that the
    // time spent without focus is not counted.
    void runFrame(const FrameInput& input, int lag);
    // Input gathered while no frame can run: applied at once.
    void applyInput(const FrameInput& input);
    bool timerEnabled() const;
    FrameTimer& frameTimer();

    void surfaceInitialize();
    void surfaceFinalize();

    // The 640 x 480 frame drawn by the last frame.
    const Surface& surface() const;

    Game& game();

private:
    std::unique_ptr<Game> game_;
};

}  // namespace qm
