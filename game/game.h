// The game: its state as one plain value, the services it draws and plays through, and the two together.
#pragma once

#include <string>
#include <vector>

#include "game/player/player_state.h"
#include "game/screens/char_select.h"
#include "game/screens/credits_screen.h"
#include "game/screens/ending_screen.h"
#include "game/screens/info_pages.h"
#include "game/screens/main_menu.h"
#include "game/screens/playing_screen.h"
#include "game/screens/splash_screen.h"
#include "game/screens/title_menu.h"
#include "game/shell/best_times.h"
#include "game/shell/input_flags.h"
#include "game/shell/levels_state.h"
#include "game/shell/message_queue.h"
#include "game/shell/roster.h"
#include "game/shell/settings.h"
#include "game/shell/shell_state.h"
#include "game/world/world.h"
#include "platform/font_engine.h"
#include "platform/frame_timer.h"
#include "platform/input_state.h"
#include "platform/picture_list.h"
#include "platform/random.h"
#include "platform/sound_device.h"
#include "platform/sound_list.h"
#include "platform/sprite_engine.h"
#include "platform/surface.h"
#include "platform/window_services.h"

namespace qm {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;
inline constexpr const char* kAppTitle = "Quillmoor";

// Everything a run of the game changes, by owning part. It refers to no service, so it can be
// copied, compared and replayed: the same frames from the same state give the same state.
struct GameState {
    ShellState shell;
    Messages messages;
    InputBits inputBits;  // the input-state bits: directions and buttons
    InputFlags input;
    Settings settings;
    Roster roster;
    BestTimes bestTimes;
    LevelsState levels;
    World world;
    PlayerState player;
    Random random;
    // The screens' own state.
    SplashState splash;
    TitleMenuState title;
    MainMenuState mainMenu;
    CharSelectState charSelect;
    PlayingState playing;
    InfoPagesState infoPages;
    CreditsState credits;
    EndingState ending;

    bool operator==(const GameState&) const = default;
};

// What the game draws, plays and asks its window through; loaded at window creation.
struct Services {
    Services(WindowServices& window, SoundDevice& soundDevice) : window(window), soundDevice(soundDevice) {}
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    WindowServices& window;
    SoundDevice& soundDevice;
    bool soundDeviceReady = false;   // init() and load() of the sound list have succeeded
    PictureList perslist;            // "quillmoor.dxg": characters, status bar, messages, banners
    PictureList meniulist;           // "meniu.dxg": menu screens
    PictureList patratele;           // the tile set of the current level
    SoundList sounds;                // "sounds.dxg"
    SpriteEngine sprites;
    ImageSprite* playerSprite = nullptr;
    Surface surface{kScreenWidth, kScreenHeight};
    FontEngine fonts;
    FrameTimer frameTimer;
    // Names the screens asked for that the picture lists lack, each once (nothing is drawn for them).
    std::vector<std::string> missingPictures;
};

// The whole game, built once at window creation and passed by reference.
struct Game {
    Game(WindowServices& window, SoundDevice& soundDevice) : services(window, soundDevice) {}

    Services services;
    GameState state;
};

}  // namespace qm
