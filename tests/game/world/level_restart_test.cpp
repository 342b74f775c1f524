// The restart key: a fresh start of the level, progress untouched.
#include <gtest/gtest.h>

#include <vector>

#include "game/screens/playing_screen.h"
#include "tests/game/world/play_fixture.h"

namespace qm {
namespace {

using test::mapLevel;
using test::Play;

// The player eats a circuit and takes an infotron on its way right; the exit waits further on.
const std::vector<std::string> kWalk = {"Pci..", "ccccc", "....E"};

// Holds Right until the infotron is taken (at most 300 frames), then lets go.
void takeTheInfotron(Play& play) {
    FrameInput down;
    down.bitDown(InputBit::Right);
    play.frame(down);
    for (int n = 0; n < 300 && play.state().world.infotronsCollected == 0; ++n) play.frame();
    FrameInput up;
    up.bitUp(InputBit::Right);
    play.frame(up);
    ASSERT_EQ(play.state().world.infotronsCollected, 1);
}

TEST(Restart, BackspaceStartsTheLevelAfreshAsTheMenuWouldWithoutBlastBannerOrMenu) {
    struct Case {
        const char* what;
        void (*before)(Play&);  // what has happened when Backspace is pressed
    };
    const Case cases[] = {
        {"during play", [](Play&) {}},
        {"paused", [](Play& p) { p.typed('p'); }},
        {"dying", [](Play& p) {
             p.state().world.livesLeft = 0;
             p.frame();
         }},
        {"giving up, the blast under way", [](Play& p) {
             p.key(Key::Escape);
             p.frame();
         }},
    };
    const LevelRecord level = mapLevel(kWalk);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play play({level, level}, 2);
        play.start(2);
        takeTheInfotron(play);
        c.before(play);
        std::vector<ScreenId> seen;
        play.key(Key::Backspace);
        seen.push_back(*play.screen());
        play.frame();
        seen.push_back(*play.screen());
        EXPECT_EQ(seen, (std::vector<ScreenId>{ScreenId::StartLevel, ScreenId::Playing}));

        // The same level started by a game that never played it, from the same clock.
        Play fresh({level, level}, 2);
        fresh.start(2);
        const World& world = play.state().world;
        EXPECT_TRUE(world == fresh.state().world);
        EXPECT_EQ(world.infotronsCollected, 0);
        EXPECT_EQ(world.livesLeft, 3);
        EXPECT_EQ(world.elapsedMs, 0);
        EXPECT_EQ(world.explosions.count, 0);
        EXPECT_EQ(world.levelOutcome, LevelOutcome::Killed) << "the value every level starts with";
        // What a level start sets of the player; its step target and animation carry over, as
        // they do when the main menu starts a level.
        const PlayerState& player = play.state().player;
        const PlayerState& start = fresh.state().player;
        EXPECT_EQ(player.playerPosX, start.playerPosX);
        EXPECT_EQ(player.playerPosY, start.playerPosY);
        EXPECT_EQ(player.moveState, kStanding);
        EXPECT_FALSE(player.playerDead);
        EXPECT_FALSE(player.playerHit);
        EXPECT_FALSE(player.blastImmune);
        EXPECT_FALSE(player.fidgeting);
        EXPECT_FALSE(play.state().input.paused);
        EXPECT_EQ(play.state().levels.selectedLevel, 2);
        EXPECT_EQ(play.state().roster.playerProgress[1], 2) << "neither a death nor a win";
        EXPECT_TRUE(play.state().playing.levelTitleShown) << "the level's title shows again";
    }
}

TEST(Restart, AWonLevelKeepsItsWinAndAHeldKeyOrOtherScreensRestartNothing) {
    Play won({mapLevel({"E", "P"}), mapLevel({"P"})}, 1);
    won.start(1);
    won.frame();  // the exit is reached in the first frame of play
    ASSERT_TRUE(won.state().world.endings.levelWon);
    won.key(Key::Backspace);
    EXPECT_EQ(won.screen(), ScreenId::Playing);
    EXPECT_TRUE(won.state().world.endings.levelWon);
    EXPECT_EQ(won.framesUntilLeaving(ScreenId::Playing), 48);
    EXPECT_EQ(won.state().world.levelOutcome, LevelOutcome::Made);

    // A held key repeats its key down: the level restarts once, however long it is held.
    Play held({mapLevel(kWalk)});
    held.start(1);
    FrameInput press;
    press.keyDown(Key::Backspace, {});
    held.frame(press);
    held.frame();
    ASSERT_EQ(held.screen(), ScreenId::Playing);
    takeTheInfotron(held);
    held.frame(press);  // a repeat
    EXPECT_EQ(held.screen(), ScreenId::Playing);
    EXPECT_EQ(held.state().world.infotronsCollected, 1);
    FrameInput release;
    release.keyUp(Key::Backspace, {});
    held.frame(release);
    held.key(Key::Backspace);
    EXPECT_EQ(held.screen(), ScreenId::StartLevel) << "pressed again, it restarts again";

    // Outside play the key asks for nothing, neither then nor later.
    Play menu({mapLevel(kWalk)});
    switchState(menu.game(), ScreenId::MainMenu);
    menu.key(Key::Backspace);
    menu.frame();
    EXPECT_FALSE(menu.state().input.restartRequested);
    EXPECT_EQ(menu.screen(), ScreenId::MainMenu);
}

}  // namespace
}  // namespace qm
