// The game's screens by name; each keeps the number it has always had.
#pragma once

namespace qm {

enum class ScreenId : int {
    Splash = 0,
    FrontEndReturn = 1,  // front-end reset, then the title menu
    TitleMenu = 2,
    MainMenu = 3,
    None = 4,            // switching to it leaves the installed screen running
    StartLevel = 5,
    InfoPages = 6,
    Credits = 7,
    LeaveGame = 8,
    Playing = 9,
    Outcome = 10,
    CharSelect = 11,
    Ending = 12,
};

inline constexpr int kScreenCount = 13;  // numbers 0..12

}  // namespace qm
