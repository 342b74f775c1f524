// The table of the game's screens. Adding a screen: its own files and one row here.
#include "game/shell/screen_table.h"

#include <array>

#include "game/screens/char_select.h"
#include "game/screens/credits_screen.h"
#include "game/screens/ending_screen.h"
#include "game/screens/focus_pause.h"
#include "game/screens/info_pages.h"
#include "game/screens/main_menu.h"
#include "game/screens/outcome_screen.h"
#include "game/screens/playing_screen.h"
#include "game/screens/splash_screen.h"
#include "game/screens/title_menu.h"
#include "game/shell/state_machine.h"

namespace qm {

namespace {

// One row per screen: its id, the per-frame procedure, then the enter and reset hooks, where
// nullptr means the screen has none; only the playing row gives a fifth hook, playingDrawPaused,
// which draws it while paused.
constexpr std::array kScreens{
    ScreenEntry{ScreenId::Splash, &splashProc, &splashEnter, nullptr},
    ScreenEntry{ScreenId::FrontEndReturn, &frontEndReturnProc, nullptr, nullptr},
    ScreenEntry{ScreenId::TitleMenu, &titleMenuProc, nullptr, &titleMenuReset},
    ScreenEntry{ScreenId::MainMenu, &mainMenuProc, &mainMenuEnter, &mainMenuReset},
    ScreenEntry{ScreenId::StartLevel, &startLevelProc, nullptr, nullptr},
    ScreenEntry{ScreenId::InfoPages, &infoPagesProc, nullptr, nullptr},
    ScreenEntry{ScreenId::Credits, &creditsProc, nullptr, &creditsReset},
    ScreenEntry{ScreenId::LeaveGame, &leaveGameProc, nullptr, nullptr},
    ScreenEntry{ScreenId::Playing, &playingProc, nullptr, &playingReset, &playingDrawPaused},
    ScreenEntry{ScreenId::Outcome, &outcomeProc, nullptr, nullptr},
    ScreenEntry{ScreenId::CharSelect, &charSelectProc, nullptr, &charSelectReset},
    ScreenEntry{ScreenId::Ending, &endingProc, nullptr, &endingReset},
};

}  // namespace

// The span views the constexpr array itself, so it stays valid for the whole run and lists the
// rows in the order written above.
std::span<const ScreenEntry> screenTable() { return kScreens; }

const ScreenEntry* findScreen(ScreenId id) {
    // A linear scan over the rows; when two rows share an id, only the first is ever found.
    for (const ScreenEntry& entry : kScreens)
        if (entry.id == id) return &entry;
    // An id with no row gets nullptr, which callers must check before using the entry.
    return nullptr;
}

}  // namespace qm
