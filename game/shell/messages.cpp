// On-screen messages and tips: the numbered texts, the queue of up to ten, ageing and drawing.
#include "game/shell/messages.h"

#include "game/shell/sound_cues.h"

namespace qm {

namespace {

constexpr int kLastTip = 7;
constexpr Color kMessageColor = rgb(128, 0, 0);  // maroon
constexpr FontSpec kMessageFont{"Arial", 10};

bool validNumber(int n) { return n >= 1 && n <= kMessageSlots; }

}  // namespace

void fillMessageTexts(Messages& messages) {
    auto& t = messages.messageTexts;
    for (auto& text : t) text.clear();
    t[2] = "You've just distroyed an infotron, and you might not have enought left!";
    t[3] = "You must colect all the infotrons before reach the exit!";
    t[4] = "You've distroyed an other infotron...";
    t[5] = "Haha! Is seems to me that you just have no way out!";
    t[6] = "Nop! You've find a way out...";
    t[7] = "An other infotron... keep it like this and you'll have to sleep next to exit!";
    t[14] = "Sounds enabled";
    t[15] = "Sounds disabled";
    t[16] = "You cannot play the red levels!";
    t[17] = "First, please enter your name!";
    t[18] = "Click on the name field ( in the left ) to enter your name, before adding it!";
    t[19] = "Enter at least one character!";
    t[20] = "Cannot initialize sound! Sounds will be disabled";
    t[21] = "Please select and activate exit option if you want to exit";
    t[23] = "Cheater! Invincible property enabled!";
    t[24] = "Cheater! Invincible property disabled!";
    t[25] = "Tips enabled";
    t[26] = "Tips disabled";
    t[27] = "There is a unocuppied place for a name.Cannot edit it.";
    t[28] = "There is a unocuppied place for a name.Cannot delete it.";
    t[29] = "You have no name to edit.First please enter your name clicking on the name box.";
    t[30] = "You have no name to delete.First please enter your name clicking on the name box.";
}

void clearMessages(Messages& messages) {
    messages.tipShown.fill(false);
    messages.queueLength = 0;
}

void showMessage(Game& game, int n) {
    Messages& m = game.messages;
    if (!validNumber(n)) return;
    if (n <= kLastTip && !game.settings.tipsEnabled) return;
    if (m.queueLength >= kMessageQueueSize) return;
    m.msgQueue[m.queueLength++] = QueuedMessage{n, 0};
    m.tipShown[n] = true;
    playSound(game, "aparemesaj");
}

void ageMessages(Messages& messages, int lag) {
    int i = 0;
    while (i < messages.queueLength) {
        QueuedMessage& entry = messages.msgQueue[i];
        entry.ageMs += lag;
        if (entry.ageMs > kMessageLifeMs) {
            // The later entries move up; the one now at i is aged in this same pass.
            for (int j = i; j + 1 < messages.queueLength; ++j) messages.msgQueue[j] = messages.msgQueue[j + 1];
            --messages.queueLength;
        } else {
            ++i;
        }
    }
}

void drawMessages(Game& game) {
    const Messages& m = game.messages;
    const PictureItem* backdrop = game.perslist.find("mesajfond");
    for (int i = 0; i < m.queueLength; ++i) {
        int y = 10 + 25 * i;
        if (backdrop) game.surface.draw(*backdrop, 0, 70, y);
        const std::string& text = m.messageTexts[m.msgQueue[i].number];
        int x = 320 - game.surface.textWidth(text, kMessageFont) / 2;
        game.surface.textOut(x, y, text, kMessageFont, kMessageColor);
    }
}

void infotronDestroyedTip(Game& game) {
    const auto& shown = game.messages.tipShown;
    if (!shown[2]) {
        showMessage(game, 2);
    } else if (!shown[4]) {
        showMessage(game, 4);
    } else if (!shown[7]) {
        showMessage(game, 7);
    }
}

void exitTip(Game& game) {
    if (!game.messages.tipShown[3]) showMessage(game, 3);
}

}  // namespace qm
