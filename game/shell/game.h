// The game context: every piece of shared game state, grouped by the part that owns it, and the services.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/font_engine.h"
#include "platform/frame_timer.h"
#include "platform/input_state.h"
#include "levelsfile/levels_model.h"
#include "platform/picture_list.h"
#include "platform/random.h"
#include "platform/sound_device.h"
#include "platform/sound_list.h"
#include "platform/sprite_engine.h"
#include "platform/surface.h"
#include "platform/window_services.h"

namespace qm {

struct Game;

// A screen's per-frame procedure, given the elapsed milliseconds of the frame.
using StateProc = void (*)(Game& game, int lag);

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;
inline constexpr int kRosterSlots = 100;          // players 1..100
inline constexpr int kMessageSlots = 100;         // message numbers 1..100
inline constexpr int kMessageQueueSize = 10;
inline constexpr int kMessageLifeMs = 5000;
inline constexpr int kTileCodeCount = 256;        // animation tables cover tile codes 0..255
inline constexpr int kGameSpeedDefault = 300;
inline constexpr int kGameSpeedMin = 200;
inline constexpr int kGameSpeedMax = 400;
inline constexpr int kGameSpeedStep = 50;
inline constexpr const char* kNoName = "----------Noname----------";
inline constexpr const char* kAppTitle = "Quillmoor";

// Start-up, the state machine and the animation tables.
struct ShellState {
    std::string dataDir;              // folder of the executable, with a trailing separator
    StateProc stateProc = nullptr;    // the installed screen procedure
    int state = -1;                   // number of the installed screen; -1 before the first switch
    bool created = false;             // window creation went through; only then is anything saved
    // Messages queued during window creation (sound failure, damaged files). The backend's first
    // surface initialise empties the queue, so it queues them again once.
    std::vector<int> startupNotices;
    bool timerEnabled = false;        // the frame timer is created disabled
    std::array<int, kTileCodeCount> tileFrames{};
    std::array<int, kTileCodeCount> tileAnimSpeed{};
};

struct QueuedMessage {
    int number = 0;
    int ageMs = 0;
};

// On-screen messages: the numbered texts, the queue (oldest first) and the tip flags.
struct Messages {
    std::array<std::string, kMessageSlots + 1> messageTexts{};  // index 1..100
    std::array<QueuedMessage, kMessageQueueSize> msgQueue{};
    int queueLength = 0;
    std::array<bool, kMessageSlots + 1> tipShown{};             // index 1..100
};

// Flags and values set by the window's key and mouse events and read by the screens.
struct InputFlags {
    bool paused = false;
    bool showFps = false;
    bool playerMortal = true;
    bool cheatMode = false;
    int cheatBannerMs = 0;
    bool cheatCapture = false;
    std::string typedKeys;
    bool escPressed = false;
    bool enterPressed = false;
    bool spaceHeld = false;
    bool ctrlHeld = false;
    bool pageUpHeld = false;
    bool pageDownHeld = false;
    bool upPressed = false;
    bool downPressed = false;
    bool helpRequested = false;
    bool charSelectRequested = false;
    char lastChar = 0;
    bool keyA = false;
    bool keySemicolon = false;
    bool keyPeriod = false;
    int mouseX = 0;
    int mouseY = 0;
    bool mouseMoved = false;
    bool mouseDown = false;
    int mouseRepeatMs = 0;
    bool nameEntryActive = false;  // a player name is being typed in the main menu
    bool clickThisFrame = false;   // input button 1 was down at this frame (the screens set it)
};

// The three settings of the configuration file.
struct Settings {
    bool isEddie = true;
    bool tipsEnabled = true;
    bool soundsEnabled = false;
};

// The player roster and the game speed, kept in the roster file. A new roster holds the
// start-up defaults: no players, every slot "----------Noname----------" with progress 1.
struct Roster {
    Roster() {
        playerNames.fill(kNoName);
        playerProgress.fill(1);
    }

