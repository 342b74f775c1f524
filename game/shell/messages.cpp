// On-screen messages and tips: the numbered texts, the queue of up to ten, ageing and drawing.
#include "game/shell/messages.h"

#include <string>
#include <vector>

#include "game/game.h"
#include "game/shell/sound_cues.h"

namespace qm {

namespace {

constexpr Color kMessageColor = rgb(128, 0, 0);  // maroon
constexpr FontSpec kMessageFont{"Arial", 10};

// Message numbers index messageTexts and tipShown directly, so this range check keeps every lookup
// inside the 101-entry arrays; slot 0 is never used.
bool validNumber(int n) { return n >= 1 && n <= kMessageSlots; }

// Breaks a notice at spaces into at most kNoticeLines lines that fit one message line each.
std::vector<std::string> wrapNotice(const Game& game, const std::string& text) {
    // Measures a line in the message font; with no font the width is 0, so seven pixels per
    // character stands in: 70 characters give 490 and fit, 71 do not.
    auto fits = [&](const std::string& line) {
        int width = game.services.surface.textWidth(line, kMessageFont);
        // Without the font nothing is drawn; keep lines short all the same.
        if (width == 0) width = static_cast<int>(line.size()) * 7;
        return width <= kMessageLineWidth;
    };
    std::vector<std::string> lines;
    std::string line;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find(' ', pos);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(pos, end - pos);
        // At the last word end equals text.size(), so pos steps one past it and the loop ends.
        pos = end + 1;
        std::string candidate = line.empty() ? word : line + " " + word;
        // A line always takes its first word, even one too wide to fit. Once kNoticeLines - 1
        // lines (two) are closed, every remaining word joins the last line whatever its width, so
        // a notice never takes more numbers than the static_asserts reserve for it.
        if (line.empty() || fits(candidate) || static_cast<int>(lines.size()) == kNoticeLines - 1) {
            line = std::move(candidate);
        } else {
            lines.push_back(std::move(line));
            line = std::move(word);
        }
    }
    // An empty text gives no lines, so writeNotice writes nothing and returns no numbers.
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

}  // namespace

// Every slot is emptied first, so numbers with no fixed text (0, 1, 8 to 13, 22 and the notice
// numbers) stay empty until writeNotice fills them.
void fillMessageTexts(Messages& messages) {
    auto& t = messages.messageTexts;
    for (auto& text : t) text.clear();
    auto set = [&t](MessageId id, const char* text) { t[messageNumber(id)] = text; };
    set(MessageId::InfotronDestroyedTip1, "You've just distroyed an infotron, and you might not have enought left!");
    set(MessageId::ExitTip, "You must colect all the infotrons before reach the exit!");
    set(MessageId::InfotronDestroyedTip2, "You've distroyed an other infotron...");
    set(MessageId::NoWayOutTip, "Haha! Is seems to me that you just have no way out!");
    set(MessageId::WayOutTip, "Nop! You've find a way out...");
    set(MessageId::InfotronDestroyedTip3, "An other infotron... keep it like this and you'll have to sleep next to exit!");
    set(MessageId::SoundsEnabled, "Sounds enabled");
    set(MessageId::SoundsDisabled, "Sounds disabled");
    set(MessageId::RedLevel, "You cannot play the red levels!");
    set(MessageId::EnterNameFirst, "First, please enter your name!");
    set(MessageId::ClickNameField, "Click on the name field ( in the left ) to enter your name, before adding it!");
    set(MessageId::NameTooShort, "Enter at least one character!");
    set(MessageId::SoundFailed, "Cannot initialize sound! Sounds will be disabled");
    set(MessageId::UseExitOption, "Please select and activate exit option if you want to exit");
    set(MessageId::InvincibleOn, "Cheater! Invincible property enabled!");
    set(MessageId::InvincibleOff, "Cheater! Invincible property disabled!");
    set(MessageId::TipsOn, "Tips enabled");
    set(MessageId::TipsOff, "Tips disabled");
    set(MessageId::EditEmptySlot, "There is a unocuppied place for a name.Cannot edit it.");
    set(MessageId::DeleteEmptySlot, "There is a unocuppied place for a name.Cannot delete it.");
    set(MessageId::NoNameToEdit, "You have no name to edit.First please enter your name clicking on the name box.");
    set(MessageId::RosterFull, "All 100 places are taken. Delete a name to make room for a new one.");
    set(MessageId::NameFull, "The name is full: no more characters fit in it.");
    set(MessageId::CharacterNotInNames, "That character cannot be written in a name.");
    set(MessageId::NoNameToDelete, "You have no name to delete.First please enter your name clicking on the name box.");
}

// The texts are kept, notice lines included; entries past queueLength are left in the array but
// never read.
void clearMessages(Messages& messages) {
    messages.tipShown.fill(false);
    messages.queueLength = 0;
}

// The number is checked before any array use. Numbers 1 to 7 count as tips. A message refused
// here, because tips are off or the queue holds ten, is not marked in tipShown, so a tip can still
// come up later. The same number may be queued twice.
void showMessage(Game& game, int n) {
    Messages& m = game.state.messages;
    if (!validNumber(n)) return;
    if (n <= messageNumber(MessageId::LastTip) && !game.state.settings.tipsEnabled) return;
    if (m.queueLength >= kMessageQueueSize) return;
    m.msgQueue[m.queueLength++] = QueuedMessage{n, 0};
    // Every queued number is marked, not only tips; infotronDestroyedTip and exitTip read these
    // flags.
    m.tipShown[n] = true;
    playSound(game, "aparemesaj");
}

void showMessage(Game& game, MessageId id) { showMessage(game, messageNumber(id)); }

// Removal happens only above kMessageLifeMs, so an age of exactly 5000 stays one more pass. With
// ages 4000 and 4900 and a lag of 200, the first becomes 4200 and the second 5100 and is removed.
// The order of the rest is kept.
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

// Row i is drawn at y = 10 + 25·i, so ten rows reach y = 235. The backdrop is skipped when
// "mesajfond" is not found, but the text is still drawn, centred on x = 320 by half its measured
// width.
void drawMessages(Game& game) {
    const Messages& m = game.state.messages;
    const PictureItem* backdrop = game.services.perslist.find("mesajfond");
    for (int i = 0; i < m.queueLength; ++i) {
        int y = 10 + 25 * i;
        if (backdrop) game.services.surface.draw(*backdrop, 0, 70, y);
        const std::string& text = m.messageTexts[m.msgQueue[i].number];
        int x = 320 - game.services.surface.textWidth(text, kMessageFont) / 2;
        game.services.surface.textOut(x, y, text, kMessageFont, kMessageColor);
    }
}

// Lines go to consecutive numbers from first on. wrapNotice gives at most kNoticeLines lines, so
// the writing stays inside the numbers reserved for this notice.
std::vector<int> writeNotice(Game& game, MessageId first, const std::string& text) {
    std::vector<int> numbers;
    int number = messageNumber(first);
    for (const std::string& line : wrapNotice(game, text)) {
        game.state.messages.messageTexts[number] = line;
        numbers.push_back(number++);
    }
    return numbers;
}

// Each line is queued as its own message, so a three-line notice needs three free places. Lines
// that find the queue full are dropped, but their numbers are still returned.
std::vector<int> showNotice(Game& game, MessageId first, const std::string& text) {
    std::vector<int> numbers = writeNotice(game, first, text);
    for (int number : numbers) showMessage(game, number);
    return numbers;
}

namespace {

// The three numbers first, first + 1 and first + 2.
bool inNotice(int number, MessageId first) {
    return number >= messageNumber(first) && number < messageNumber(first) + kNoticeLines;
}

}  // namespace

bool messageQueued(const Messages& messages, MessageId id) {
    for (int i = 0; i < messages.queueLength; ++i)
        if (messages.msgQueue[i].number == messageNumber(id)) return true;
    return false;
}

bool noticeQueued(const Messages& messages, MessageId first) {
    for (int i = 0; i < messages.queueLength; ++i)
        if (inNotice(messages.msgQueue[i].number, first)) return true;
    return false;
}

// The queue is compacted in place, keeping the order of the messages that stay.
void withdrawNotice(Messages& messages, MessageId first) {
    int kept = 0;
    for (int i = 0; i < messages.queueLength; ++i)
        if (!inNotice(messages.msgQueue[i].number, first)) messages.msgQueue[kept++] = messages.msgQueue[i];
    messages.queueLength = kept;
}

// The tips are tried in the order 2, 4, 7, and at most one is shown per call. When all three are
// flagged, the call does nothing. While tips are off, showMessage leaves the flag unset, so the
// same tip comes first again next time.
void infotronDestroyedTip(Game& game) {
    const auto& shown = game.state.messages.tipShown;
    for (MessageId tip : {MessageId::InfotronDestroyedTip1, MessageId::InfotronDestroyedTip2,
                          MessageId::InfotronDestroyedTip3}) {
        if (!shown[messageNumber(tip)]) {
            showMessage(game, tip);
            return;
        }
    }
}

void exitTip(Game& game) {
    if (!game.state.messages.tipShown[messageNumber(MessageId::ExitTip)]) showMessage(game, MessageId::ExitTip);
}

// The notice uses numbers 53 to 55 and is wrapped and queued at once.
void levelLostNotice(Game& game, const std::string& reason) {
    showNotice(game, MessageId::LevelLost,
               "This level can no longer be won: " + reason + ". Press Backspace to try again.");
}

}  // namespace qm
