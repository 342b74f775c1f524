// Screen 2, the title menu: the title flies in, four options slide up and blink, one is activated.
#include "game/screens/title_menu.h"

#include <array>

#include "game/game.h"
#include "game/screens/picture_drawing.h"
#include "game/shell/messages.h"
#include "game/shell/sound_cues.h"
#include "game/shell/state_machine.h"

namespace qm {

namespace {

// The pointer test in takeInput repeats these numbers: x 235..435 and y 290..450 are the four
// options at kOptionsX and kOptionsRestY, kOptionSpacing apart, so changing one of these constants
// needs the same change there.
constexpr int kOptionsX = 235;
constexpr double kOptionsRestY = 290.0;
constexpr int kOptionSpacing = 40;
// Both arrays are indexed by titleChoice - 1, so the option drawn at a position is the screen its
// activation opens.
constexpr std::array<const char*, 4> kOptionPictures{"sg", "in", "cr", "exit"};
constexpr std::array<ScreenId, 4> kOptionTargets{ScreenId::MainMenu, ScreenId::InfoPages, ScreenId::Credits,
                                                 ScreenId::LeaveGame};

// The title pictures fly to their rest places, each at its own speed.
void flyInTitle(TitleMenuState& title, int lag) {
    // Each picture moves by lag times its own speed and is clamped to its rest place on the frame
    // it passes it; the In flag then freezes it. For example, "sm" goes from -400 to 30 at 0.8 per
    // ms, about 538 ms, while "m2" needs 603 / 1.6, about 377 ms.
    if (!title.smIn) {
        title.smSlideX += 0.8 * lag;
        if (title.smSlideX > 30) {
            title.smIn = true;
            title.smSlideX = 30.0;
        }
    }
    if (!title.m2In) {
        title.m2SlideX -= 1.6 * lag;
        if (title.m2SlideX < 37) {
            title.m2In = true;
            title.m2SlideX = 37.0;
        }
    }
    if (!title.bombaIn) {
        title.bombaSlideY += 1.6 * lag;
        if (title.bombaSlideY > 13) {
            title.bombaIn = true;
            title.bombaSlideY = 13.0;
        }
    }
}

// Keys, button 1 and the pointer, once the options stand still.
void takeInput(Game& game, TitleMenuState& title, int lag) {
    InputBits& bits = game.state.inputBits;
    const InputFlags& in = game.state.input;
    // Each key bit is cleared once used, so a held bit moves the choice one step only. Setting the
    // blink count to 100 hides the newly chosen option at once.
    if (bits.isSet(InputBit::Up)) {
        --title.titleChoice;
        bits.clear(InputBit::Up);
        title.titleBlinkMs = 100;
    }
    if (bits.isSet(InputBit::Down)) {
        ++title.titleChoice;
        bits.clear(InputBit::Down);
        title.titleBlinkMs = 100;
    }
    // Activation takes the choice that stands now; the pointer moves it only afterwards.
    if (bits.isSet(InputBit::Button1)) {
        title.titleLeaving = true;
        playSound(game, "ok");
        bits.clear(InputBit::Button1);
    }
    if (in.escPressed) showMessage(game, MessageId::UseExitOption);
    // The wrap comes after both keys and before anything reads the choice: Up from 1 gives 0, then
    // 4.
    if (title.titleChoice < 1) title.titleChoice = 4;
    if (title.titleChoice > 4) title.titleChoice = 1;
    // Integer division: a lag under 3 adds nothing. At lag 16 each frame adds 5, so the hidden
    // half, 100..200, lasts about 20 frames before the count wraps to 1.
    title.titleBlinkMs += lag / 3;
    if (title.titleBlinkMs > 200) title.titleBlinkMs = 1;
    // Only a moving pointer sets the choice, so keys keep working while it stands still. The bands
    // are 40 px high: y 300 gives 1, y 335 gives 2, and y 410 gives 4.
    if (in.mouseMoved && in.mouseX > 235 && in.mouseX < 435 && in.mouseY > 290 && in.mouseY < 450) {
        title.titleChoice = in.mouseY < 330 ? 1 : in.mouseY < 370 ? 2 : in.mouseY < 410 ? 3 : 4;
    }
}

}  // namespace

// Only the options go back to the bottom; the title pictures, the choice and the blink count keep
// their values.
void titleMenuReset(Game& game) {
    TitleMenuState& title = game.state.title;
    title.titleItemsY = 480.0;
    title.titleItemsIn = false;
}

void titleMenuProc(Game& game, int lag) {
    TitleMenuState& title = game.state.title;
    flyInTitle(title, lag);
    drawMenuPicture(game, "background", 0, 0);
    drawMenuPicture(game, "m2", static_cast<int>(title.m2SlideX), 20);
    drawMenuPicture(game, "sm", static_cast<int>(title.smSlideX), 20);
    drawMenuPicture(game, "bomba", 469, static_cast<int>(title.bombaSlideY));

    // The options wait for "sm"; until then input waits too (a click stays in the input bits).
    if (title.smIn) {
        // The options rise one pixel per ms of lag, from 480 to 290, so they take about 190 ms.
        if (!title.titleItemsIn) {
            title.titleItemsY -= lag;
            if (title.titleItemsY < kOptionsRestY) {
                title.titleItemsIn = true;
                title.titleItemsY = kOptionsRestY;
            }
        }
        // The options slide back down. Once they pass 480, the screen for the current choice is
        // entered; the choice stays within 1..4 because takeInput wraps it.
        if (title.titleLeaving) {
            title.titleItemsY += lag;
            if (title.titleItemsY > 480) {
                game.state.input.infoPage = 1;
                title.titleLeaving = false;
                switchState(game, kOptionTargets[title.titleChoice - 1]);
            }
        }
        // Input is taken only when the options are at rest and not leaving, so the choice cannot
        // change while they slide out.
        if (title.titleItemsIn && !title.titleLeaving) takeInput(game, title, lag);
        const int top = static_cast<int>(title.titleItemsY);
        for (int k = 1; k <= 4; ++k) {
            // The chosen option is skipped while the blink count is 100 or more, which makes it
            // blink.
            if (k == title.titleChoice && title.titleBlinkMs >= 100) continue;
            drawMenuPicture(game, kOptionPictures[k - 1], kOptionsX, top + kOptionSpacing * (k - 1));
        }
    }
    drawPointer(game);
}

}  // namespace qm