    std::int32_t rosterCount = 0;
    std::int32_t rosterSpare = 0;
    std::int32_t gameSpeed = kGameSpeedDefault;
    std::array<std::string, kRosterSlots + 1> playerNames{};         // index 1..100
    std::array<std::int32_t, kRosterSlots + 1> playerProgress{};     // index 1..100
    std::array<std::uint8_t, kRosterSlots + 1> playerIsEddie{};      // index 1..100; 1 Eddie, 0 Murphy
    std::int32_t currentPlayer = 1;
};

inline constexpr int kMaxGameLevels = 100;  // the game keeps levels 1..100 of a levels file

// The levels file: its directory and the level names shown in the menus.
struct LevelsState {
    std::string levelsFileName = "quillmoor.lev";
    Tlevels levelsIndex;                  // the header as read
    std::vector<std::string> levelNames;  // levelNames[0] is level 1; at most 100 names
    // Levels the game offers: those of the file, up to 100.
    int levelCount() const { return static_cast<int>(levelNames.size()); }
};

// Per-level counters set when a level is loaded.
struct LevelState {
    std::string loadedTileSet;
    std::int32_t infotronsNeeded = 0;
    std::int32_t infotronsCollected = 0;
    std::int32_t bombsCarried = 0;
    std::int32_t livesLeft = 0;
    double elapsedMs = 0;
    std::int32_t levelOutcome = 0;  // 1 made it, 2 killed, 3 aborted
};

// How a level in play ends: the three ending flags and their timers, and the outcome screen clock.
struct LevelEndings {
    bool aborting = false;
    int abortMs = 0;
    bool levelWon = false;
    int wonMs = 0;
    int deadMs = 0;
    int outcomeMs = 0;
};

// The player character's shared state.
struct PlayerState {
    double playerPosX = 0;
    double playerPosY = 0;
    std::int32_t playerX = 0;
    std::int32_t playerY = 0;
    int moveState = 0;
    bool playerHit = false;
    bool blastImmune = false;
    bool playerDead = false;
    bool fidgeting = false;
    bool pushRight = false;
    bool pushLeft = false;
    bool pushUp = false;
    bool pushDown = false;
    double spriteOffsetX = 0;
    double spriteOffsetY = 0;
};

struct SplashState {
    double splashMs = 0;
    bool splashSoundPlayed = false;
};

struct TitleMenuState {
    int titleChoice = 1;
    double smSlideX = -400.0;
    double m2SlideX = 640.0;
    double bombaSlideY = -600.0;
    bool smIn = false;
    bool m2In = false;
    bool bombaIn = false;
    double titleItemsY = 480.0;
    bool titleItemsIn = false;
    bool titleLeaving = false;
    int titleBlinkMs = 0;
};

struct MainMenuState {
    std::int32_t selectedLevel = 1;
    double rosterSlideX = -271.0;
    double levelSlideX = 640.0;
    double buttonsSlideY = 480.0;
    bool rosterPanelIn = false;
    bool levelPanelIn = false;
    bool buttonsIn = false;
    bool rosterPanelOut = true;
    bool levelPanelOut = true;
    bool buttonsOut = true;
    int menuChoice = 0;
    bool menuLeaving = false;
    bool playerArrowsClicked = false;
    int playerArrowsPart = 0;
    bool levelArrowsClicked = false;
    int levelArrowsPart = 0;
    bool nameButtonsClicked = false;
    int pressedNameButton = 0;
    double nameButtonTimer = 0;
    bool addButtonPressed = false;
    double addButtonTimer = 0;
    bool editingExisting = false;
    std::string nameText;
    int caretPos = 0;
    bool nameFits = false;
    int caretBlink = 0;
};

struct CharSelectState {
    int eddieSlideX = -92;
    bool eddieIn = false;
    int murphySlideX = 640;
    bool murphyIn = false;
    int charTitleY = 480;
    bool charTitleIn = false;
    bool eddieOnScreen = true;
    bool murphyOnScreen = true;
    bool charTitleOnScreen = true;
    int charChoice = 0;
};

// Information pages and credits.
struct InfoState {
    int infoPage = 1;
    int pageButton = 0;
    double creditsY = 480.0;
};

struct EndingState {
    double endingTextY = 480.0;
};

// The whole game: state and services. Built once at window creation and passed by reference.
struct Game {
    Game(WindowServices& window, SoundDevice& soundDevice) : window(window), soundDevice(soundDevice) {}
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Services.
    WindowServices& window;
    SoundDevice& soundDevice;
    bool soundDeviceReady = false;   // init() and load() of the sound list have succeeded
    PictureList perslist;            // "quillmoor.dxg": characters, status bar, messages, banners
    PictureList meniulist;           // "meniu.dxg": menu screens
    PictureList patratele;           // the tile set of the current level
    SoundList sounds;                // "sounds.dxg"
    InputDevice inputDevice;
    SpriteEngine sprites;
    ImageSprite* playerSprite = nullptr;
    Surface surface{kScreenWidth, kScreenHeight};
    FontEngine fonts;
    Random random;
    FrameTimer frameTimer;

    // State, by owning part.
    ShellState shell;
    Messages messages;
    InputFlags input;
    Settings settings;
    Roster roster;
    LevelsState levels;
    LevelState level;
    LevelEndings endings;
    PlayerState player;
    SplashState splash;
    TitleMenuState title;
    MainMenuState mainMenu;
    CharSelectState charSelect;
    InfoState info;
    EndingState ending;
};

}  // namespace qm
