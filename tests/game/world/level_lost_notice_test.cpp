// The notice that the level in play can no longer be won: shown once as soon as it is lost, never while it can still be won.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/screens/playing_screen.h"
#include "game/shell/message_ids.h"
#include "tests/game/world/play_fixture.h"

namespace qm {
namespace {

using test::mapLevel;
using test::Play;

constexpr int kFirstNoticeLine = static_cast<int>(MessageId::LevelLost);

// The notice's text as the queue shows it now, its lines joined; "" when it is not shown.
std::string noticeShown(Play& play) {
    const Messages& m = play.state().messages;
    std::string text;
    for (int i = 0; i < m.queueLength; ++i) {
        const int n = m.msgQueue[i].number;
        if (n < kFirstNoticeLine || n >= kFirstNoticeLine + kNoticeLines) continue;
        text += (text.empty() ? "" : " ") + m.messageTexts[n];
    }
    return text;
}

// Drives the player: each frame runs through the frame driver, and every frame in which the
// notice is in the queue is remembered.
struct Driver {
    Play& play;
    bool noticeSeen = false;

    void frame(const FrameInput& input = {}) {
        play.frame(input);
        noticeSeen = noticeSeen || !noticeShown(play).empty();
    }
    void idle(int frames) {
        for (int i = 0; i < frames; ++i) frame();
    }
    // Holds a direction until the player stands in (col, row), then lets go.
    void walkTo(InputBit bit, int col, int row) {
        FrameInput down;
        down.bitDown(bit);
        frame(down);
        const PlayerState& p = play.state().player;
        for (int n = 0; n < 300 && !(p.col() == col && p.row() == row && p.moveState == kStanding); ++n) frame();
        FrameInput up;
        up.bitUp(bit);
        frame(up);
        ASSERT_EQ(p.col(), col);
        ASSERT_EQ(p.row(), row);
    }
    // Ctrl held for a frame with no direction: a bomb is laid where the player stands.
    void layBomb() {
        FrameInput down;
        down.keyDown(Key::Other, Modifiers{false, true, false});
        frame(down);
        FrameInput up;
        up.keyUp(Key::Other, {});
        frame(up);
    }
};

TEST(LevelLostNotice, ShownOnceAsSoonAsTheLevelIsLostAlsoUnderPlay) {
    struct Case {
        const char* what;
        std::vector<std::string> map;
        void (*lose)(Driver&);
        const char* notice;
    };
    const Case cases[] = {
        {"the player's own bomb destroys the only infotron",
         {"E.....", "...Pbi", "HHHHHH"},
         [](Driver& d) {
             d.walkTo(InputBit::Right, 5, 2);
             d.layBomb();
             d.walkTo(InputBit::Left, 4, 2);
             d.walkTo(InputBit::Left, 3, 2);
             EXPECT_FALSE(d.noticeSeen) << "still winnable while the bomb burns";
             d.idle(100);
         },
         "This level can no longer be won: needs 1 infotron, at most 0 can still be had. Press Backspace to try "
         "again."},
        {"a one-way port takes the player away from the exit",
         {"E.H..", ".P>..", "..H.."},
         [](Driver& d) { d.walkTo(InputBit::Right, 4, 2); },
         "This level can no longer be won: the cell below the exit can no longer be reached. Press Backspace to "
         "try again."},
    };
    for (bool fromCommandLine : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (fromCommandLine ? ", quillmoor --play" : ""));
            Play play({mapLevel(c.map)});
            if (fromCommandLine) {
                play.state().shell.endsAfterLevel = true;
                play.state().shell.savesPlayerFiles = false;
            }
            play.start(1);
            Driver d{play};
            d.idle(20);
            EXPECT_FALSE(d.noticeSeen) << "the level starts winnable";
            c.lose(d);
            EXPECT_EQ(noticeShown(play), c.notice);
            EXPECT_EQ(play.screen(), ScreenId::Playing) << "the notice ends nothing";

            // Shown once: it goes after its five seconds and does not come back.
            d.idle(520);
            EXPECT_EQ(noticeShown(play), "");

            // Backspace starts the level afresh, winnable again; losing it again tells it again.
            play.key(Key::Backspace);
            play.frame();
            ASSERT_EQ(play.screen(), ScreenId::Playing);
            Driver again{play};
            again.idle(20);
            EXPECT_FALSE(again.noticeSeen);
            c.lose(again);
            EXPECT_EQ(noticeShown(play), c.notice);
        }
    }
}

TEST(LevelLostNotice, NeverShownWhileALevelThatOnlyLooksLostIsPlayedToItsWin) {
    // Bricks wall the exit off, but the bomb beside them blasts a way through.
    Play play({mapLevel({"E.#...", "..#b.P", "..#..."})});
    play.start(1);
    Driver d{play};
    d.walkTo(InputBit::Left, 4, 2);
    ASSERT_EQ(play.state().world.bombsCarried, 1);
    d.layBomb();
    d.walkTo(InputBit::Right, 5, 2);
    d.walkTo(InputBit::Right, 6, 2);
    d.idle(110);
    ASSERT_EQ(play.state().world.cells.at(2, 3).tile, tile::kEmpty) << "the bomb has opened the wall";
    d.walkTo(InputBit::Left, 1, 2);
    d.idle(5);
    EXPECT_TRUE(play.state().world.endings.levelWon);
    EXPECT_EQ(play.state().world.livesLeft, 3);
    EXPECT_FALSE(d.noticeSeen);
}

}  // namespace
}  // namespace qm
