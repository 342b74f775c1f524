// On-screen messages and tips: the numbered texts, the queue of up to ten, ageing and drawing.
#pragma once

#include <string>
#include <vector>

#include "game/shell/message_ids.h"
#include "game/shell/message_queue.h"

namespace qm {

struct Game;

// Widest text of one message line, in pixels: the message strip spans x 70 to 570.
inline constexpr int kMessageLineWidth = 490;

// Fills the numbered message table.
void fillMessageTexts(Messages& messages);
// Clears every tip flag and empties the queue.
void clearMessages(Messages& messages);

// Queues message n for 5000 ms. Tips (n <= 7) are skipped while tips are off; a message that
// finds the queue full is dropped.
void showMessage(Game& game, int n);
void showMessage(Game& game, MessageId id);
// A notice worded when it happens (a damaged file, a failed save), shown as messages under the
// numbers from `first` on: one per line, at most kNoticeLines lines. Returns the numbers shown.
std::vector<int> showNotice(Game& game, MessageId first, const std::string& text);
// The same notice written into the message table only, to be shown later. Returns its numbers.
std::vector<int> writeNotice(Game& game, MessageId first, const std::string& text);
// True while the message is queued.
bool messageQueued(const Messages& messages, MessageId id);
// True while a line of the notice shown from `first` on is queued.
bool noticeQueued(const Messages& messages, MessageId first);
// Takes the notice shown from `first` on off the screen (what it says no longer holds).
void withdrawNotice(Messages& messages, MessageId first);
// Ages every queued message by lag; a message older than 5000 ms is removed.
void ageMessages(Messages& messages, int lag);
// Draws the queue over the screen: backdrop "mesajfond" and the text centred on x = 320.
void drawMessages(Game& game);

// Shows the first of tips 2, 4 and 7 that has not been shown yet.
void infotronDestroyedTip(Game& game);
// Shows tip 3 if it has not been shown yet.
void exitTip(Game& game);
// Tells the player that the level can no longer be won, why (`reason`, without a full stop),
// and that Backspace starts it again.
void levelLostNotice(Game& game, const std::string& reason);

}  // namespace qm
