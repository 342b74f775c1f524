// Screen 2, the title menu: start game, information, credits or exit.
#pragma once

namespace qm {

struct Game;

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

    bool operator==(const TitleMenuState&) const = default;
};

void titleMenuProc(Game& game, int lag);
void titleMenuReset(Game& game);

}  // namespace qm
