// Screen 11, the character choice: Eddie and Murphy slide in, a click on one takes it, or the
// keys (and a pad) highlight one and take it.
#include "game/screens/char_select.h"

#include "game/game.h"
#include "game/screens/picture_drawing.h"
#include "game/shell/sound_cues.h"
#include "game/shell/state_machine.h"

namespace qm {

namespace {

constexpr int kEddie = 1;
constexpr int kMurphy = 2;
constexpr Color kHighlight = rgb(255, 220, 90);
constexpr int kHighlightGap = 2;    // pixels between a picture and its frame
constexpr int kHighlightWidth = 3;
constexpr int kHighlightRadius = 12;

// The picture a click at the pointer would choose: Eddie, Murphy, or none (outside, or the gap).
int pictureUnderPointer(const InputFlags& in) {
    if (!(in.mouseX > 188 && in.mouseX < 480 && in.mouseY > 200 && in.mouseY < 300)) return 0;
    if (in.mouseX < 280) return kEddie;
    if (in.mouseX > 340) return kMurphy;
    return 0;
}

void choose(Game& game, CharSelectState& c, bool eddie) {
    c.charChoice = 2;
    game.state.settings.isEddie = eddie;
    Roster& roster = game.state.roster;
    roster.playerIsEddie[roster.currentPlayer] = eddie ? 1 : 0;
    playSound(game, "click");
}

// Left and Right move the highlight (one press, one step), the pointer's moves put it on the
// picture under the pointer; while the pictures are arriving or leaving it stays where it is.
void moveHighlight(Game& game, CharSelectState& c) {
    const InputFlags& in = game.state.input;
    InputBits& bits = game.state.inputBits;
    if (!c.highlightPlaced) {
        c.charHighlight = game.state.settings.isEddie ? kEddie : kMurphy;
        c.highlightPlaced = true;
    }
    if (in.mouseMoved) c.charHighlight = pictureUnderPointer(in);
    if (bits.isSet(InputBit::Left)) {
        c.charHighlight = kEddie;
        bits.clear(InputBit::Left);
    }
    if (bits.isSet(InputBit::Right)) {
        c.charHighlight = kMurphy;
        bits.clear(InputBit::Right);
    }
}

// A frame with rounded corners around the highlighted picture, as its card is rounded.
void drawHighlight(Game& game, const CharSelectState& c) {
    const char* name = c.charHighlight == kEddie ? "ballmeniu" : "qomeniu";
    const PictureItem* picture = game.services.meniulist.find(name);
    if (!picture) return;
    const int x = (c.charHighlight == kEddie ? c.eddieSlideX : c.murphySlideX) - kHighlightGap - kHighlightWidth;
    const int y = 200 - kHighlightGap - kHighlightWidth;
    const int w = picture->patternWidth + 2 * (kHighlightGap + kHighlightWidth);
    const int h = picture->patternHeight + 2 * (kHighlightGap + kHighlightWidth);
    const int t = kHighlightWidth;
    const int r = kHighlightRadius;
    Surface& s = game.services.surface;
    s.fillRect(x + r, y, w - 2 * r, t, kHighlight);
    s.fillRect(x + r, y + h - t, w - 2 * r, t, kHighlight);
    s.fillRect(x, y + r, t, h - 2 * r, kHighlight);
    s.fillRect(x + w - t, y + r, t, h - 2 * r, kHighlight);
    // The corners: the pixels whose centres lie on a ring t wide inside a circle of radius r.
    for (int dy = 0; dy < r; ++dy) {
        for (int dx = 0; dx < r; ++dx) {
            const double ox = r - dx - 0.5;
            const double oy = r - dy - 0.5;
            const double d2 = ox * ox + oy * oy;
            if (d2 > double(r) * r || d2 <= double(r - t) * (r - t)) continue;
            s.fillRect(x + dx, y + dy, 1, 1, kHighlight);
            s.fillRect(x + w - 1 - dx, y + dy, 1, 1, kHighlight);
            s.fillRect(x + dx, y + h - 1 - dy, 1, 1, kHighlight);
            s.fillRect(x + w - 1 - dx, y + h - 1 - dy, 1, 1, kHighlight);
        }
    }
}

void slideIn(CharSelectState& c, int lag) {
    if (!c.eddieIn) {
        c.eddieSlideX += lag;
        if (c.eddieSlideX > 188) {
            c.eddieIn = true;
            c.eddieSlideX = 188;
        }
    }
    if (!c.murphyIn) {
        c.murphySlideX -= lag;
        if (c.murphySlideX < 340) {
            c.murphyIn = true;
            c.murphySlideX = 340;
        }
    }
    if (!c.charTitleIn) {
        c.charTitleY -= lag;
        if (c.charTitleY < 400) {
            c.charTitleIn = true;
            c.charTitleY = 400;
        }
    }
}

// Back to the running level when 'c' brought us here; else on to the level (a character was
// chosen) or back to the main menu (Esc). A 'c' typed while no level was running asks for nothing.
void leave(Game& game, int choice) {
    InputFlags& in = game.state.input;
    const bool backToLevel = in.charSelectRequested && game.state.world.levelInPlay;
    in.charSelectRequested = false;
    if (backToLevel) {
        frontEndReset(game);
        switchState(game, ScreenId::Playing);
    } else if (choice == 2) {
        switchState(game, ScreenId::StartLevel);
    } else {
        frontEndReset(game);
        switchState(game, ScreenId::MainMenu);
    }
}

// The pictures leave at 1 pixel per ms; the screen is left once Eddie is out.
void slideOut(Game& game, CharSelectState& c, int lag) {
    if (c.eddieOnScreen) {
        c.eddieSlideX -= lag;
        if (c.eddieSlideX < -120) c.eddieOnScreen = false;
    }
    if (c.murphyOnScreen) {
        c.murphySlideX += lag;
        if (c.murphySlideX > 700) c.murphyOnScreen = false;
    }
    if (c.charTitleOnScreen && c.eddieSlideX < 0) {
        c.charTitleY += lag;
        if (c.charTitleY > 480) c.charTitleOnScreen = false;
    }
    if (!c.eddieOnScreen) leave(game, c.charChoice);
}

}  // namespace

void charSelectReset(Game& game) { game.state.charSelect = CharSelectState{}; }

void charSelectProc(Game& game, int lag) {
    CharSelectState& c = game.state.charSelect;
    InputFlags& in = game.state.input;
    InputBits& bits = game.state.inputBits;
    slideIn(c, lag);
    drawMenuPicture(game, "background", 0, 0);
    drawMenuPicture(game, "m2", 37, 20);
    drawMenuPicture(game, "sm", 30, 20);
    drawMenuPicture(game, "bomba", 469, 13);
    // The highlight lies behind the pictures: it shows around the rounded corners of the card.
    const bool waiting = c.eddieIn && c.murphyIn && c.charChoice == 0;
    if (waiting) {
        moveHighlight(game, c);
        if (c.charHighlight > 0) drawHighlight(game, c);
    }
    drawMenuPicture(game, "ballmeniu", c.eddieSlideX, 200);
    drawMenuPicture(game, "qomeniu", c.murphySlideX, 200);
    drawMenuPicture(game, "selectyourcharacter", 120, c.charTitleY);

    in.clickThisFrame = bits.isSet(InputBit::Button1);
    if (in.clickThisFrame) bits.clear(InputBit::Button1);
    // Esc counts only once Eddie has arrived; before that it is swallowed.
    if (in.escPressed && c.eddieIn) c.charChoice = 1;
    // Enter, Space or a pad's button (button 1 without the mouse button down) take the
    // highlighted picture; a click takes the picture under the pointer.
    if (in.clickThisFrame && !in.mouseDown && waiting && c.charHighlight > 0) {
        choose(game, c, c.charHighlight == kEddie);
    } else if (in.clickThisFrame && in.mouseX > 188 && in.mouseX < 480 && in.mouseY > 200 && in.mouseY < 300) {
        Settings& settings = game.state.settings;
        if (in.mouseX < 280) {
            c.charChoice = 2;
            settings.isEddie = true;
        } else if (in.mouseX > 340) {
            c.charChoice = 2;
            settings.isEddie = false;
        } else {
            c.charChoice = 0;  // the gap between the pictures
        }
        Roster& roster = game.state.roster;
        roster.playerIsEddie[roster.currentPlayer] = settings.isEddie ? 1 : 0;
        if (c.charChoice > 0) playSound(game, "click");
    }
    if (c.charChoice > 0) slideOut(game, c, lag);
    drawPointer(game);
}

}  // namespace qm
