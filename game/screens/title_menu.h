// Screen 2, the title menu: start game, information, credits or exit.
#pragma once

namespace qm {

struct Game;

// The title pictures ("sm", "m2", "bomba") start off screen once per run, at window creation;
// the options slide in on every visit (the front-end reset puts them back at the bottom).
struct TitleMenuState {
    int titleChoice = 1;         // 1 start game, 2 information, 3 credits, 4 exit
    double smSlideX = -400.0;
    double m2SlideX = 640.0;
    double bombaSlideY = -600.0;
    bool smIn = false;
    bool m2In = false;
    bool bombaIn = false;
    double titleItemsY = 480.0;  // y of the first option; at rest 290
    bool titleItemsIn = false;
    bool titleLeaving = false;   // an option was activated: the options slide out
    int titleBlinkMs = 0;        // the selected option shows for counts 1..99, hides for 100..200

    bool operator==(const TitleMenuState&) const = default;
};

void titleMenuProc(Game& game, int lag);
void titleMenuReset(Game& game);

}  // namespace qm
