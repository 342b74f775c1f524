// Screen 3, the main menu: the roster panel (type, add, edit, delete, pick a player), the level
// panel (pick a level; those beyond the player's progress are red; its par and the player's best
// time) and "back" / "ok"; every control has its key.
#include "game/screens/main_menu.h"

#include <algorithm>
#include <string>

#include "game/game.h"
#include "game/screens/picture_drawing.h"
#include "game/shell/messages.h"
#include "game/shell/par_times_file.h"
#include "game/shell/sound_cues.h"
#include "game/shell/state_machine.h"

namespace qm {

namespace {

constexpr Color kAqua = rgb(0, 255, 255);
constexpr Color kYellow = rgb(255, 255, 0);
constexpr Color kLime = rgb(0, 255, 0);
constexpr Color kRed = rgb(255, 0, 0);
constexpr Color kGold = rgb(255, 216, 96);
constexpr FontSpec kMenuFont{"Arial", 14};
constexpr Color kParBlue = rgb(140, 200, 255);
constexpr FontSpec kTimesFont{"Arial", 12};
constexpr int kTimesRight = 308;  // right end of the par and best time line, from the level panel's x
constexpr int kTimesY = 363;
constexpr int kTimesGap = 14;     // between the par and the best time
constexpr int kNameWidthLimit = 120;  // pixels; a wider name takes no more characters
constexpr std::size_t kNameByteLimit = 255;  // the roster file's one length byte
constexpr char kBackspace = 8;
constexpr char kEnter = 13;

// A pointer area; every bound is exclusive.
struct Area {
    int x0, x1, y0, y1;
    bool holds(const InputFlags& in) const { return in.mouseX > x0 && in.mouseX < x1 && in.mouseY > y0 && in.mouseY < y1; }
};
constexpr Area kBottomButtons{250, 391, 419, 443};
constexpr Area kRosterArrows{38, 64, 278, 358};
constexpr Area kLevelArrows{330, 356, 275, 355};
constexpr Area kNameButtons{214, 261, 360, 377};
constexpr Area kNameField{63, 208, 240, 265};
constexpr Area kAddButton{206, 262, 240, 260};

int levelCountOf(const Game& game) { return std::max(1, game.state.levels.levelCount()); }

std::int32_t& progressOfCurrent(Game& game) {
    Roster& roster = game.state.roster;
    return roster.playerProgress[roster.currentPlayer];
}

// The part of an arrow column under the pointer at y: 1 up, 2 middle, 3 down.
int arrowPart(int y, int upBelow, int middleBelow) { return y < upBelow ? 1 : y < middleBelow ? 2 : 3; }

const char* arrowsPicture(int part) { return part == 1 ? "butoane1" : part == 3 ? "butoane2" : "butoane"; }

// A typed character becomes part of a name only when the menu font can draw it.
bool drawable(Game& game, char ch) {
    FontEngine* fonts = game.services.surface.fontEngine();
    return fonts == nullptr || fonts->hasGlyph(ch);
}

bool controlCharacter(char ch) {
    const auto byte = static_cast<unsigned char>(ch);
    return byte < 32 || byte == 127;
}

// A character typed but not taken is told, once while the message stays on screen.
void refuseCharacter(Game& game, MessageId why) {
    if (!messageQueued(game.state.messages, why)) showMessage(game, why);
}

void slideIn(MainMenuState& menu, int lag) {
    if (!menu.rosterPanelIn) {
        menu.rosterSlideX += lag;
        if (menu.rosterSlideX > -10) {
            menu.rosterSlideX = -10;
            menu.rosterPanelIn = true;
        }
    }
    if (!menu.levelPanelIn) {
        menu.levelSlideX -= lag;
        if (menu.levelSlideX < 306) {
            menu.levelSlideX = 306;
            menu.levelPanelIn = true;
        }
    }
    if (!menu.buttonsIn) {
        menu.buttonsSlideY -= lag;
        if (menu.buttonsSlideY < 415) {
            menu.buttonsSlideY = 415;
            menu.buttonsIn = true;
        }
    }
}

void endTyping(Game& game) {
    game.state.input.nameEntryActive = false;
    game.state.mainMenu.nameText.clear();
}

// The typed name becomes a new player after the last one, or the current player's new name.
// A new name never goes past slot 100, and an edit never names a slot beyond the roster (the
// current player may have moved, or been deleted, while the name was typed): both are refused
// with a message and the typing ends.
void commitName(Game& game) {
    MainMenuState& menu = game.state.mainMenu;
    Roster& roster = game.state.roster;
    if (!menu.editingExisting) {
        if (roster.rosterCount >= kRosterSlots) {
            showMessage(game, MessageId::RosterFull);
            endTyping(game);
            return;
        }
        ++roster.rosterCount;
        roster.currentPlayer = roster.rosterCount;
    } else if (roster.currentPlayer > roster.rosterCount) {
        showMessage(game, MessageId::EditEmptySlot);
        endTyping(game);
        return;
    }
    roster.playerNames[roster.currentPlayer] = menu.nameText;
    game.state.input.nameEntryActive = false;
}

// Ends the press look of a button about 90 ms after it was pressed.
bool pressLookEnds(double& timer, int lag) {
    if (timer <= 0) return false;
    timer += lag * 0.1;
    if (timer <= 10) return false;
    timer = 0;
    return true;
}

bool canPlaySelected(const Game& game) {
    const Roster& roster = game.state.roster;
    return roster.rosterCount > 0 &&
           roster.playerProgress[roster.currentPlayer] >= game.state.levels.selectedLevel;
}

void refusePlay(Game& game) {
    showMessage(game, game.state.roster.rosterCount == 0 ? MessageId::EnterNameFirst : MessageId::RedLevel);
}

void bottomButtons(Game& game, MainMenuState& menu, bool click) {
    const InputFlags& in = game.state.input;
    if (!kBottomButtons.holds(in)) return;
    if (click && !menu.menuLeaving) {
        menu.menuLeaving = true;
        if (in.mouseX < 310) {
            menu.menuChoice = 1;
        } else if (in.mouseX > 330) {
            // "ok" never plays with an empty roster, not even in cheat mode.
            if (canPlaySelected(game) || (game.state.roster.rosterCount > 0 && in.cheatMode)) {
                menu.menuChoice = 2;
            } else {
                menu.menuChoice = 0;
                refusePlay(game);
            }
        }
        if (menu.menuChoice > 0) playSound(game, "ok");
    }
    if (menu.menuChoice == 0) menu.menuLeaving = false;
}

void rosterArrows(Game& game, MainMenuState& menu, bool click) {
    const InputFlags& in = game.state.input;
    Roster& roster = game.state.roster;
    if (!menu.playerArrowsClicked) menu.playerArrowsPart = 0;
    if (kRosterArrows.holds(in)) {
        if (click) menu.playerArrowsClicked = true;
        menu.playerArrowsPart = arrowPart(in.mouseY, 301, 334);
    }
    if (in.keySemicolon) {
        --roster.currentPlayer;
        playSound(game, "click");
    }
    if (in.keyPeriod) {
        ++roster.currentPlayer;
        playSound(game, "click");
    }
    // Left and Right (a pad's cross and stick too) step through the players, except while a
    // name is typed.
    if (in.leftPressed && !in.nameEntryActive) {
        --roster.currentPlayer;
        playSound(game, "click");
    }
    if (in.rightPressed && !in.nameEntryActive) {
        ++roster.currentPlayer;
        playSound(game, "click");
    }
    if (menu.playerArrowsClicked) {
        if (menu.playerArrowsPart == 1) {
            --roster.currentPlayer;
            playSound(game, "click");
        } else if (menu.playerArrowsPart == 3) {
            ++roster.currentPlayer;
            playSound(game, "click");
        }
    }
    menu.playerArrowsClicked = false;
    roster.currentPlayer = std::clamp(roster.currentPlayer, 1, kRosterSlots);
    game.state.settings.isEddie = roster.playerIsEddie[roster.currentPlayer] != 0;
}

void levelArrows(Game& game, MainMenuState& menu, bool click, int lag) {
    InputFlags& in = game.state.input;
    std::int32_t& selected = game.state.levels.selectedLevel;
    if (!menu.levelArrowsClicked) menu.levelArrowsPart = 0;
    // While a button is held the arrows repeat every 200 ms, over their up and down parts only.
    if (in.mouseDown) {
        in.mouseRepeatMs += lag;
        if (in.mouseRepeatMs > 200) {
            in.mouseRepeatMs -= 200;
            menu.levelArrowsClicked = true;
        }
    }
    if (kLevelArrows.holds(in)) {
        if (click) menu.levelArrowsClicked = true;
        menu.levelArrowsPart = arrowPart(in.mouseY, 298, 331);
    }
    if (in.upPressed) {
        --selected;
        playSound(game, "click");
    }
    if (in.downPressed) {
        ++selected;
        playSound(game, "click");
    }
    if (menu.levelArrowsClicked) {
        if (menu.levelArrowsPart == 1) {
            --selected;
            playSound(game, "click");
        } else if (menu.levelArrowsPart == 3) {
            ++selected;
            playSound(game, "click");
        }
    }
    menu.levelArrowsClicked = false;
    selected = std::clamp(selected, 1, levelCountOf(game));
}

void deletePlayer(Game& game) {
    Roster& roster = game.state.roster;
    removePlayerTimes(game.state.bestTimes, roster.currentPlayer, roster.rosterCount);
    for (int i = roster.currentPlayer; i < roster.rosterCount; ++i) {
        roster.playerNames[i] = roster.playerNames[i + 1];
        roster.playerProgress[i] = roster.playerProgress[i + 1];
        roster.playerIsEddie[i] = roster.playerIsEddie[i + 1];
    }
    roster.playerNames[roster.rosterCount] = kNoName;
    roster.playerProgress[roster.rosterCount] = 1;
    --roster.rosterCount;
    if (roster.rosterCount > 0) {
        if (roster.currentPlayer > roster.rosterCount) roster.currentPlayer = roster.rosterCount;
        std::int32_t& selected = game.state.levels.selectedLevel;
        if (progressOfCurrent(game) < selected) selected = progressOfCurrent(game);
    }
}

// The Delete key, easy to hit by accident, asks before it deletes: its question stands while it
// is on screen and the player it names is still the current one.
bool deleteQuestionStands(const Game& game) {
    const int asked = game.state.mainMenu.deleteAsked;
    return asked != 0 && asked == game.state.roster.currentPlayer &&
           noticeQueued(game.state.messages, MessageId::DeleteQuestion);
}

void dropDeleteQuestion(Game& game, MainMenuState& menu) {
    if (menu.deleteAsked == 0) return;
    menu.deleteAsked = 0;
    withdrawNotice(game.state.messages, MessageId::DeleteQuestion);
}

void askBeforeDeleting(Game& game, MainMenuState& menu) {
    const Roster& roster = game.state.roster;
    withdrawNotice(game.state.messages, MessageId::DeleteQuestion);
    showNotice(game, MessageId::DeleteQuestion,
               "Delete the player \"" + roster.playerNames[roster.currentPlayer] +
                   "\" and all of their best times? Press Delete again or Enter to delete, Esc to keep.");
    menu.deleteAsked = roster.currentPlayer;
}

// The edit / delete pair, clicked or pressed by its keys: 'e' edits and Delete deletes, the key
// only once it has asked.
void editDeleteButtons(Game& game, MainMenuState& menu, bool click, int lag, char& typed) {
    const InputFlags& in = game.state.input;
    const Roster& roster = game.state.roster;
    menu.nameButtonsClicked = false;
    if (click && kNameButtons.holds(in)) {
        menu.nameButtonsClicked = true;
        menu.nameButtonTimer = 1;
        menu.pressedNameButton = in.mouseX < 235 ? 1 : in.mouseX <= 240 ? 0 : 2;
        if (menu.pressedNameButton > 0) playSound(game, "click");
    } else if (in.keyE || in.deletePressed) {
        menu.nameButtonsClicked = true;
        menu.nameButtonTimer = 1;
        menu.pressedNameButton = in.keyE ? 1 : 2;
        playSound(game, "click");
        if (in.keyE) typed = 0;  // the 'e' that starts the edit is not part of the name
        const bool playerShown = roster.rosterCount >= 1 && roster.currentPlayer <= roster.rosterCount;
        if (in.deletePressed && playerShown && !deleteQuestionStands(game)) {
            askBeforeDeleting(game, menu);
            menu.nameButtonsClicked = false;
        }
    }
    if (menu.nameButtonsClicked) {
        if (menu.pressedNameButton == 1) {
            if (roster.rosterCount < 1) {
                showMessage(game, MessageId::NoNameToEdit);
            } else if (roster.currentPlayer > roster.rosterCount) {
                showMessage(game, MessageId::EditEmptySlot);
            } else {
                game.state.input.nameEntryActive = true;
                menu.nameText = roster.playerNames[roster.currentPlayer];
                menu.caretPos = 0;
                menu.editingExisting = true;
            }
        } else if (menu.pressedNameButton == 2) {
            if (roster.rosterCount < 1) {
                showMessage(game, MessageId::NoNameToDelete);
            } else if (roster.currentPlayer > roster.rosterCount) {
                showMessage(game, MessageId::DeleteEmptySlot);
            } else {
                dropDeleteQuestion(game, menu);
                deletePlayer(game);
            }
        }
    }
    if (pressLookEnds(menu.nameButtonTimer, lag)) menu.pressedNameButton = 0;
}

void startTyping(Game& game, MainMenuState& menu, bool click, char& typed) {
    InputFlags& in = game.state.input;
    if (!((click && kNameField.holds(in)) || in.keyA) || in.nameEntryActive) return;
    // With all 100 places taken there is nowhere to put a new name.
    if (game.state.roster.rosterCount >= kRosterSlots) {
        showMessage(game, MessageId::RosterFull);
        typed = 0;
        return;
    }
    playSound(game, "click");
    in.nameEntryActive = true;
    menu.nameText.clear();
    menu.caretPos = 0;
    menu.editingExisting = false;
    typed = 0;  // the 'a' that started the typing is not part of the name
    menu.caretBlink = 0;
}

void addButton(Game& game, MainMenuState& menu, bool click, int lag) {
    if (click && kAddButton.holds(game.state.input)) {
        if (!menu.nameText.empty()) {
            playSound(game, "click");
            menu.addButtonPressed = true;
            menu.addButtonTimer = 1;
            commitName(game);
            menu.nameText.clear();
        } else {
            showMessage(game, game.state.input.nameEntryActive ? MessageId::NameTooShort : MessageId::ClickNameField);
        }
    }
    if (pressLookEnds(menu.addButtonTimer, lag)) menu.addButtonPressed = false;
}

// Everything the menu takes from the keys and the pointer, once the panels are in.
void takeInput(Game& game, MainMenuState& menu, int lag, char& typed) {
    InputFlags& in = game.state.input;
    InputBits& bits = game.state.inputBits;
    // One press of button 1 acts once.
    in.clickThisFrame = bits.isSet(InputBit::Button1);
    if (in.clickThisFrame) bits.clear(InputBit::Button1);
    if (!menu.menuLeaving) menu.menuChoice = 0;
    // Esc cancels typing first; only an Esc without typing goes back.
    bool esc = in.escPressed;
    if (esc && in.nameEntryActive) {
        endTyping(game);
        esc = false;
        typed = 0;
    }
    // Esc answers the Delete key's question: the player stays. Enter answers it too: deleted.
    if (deleteQuestionStands(game)) {
        if (esc) {
            dropDeleteQuestion(game, menu);
            esc = false;
        } else if (in.enterPressed) {
            dropDeleteQuestion(game, menu);
            deletePlayer(game);
            playSound(game, "click");
            menu.pressedNameButton = 2;
            menu.nameButtonTimer = 1;
            in.enterPressed = false;
            in.clickThisFrame = false;
        }
    }
    if (esc) {
        menu.menuLeaving = true;
        menu.menuChoice = 1;
        playSound(game, "ok");
        typed = 0;
    }
    bottomButtons(game, menu, in.clickThisFrame);
    if (in.enterPressed) {
        if (canPlaySelected(game) || in.cheatMode) {
            menu.menuLeaving = true;
            menu.menuChoice = 2;
            playSound(game, "ok");
        } else {
            refusePlay(game);
        }
        in.enterPressed = false;
        in.clickThisFrame = false;
    }
    const bool click = in.clickThisFrame;
    rosterArrows(game, menu, click);
    levelArrows(game, menu, click, lag);
    editDeleteButtons(game, menu, click, lag, typed);
    startTyping(game, menu, click, typed);
    addButton(game, menu, click, lag);
    // A question about a player no longer shown, or asked before a name was typed, is void.
    if (menu.deleteAsked != 0 && (menu.deleteAsked != game.state.roster.currentPlayer || in.nameEntryActive ||
                                  menu.menuLeaving))
        dropDeleteQuestion(game, menu);
}

// One typed character: backspace, Enter (the name is taken) or a character of the name.
void typeCharacter(Game& game, MainMenuState& menu, char& typed) {
    if (typed == 0) return;
    menu.caretPos = static_cast<int>(menu.nameText.size());
    const bool text = typed != kBackspace && typed != kEnter;
    if (typed == kBackspace) --menu.caretPos;
    if (typed == kEnter) {
        commitName(game);
        menu.caretPos = 0;
    }
    menu.caretPos = std::max(menu.caretPos, 0);
    menu.nameText.resize(std::min(menu.nameText.size(), static_cast<std::size_t>(menu.caretPos)));
    if (text && !controlCharacter(typed)) {
        if (!menu.nameFits || menu.nameText.size() >= kNameByteLimit) refuseCharacter(game, MessageId::NameFull);
        else if (!drawable(game, typed)) refuseCharacter(game, MessageId::CharacterNotInNames);
        else menu.nameText.push_back(typed);
    }
    typed = 0;
}

void drawNameEntry(Game& game, MainMenuState& menu, int rx, int lag, char& typed) {
    Surface& surface = game.services.surface;
    typeCharacter(game, menu, typed);
    surface.textOut(rx + 77, 240, menu.nameText, kMenuFont, kAqua);
    const int width = surface.textWidth(menu.nameText, kMenuFont);
    menu.nameFits = width < kNameWidthLimit;
    menu.caretBlink = (menu.caretBlink + lag) % 600;
    if (menu.caretBlink < 300) drawMenuPicture(game, "cursor", rx + 77 + width, 242);
}

void drawRosterLines(Game& game, int rx) {
    Surface& surface = game.services.surface;
    const Roster& roster = game.state.roster;
    const int current = roster.currentPlayer;
    if (current == 1) {
        surface.textOut(rx + 77, 329, roster.playerNames[2], kMenuFont, kYellow);
        surface.textOut(rx + 77, 303, roster.playerNames[1], kMenuFont, kLime);
        return;
    }
    surface.textOut(rx + 77, 277, roster.playerNames[current - 1], kMenuFont, kYellow);
    if (current < kRosterSlots) surface.textOut(rx + 77, 329, roster.playerNames[current + 1], kMenuFont, kYellow);
    surface.textOut(rx + 77, 303, roster.playerNames[current], kMenuFont, kLime);
}

void drawLevelLines(Game& game, int lx) {
    Surface& surface = game.services.surface;
    const LevelsState& levels = game.state.levels;
    const Roster& roster = game.state.roster;
    const std::int32_t selected = levels.selectedLevel;
    const std::int32_t p = roster.playerProgress[roster.currentPlayer];
    const bool cheat = game.state.input.cheatMode;
    auto line = [&](std::int32_t level, int y, Color color) {
        if (level < 1 || level > levels.levelCount()) return;
        surface.textOut(lx + 65, y, std::to_string(level) + " " + levels.levelNames[level - 1], kMenuFont, color);
    };
    Color above, current, below;
    if (cheat) {
        above = kYellow;
        current = kLime;
        below = kYellow;
    } else if (selected == 1) {
        above = kRed;  // not drawn: there is no level 0
        current = roster.rosterCount == 0 ? kRed : kLime;
        below = p == 1 ? kRed : kYellow;
    } else {
        above = roster.rosterCount > 0 && p >= selected - 1 ? kYellow : kRed;
        current = p >= selected ? kLime : kRed;
        below = p >= selected + 1 ? kYellow : kRed;
    }
    if (selected > 1) line(selected - 1, 279, above);
    line(selected, 305, current);
    line(selected + 1, 331, below);
}

// At the foot of the level panel, right-aligned: the selected level's par, then the current
// player's best time for it; either is left out when there is none.
void drawLevelTimes(Game& game, int lx) {
    const GameState& st = game.state;
    const Roster& roster = st.roster;
    const std::int32_t level = st.levels.selectedLevel;
    const std::int32_t best =
        roster.currentPlayer <= roster.rosterCount ? bestTime(st.bestTimes, roster.currentPlayer, level) : 0;
    const std::int32_t par = st.levels.parTimes.of(level);
    Surface& surface = game.services.surface;
    int right = lx + kTimesRight;
    if (best > 0) {
        const std::string text = "Best " + formatPlayTime(best);
        right -= surface.textWidth(text, kTimesFont);
        surface.textOut(right, kTimesY, text, kTimesFont, kGold);
        right -= kTimesGap;
    }
    if (par > 0) {
        const std::string text = "Par " + formatParTime(par);
        surface.textOut(right - surface.textWidth(text, kTimesFont), kTimesY, text, kTimesFont, kParBlue);
    }
}

// Once a choice is made the panels slide out; the next screen follows when the level panel is gone.
void slideOut(Game& game, MainMenuState& menu, int lag) {
    if (menu.rosterPanelOut) {
        menu.rosterSlideX -= lag;
        if (menu.rosterSlideX < -300) menu.rosterPanelOut = false;
    }
    if (menu.levelPanelOut) {
        menu.levelSlideX += lag;
        if (menu.levelSlideX > 700) menu.levelPanelOut = false;
    }
    if (menu.buttonsOut && menu.rosterSlideX < -200) {
        menu.buttonsSlideY += lag;
        if (menu.buttonsSlideY > 480) menu.buttonsOut = false;
    }
    if (menu.levelPanelOut) return;
    if (menu.menuChoice == 2) {
        // The last level of the file is not played: it is the ending. A first level starts
        // with the choice of a character.
        if (game.state.levels.selectedLevel == game.state.levels.levelCount()) {
            switchState(game, ScreenId::Ending);
        } else if (progressOfCurrent(game) == 1) {
            switchState(game, ScreenId::CharSelect);
        } else {
            switchState(game, ScreenId::StartLevel);
        }
    } else if (menu.menuChoice == 1) {
        switchState(game, ScreenId::FrontEndReturn);
    }
}

}  // namespace

void mainMenuEnter(Game& game) { game.state.input.keyA = false; }

void mainMenuReset(Game& game) {
    MainMenuState& menu = game.state.mainMenu;
    menu.rosterSlideX = -271.0;
    menu.levelSlideX = 640.0;
    menu.buttonsSlideY = 480.0;
    menu.rosterPanelIn = menu.levelPanelIn = menu.buttonsIn = false;
    game.state.input.clickThisFrame = false;
    menu.menuLeaving = false;
    menu.rosterPanelOut = menu.levelPanelOut = menu.buttonsOut = true;
    menu.menuChoice = 0;
    menu.playerArrowsClicked = false;
    menu.playerArrowsPart = 0;
    menu.levelArrowsClicked = false;
    menu.levelArrowsPart = 0;
    menu.deleteAsked = 0;
    game.state.input.nameEntryActive = false;
}

void mainMenuProc(Game& game, int lag) {
    MainMenuState& menu = game.state.mainMenu;
    // A progress beyond the levels file (or a level just won, the last one) may have left the
    // selection past the last level: the menu only ever shows and starts levels of the file.
    std::int32_t& selected = game.state.levels.selectedLevel;
    selected = std::clamp(selected, 1, levelCountOf(game));
    char typed = game.state.input.lastChar;

    slideIn(menu, lag);
    if (menu.rosterPanelIn && menu.levelPanelIn && menu.buttonsIn && !menu.menuLeaving)
        takeInput(game, menu, lag, typed);

    const int rx = static_cast<int>(menu.rosterSlideX);
    const int lx = static_cast<int>(menu.levelSlideX);
    const int by = static_cast<int>(menu.buttonsSlideY);
    drawMenuPicture(game, "background", 0, 0);
    drawMenuPicture(game, "m2", 37, 20);
    drawMenuPicture(game, "sm", 30, 20);
    drawMenuPicture(game, "bomba", 469, 13);
    drawMenuPicture(game, "eyn", rx, 200);
    drawMenuPicture(game, menu.addButtonPressed ? "adda" : "add", rx + 216, 240);
    drawMenuPicture(game, arrowsPicture(menu.playerArrowsPart), rx + 48, 278);
    drawMenuPicture(game, "cal", lx + 5, 221);
    drawMenuPicture(game, arrowsPicture(menu.levelArrowsPart), lx + 24, 275);
    drawMenuPicture(game, menu.pressedNameButton == 1 ? "ex1" : menu.pressedNameButton == 2 ? "ex2" : "ex", rx + 224, 360);
    drawMenuPicture(game, menu.menuChoice == 1 ? "backs" : "back", 249, by);
    drawMenuPicture(game, menu.menuChoice == 2 ? "oks" : "ok", 320, by);
    if (game.state.input.nameEntryActive) drawNameEntry(game, menu, rx, lag, typed);
    drawRosterLines(game, rx);
    drawLevelLines(game, lx);
    drawLevelTimes(game, lx);
    if (menu.menuLeaving) slideOut(game, menu, lag);
    drawPointer(game);
}

}  // namespace qm
