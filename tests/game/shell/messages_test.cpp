// On-screen messages: queueing, tips, ageing with the 5000 ms boundary, overflow and the overlay's positions.
#include <gtest/gtest.h>

#include "game/shell/messages.h"
#include "tests/game/data_folder.h"
#include "tests/game/doubles.h"

namespace qm {
namespace {

using test::TestGame;

// Texts are compared character for character, so any change to a table entry's wording breaks this
// test; slots 1 and 22 hold no text.
TEST(Messages, TableHoldsTheExactTexts) {
    Messages m;
    fillMessageTexts(m);
    EXPECT_EQ(m.messageTexts[2], "You've just distroyed an infotron, and you might not have enought left!");
    EXPECT_EQ(m.messageTexts[20], "Cannot initialize sound! Sounds will be disabled");
    EXPECT_EQ(m.messageTexts[27], "There is a unocuppied place for a name.Cannot edit it.");
    EXPECT_EQ(m.messageTexts[30], "You have no name to delete.First please enter your name clicking on the name box.");
    EXPECT_TRUE(m.messageTexts[1].empty());
    EXPECT_TRUE(m.messageTexts[22].empty());
}

// While tips are off, numbers 5 and 7 are dropped without being marked in tipShown, yet 8 still
// queues. Once tips are on, 5 queues and is marked. Numbers 0 and 101 fall outside 1..100 and
// leave the length at 2.
TEST(Messages, TipsAreSkippedWhileTipsAreOffOtherMessagesAlwaysShow) {
    TestGame t;
    Game& g = t.game;
    g.state.settings.tipsEnabled = false;
    showMessage(g, 5);
    showMessage(g, 7);
    EXPECT_EQ(g.state.messages.queueLength, 0);
    EXPECT_FALSE(g.state.messages.tipShown[5]);
    showMessage(g, 8);  // not a tip
    EXPECT_EQ(g.state.messages.queueLength, 1);
    g.state.settings.tipsEnabled = true;
    showMessage(g, 5);
    EXPECT_EQ(g.state.messages.queueLength, 2);
    EXPECT_TRUE(g.state.messages.tipShown[5]);
    showMessage(g, 0);
    showMessage(g, 101);
    EXPECT_EQ(g.state.messages.queueLength, 2) << "numbers outside 1..100 are ignored";
}

// Numbers 14 to 24 are offered. The queue holds ten, so 14..23 enter, with 23 at index 9. Number
// 24 is lost without being marked shown, and the cue plays only for the ten that entered.
TEST(Messages, AnEleventhMessageIsLostAndEachShownMessagePlaysTheCue) {
    TestGame t;
    Game& g = t.game;
    test::readySounds(t, {"aparemesaj"});
    for (int i = 0; i < 11; ++i) showMessage(g, 14 + i);
    EXPECT_EQ(g.state.messages.queueLength, 10);
    EXPECT_EQ(g.state.messages.msgQueue[9].number, 23);
    EXPECT_FALSE(g.state.messages.tipShown[24]);
    EXPECT_EQ(t.sound.count("play:aparemesaj"), 10);
}

// Ages are in ms: 4999 + 1 reaches exactly 5000, which still shows. One more ms passes the
// boundary, and both entries go in the same call.
TEST(Messages, AMessageLivesThroughAge5000AndGoesWhenItPassesIt) {
    Messages m;
    m.msgQueue[0] = {14, 0};
    m.msgQueue[1] = {15, 0};
    m.queueLength = 2;
    ageMessages(m, 4999);
    ageMessages(m, 1);
    EXPECT_EQ(m.queueLength, 2) << "age exactly 5000 is still shown";
    ageMessages(m, 1);
    EXPECT_EQ(m.queueLength, 0) << "both queued in one frame leave in one frame";
}

// Entry 0 reaches 5001 and entry 2 reaches 6001, so both go. Entry 1 moves to the front and
// carries 2001 once, which shows a shifted entry is neither skipped nor aged twice.
TEST(Messages, TheEntryThatMovesUpIsAgedInTheSamePassOnce) {
    Messages m;
    m.msgQueue[0] = {14, 3000};
    m.msgQueue[1] = {15, 0};
    m.msgQueue[2] = {16, 4000};
    m.queueLength = 3;
    ageMessages(m, 2001);
    ASSERT_EQ(m.queueLength, 1);
    EXPECT_EQ(m.msgQueue[0].number, 15);
    EXPECT_EQ(m.msgQueue[0].ageMs, 2001);
}

// With a 500x20 backdrop, the first message covers x 70..569 and y 10..29. The second starts 25
// rows lower, at y 35. Column 69 and row 60 (below 35 + 20) stay black.
TEST(Messages, OverlayStacksBackdropsDownwardsFrom10In25PixelSteps) {
    TestGame t;
    Game& g = t.game;
    g.services.perslist.items.push_back(test::makePicture("mesajfond", 500, 20, test::kMesajfondColor));
    showMessage(g, 14);
    showMessage(g, 15);
    drawMessages(g);
    // Only the low 24 bits of the test colour are compared, so its top byte plays no part.
    Color backdrop = test::kMesajfondColor & 0xFFFFFF;
    EXPECT_EQ(g.services.surface.pixel(70, 10), backdrop);
    EXPECT_EQ(g.services.surface.pixel(569, 29), backdrop);
    EXPECT_EQ(g.services.surface.pixel(70, 35), backdrop);
    EXPECT_EQ(g.services.surface.pixel(69, 10), 0u);
    EXPECT_EQ(g.services.surface.pixel(70, 60), 0u);
}

// Every lit pixel in the top 35 rows must have zero green and blue, so anti-aliased edges count
// only as shades of red. The midpoint of the lit columns must lie within 3 px of x 320.
TEST(Messages, TextIsCentredOnX320InMaroon) {
    TestGame t;
    Game& g = t.game;
    std::string error;
    ASSERT_TRUE(g.services.fonts.load(QM_TEST_FONT, error)) << error;
    g.services.surface.setFontEngine(&g.services.fonts);
    fillMessageTexts(g.state.messages);
    showMessage(g, 14);
    drawMessages(g);
    // The extremes start inverted, so if nothing is drawn minX stays above maxX and the check
    // below fails.
    int minX = 640, maxX = -1;
    for (int y = 0; y < 35; ++y) {
        for (int x = 0; x < 640; ++x) {
            Color c = g.services.surface.pixel(x, y);
            if (c == 0) continue;
            EXPECT_EQ(c & 0x00FFFF, 0u) << "only shades of red (maroon text, anti-aliased) at " << x << "," << y;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
        }
    }
    ASSERT_LE(minX, maxX) << "the text was drawn";
    EXPECT_NEAR((minX + maxX) / 2.0, 320.0, 3.0);
}

// The tip queues 2, then 4, then 7. A fourth call adds nothing, so the last entry is still 7 and
// the length stays 3. Two exitTip calls add only one message. clearMessages resets the sequence,
// so the next tip is 2 again.
TEST(Messages, InfotronTipShowsTwoThenFourThenSevenThenNothingUntilReset) {
    TestGame t;
    Game& g = t.game;
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i) {
        infotronDestroyedTip(g);
        shown.push_back(g.state.messages.msgQueue[g.state.messages.queueLength - 1].number);
    }
    EXPECT_EQ(shown, (std::vector<int>{2, 4, 7, 7}));
    EXPECT_EQ(g.state.messages.queueLength, 3);
    exitTip(g);
    exitTip(g);
    EXPECT_EQ(g.state.messages.queueLength, 4);
    clearMessages(g.state.messages);
    infotronDestroyedTip(g);
    EXPECT_EQ(g.state.messages.msgQueue[0].number, 2);
}

}  // namespace
}  // namespace qm
