// The game's main window, TMainForm: owns every run-time service and receives every window event.
#pragma once

#include <memory>
#include <string>

#include "platform/frame_timer.h"
#include "platform/input_state.h"
#include "platform/keys.h"
#include "platform/sound_device.h"
#include "platform/surface.h"
#include "platform/window_services.h"

namespace qm {

struct Game;  // the game context: all shared state of the game (game/shell/game.h)

class MainForm {
public:
    MainForm(WindowServices& window, SoundDevice& sound);
    ~MainForm();

    // Window creation. Returns false when a data file is missing or damaged: the error box has
    // been shown and the program must end without entering any state.
    bool formCreate(const std::string& dataDir);
    // Window close: writes the roster, then the configuration.
    void formClose();

    // The frame driver, given the elapsed milliseconds (at least 1). The backend calls it only
    // while timerEnabled() and the application is active, and restarts frameTimer() when the
    // application becomes active again so that the time spent without focus is not counted.
    void timerTick(int lag);
    bool timerEnabled() const;
    FrameTimer& frameTimer();
    void timerActivate();    // the application gained focus
    void timerDeactivate();  // the application lost focus

    void surfaceInitialize();
    void surfaceFinalize();

    void keyDown(Key key, Modifiers mods);
    void keyPress(char ch);
    void keyUp(Key key, Modifiers mods);
    void mouseDown(int x, int y);
    void mouseMove(int x, int y);
    void mouseUp(int x, int y);

    // Input bits the backend feeds from bound keys and the joystick.
    InputDevice& input();
    // The 640 x 480 frame drawn by the last tick.
    const Surface& surface() const;

    Game& game();

private:
    std::unique_ptr<Game> game_;
};

}  // namespace qm
