// The start-level, playing and outcome screens: loading with the tile set, refusing bad levels, the ending delays and their order, pause, progress, and front-end resets during play.
#include <gtest/gtest.h>

#include <memory>

#include "game/screens/playing_screen.h"
#include "game/shell/messages.h"
#include "game/world/blasts.h"
#include "tests/game/world/play_fixture.h"

namespace qm {
namespace {

using test::mapLevel;
using test::Play;
using test::tilePackage;

TEST(PlayingScreen, StartingALevelLoadsItsTileSetOnlyWhenItChangesAndABadLevelReturnsToTheMenu) {
    std::vector<std::string> crowded(11, std::string(10, 's'));
    crowded[10] = "Ps........";
    Play play({mapLevel({"P.."}), mapLevel({".P."}), mapLevel({"..P"}, "forest.dxg"), mapLevel(crowded),
               mapLevel({"P"}, "nothere.dxg"), mapLevel({"P"}, "../quillmoor.lev")});
    play.start(1);
    EXPECT_EQ(play.screen(), ScreenId::Playing);
    EXPECT_EQ(play.game().services.patratele.count(), 1);
    EXPECT_EQ(play.state().world.loadedTileSet, "computer.dxg");
    play.folder.writePackage("computer.dxg", tilePackage(2));
    play.folder.writePackage("forest.dxg", tilePackage(3));
    play.start(2);
    EXPECT_EQ(play.state().player.playerX, 100);
    EXPECT_EQ(play.game().services.patratele.count(), 1) << "the same tile set is not loaded again";
    play.start(3);
    EXPECT_EQ(play.game().services.patratele.count(), 3);
    EXPECT_EQ(play.state().world.loadedTileSet, "forest.dxg");

    for (int bad : {4, 5, 6}) {
        play.start(bad);
        EXPECT_EQ(play.screen(), ScreenId::MainMenu) << "level " << bad;
        EXPECT_EQ(play.state().world.header.startX, 140) << "level 3 is still in the world";
        const Messages& m = play.state().messages;
        ASSERT_GE(m.queueLength, 1);
        EXPECT_EQ(m.msgQueue[static_cast<std::size_t>(m.queueLength - 1)].number >= 37, true);
        clearMessages(play.state().messages);
    }
    play.start(4);
    std::string shown;
    for (int n = 37; n < 40; ++n) shown += play.state().messages.messageTexts[static_cast<std::size_t>(n)] + " ";
    EXPECT_NE(shown.find("level 4: the level holds 101 enemies; at most 100 fit"), std::string::npos) << shown;
}

TEST(PlayingScreen, EndingDelaysRunInTheirOrderAndTheLastRequestDecides) {
    struct Case {
        const char* what;
        int lostLifeAfter;  // frames after the win; -1: never
        int escAfter;       // frames after the win; -1: never
        bool immune;
        LevelOutcome outcome;
        int frames;  // from the frame of the win to leaving the playing screen
    };
    const Case cases[] = {
        {"won", -1, -1, false, LevelOutcome::Made, 50},
        {"last life lost after the win", 10, -1, false, LevelOutcome::Made, 50},
        {"Esc after the win", 10, 10, false, LevelOutcome::Aborted, 50},
    };
    for (const Case& c : cases) {
        Play play({mapLevel({"E", "P"})});
        play.start(1);
        for (int n = 0; play.screen() == ScreenId::Playing && n < 300; ++n) {
            if (n == c.lostLifeAfter) play.state().world.livesLeft = 0;
            if (n == c.escAfter) {
                play.key(Key::Escape);
            } else {
                play.frame();
            }
            if (play.screen() != ScreenId::Playing) {
                EXPECT_EQ(n + 1, c.frames) << c.what;
            }
        }
        EXPECT_EQ(play.screen(), ScreenId::Outcome) << c.what;
        EXPECT_EQ(play.state().world.levelOutcome, c.outcome) << c.what;
    }

    // Esc while an explosion runs: no blast, but no lives, so the level ends 1000 ms later.
    Play play({mapLevel({"P..c"})});
    play.start(1);
    play.state().player.blastImmune = true;
    play.key(Key::Escape);
    EXPECT_EQ(play.state().world.livesLeft, 0);
    EXPECT_EQ(play.state().world.explosions.count, 0);
    EXPECT_EQ(play.framesUntilLeaving(ScreenId::Playing), 99);
    EXPECT_EQ(play.state().world.levelOutcome, LevelOutcome::Aborted);

    // 'c' in the frame the delay runs out: the character selection wins.
    Play c({mapLevel({"E", "P"})});
    c.start(1);
    for (int n = 0; n < 49; ++n) c.frame();
    c.typed('c');
    EXPECT_EQ(c.screen(), ScreenId::CharSelect);
}

TEST(PlayingScreen, PauseStopsTheWorldButNotTheTilesOrTheEndingDelays) {
    Play play({mapLevel({"E>.", "P.o", "..."})});
    play.start(1);
    play.frame();  // the exit is reached in the first frame of play
    ASSERT_TRUE(play.state().world.endings.levelWon);
    play.typed('p');
    ASSERT_TRUE(play.state().input.paused);
    const World before = play.state().world;
    for (int n = 0; n < 30; ++n) play.frame();
    const World& now = play.state().world;
    EXPECT_EQ(now.elapsedMs, before.elapsedMs);
    ASSERT_EQ(now.falling.count, 1);
    EXPECT_EQ(now.falling, before.falling) << "the ball stands still";
    EXPECT_NE(now.cells.at(1, 2).animTime, before.cells.at(1, 2).animTime) << "the port animates";
    EXPECT_EQ(play.framesUntilLeaving(ScreenId::Playing), 50 - 32) << "the delay after the win runs on";

    // With no lives left every frame clears the pause again.
    Play abort({mapLevel({"P..."})});
    abort.start(1);
    abort.key(Key::Escape);
    abort.typed('p');
    EXPECT_FALSE(abort.state().input.paused);
}

TEST(PlayingScreen, LosingFocusShowsThePauseSignOverTheLevelAsItStandsAndChangesNothing) {
    constexpr std::uint32_t kPauseColour = 0xFF8000;
    Play play({mapLevel({"P>.", "...", "..."})});  // a port, which animates
    DataPackage tiles = tilePackage(64);
    tiles.pictures.items[0] = test::makePicture("backdrop", 640, 480, 0xFF102030);
    play.folder.writePackage("computer.dxg", tiles);
    play.game().services.perslist.items.push_back(test::makePicture("pause", 40, 20, 0xFF000000u | kPauseColour));
    play.start(1);
    play.frame();
    ASSERT_EQ(play.screen(), ScreenId::Playing);
    EXPECT_NE(play.game().services.surface.pixel(258, 216), kPauseColour);
    const GameState before = play.state();

    FrameInput lost;
    lost.focus(false);
    applyInput(play.game(), lost);
    EXPECT_EQ(play.window().caption, "Quillmoor [Pause]");
    EXPECT_EQ(play.game().services.surface.pixel(258, 216), kPauseColour);
    EXPECT_EQ(play.game().services.surface.pixel(297, 235), kPauseColour);
    EXPECT_TRUE(play.state() == before) << "no tile animated, nothing moved, 'p' was not set";

    // Focus back: the next frame plays on and shows no sign.
    FrameInput gained;
    gained.focus(true);
    play.frame(gained);
    EXPECT_EQ(play.window().caption, "Quillmoor");
    EXPECT_NE(play.game().services.surface.pixel(258, 216), kPauseColour);
    EXPECT_GT(play.state().world.elapsedMs, before.world.elapsedMs);

    // Other screens have no sign: their picture stays as it is.
    switchState(play.game(), ScreenId::InfoPages);
    play.frame();
    const std::uint32_t shown = play.game().services.surface.pixel(258, 216);
    applyInput(play.game(), lost);
    EXPECT_EQ(play.game().services.surface.pixel(258, 216), shown);
}

TEST(PlayingScreen, WinningUnlocksTheNextLevelOnlyFromTheHighestOne) {
    struct Case {
        int level, progress, progressAfter, selectedAfter;
    };
    const Case cases[] = {{2, 2, 3, 3}, {1, 2, 2, 2}, {3, 3, 3, 4}};
    for (const Case& c : cases) {
        Play play({mapLevel({"E", "P"}), mapLevel({"E", "P"}), mapLevel({"E", "P"})}, c.progress);
        play.start(c.level);
        play.framesUntilLeaving(ScreenId::Playing);
        ASSERT_EQ(play.screen(), ScreenId::Outcome);
        EXPECT_EQ(play.framesUntilLeaving(ScreenId::Outcome), 201) << "just over 2000 ms";
        EXPECT_EQ(play.screen(), ScreenId::MainMenu);
        EXPECT_EQ(play.state().roster.playerProgress[1], c.progressAfter) << "level " << c.level;
        EXPECT_EQ(play.state().levels.selectedLevel, c.selectedAfter) << "level " << c.level;
        EXPECT_FALSE(play.state().world.endings.levelWon) << "the outcome screen's reset clears the endings";
    }
}

TEST(PlayingScreen, AFrontEndResetDuringPlayNeitherRevivesTheDeadNorForgetsAWin) {
    // Dead: the player was hit for the last time.
    Play dead({mapLevel({"P.E."})});
    dead.start(1);
    WorldEvents events;
    PlayContext ctx{dead.state().world, dead.state().player, dead.state().random, events, {}};
    dead.state().world.livesLeft = 1;
    hurtUnlessImmune(ctx, 1, 1);
    for (int n = 0; n < 20; ++n) dead.frame();
    ASSERT_TRUE(dead.state().player.playerDead);
    const int deadMs = dead.state().world.endings.deadMs;
    dead.key(Key::Enter, Modifiers{true, false, false});  // Alt+Enter: full screen and a front-end reset
    EXPECT_TRUE(dead.state().player.playerDead);
    EXPECT_TRUE(dead.state().player.playerHit) << "still frozen";
    EXPECT_EQ(dead.state().world.endings.deadMs, deadMs + 10);
    for (int n = 0; n < 10; ++n) dead.frame(FrameInput{}, 10);
    frontEndReset(dead.game());  // as the information pages do when F1 returns to play
    EXPECT_TRUE(dead.state().player.playerDead);
    EXPECT_EQ(dead.framesUntilLeaving(ScreenId::Playing), 100 - 31);
    EXPECT_EQ(dead.state().world.levelOutcome, LevelOutcome::Killed);

    // Won: the exit was reached; the player walks away during the delay.
    Play won({mapLevel({"E.", "P."})});
    won.start(1);
    won.frame();
    ASSERT_TRUE(won.state().world.endings.levelWon);
    frontEndReset(won.game());
    EXPECT_TRUE(won.state().world.endings.levelWon);
    EXPECT_EQ(won.state().world.endings.wonMs, 10);
    EXPECT_EQ(won.framesUntilLeaving(ScreenId::Playing), 49);
    EXPECT_EQ(won.state().world.levelOutcome, LevelOutcome::Made);

    // Without an ending under way the reset clears a hit as before.
    Play hit({mapLevel({"P..."})});
    hit.start(1);
    hit.state().player.playerHit = true;
    frontEndReset(hit.game());
    EXPECT_FALSE(hit.state().player.playerHit);
}

}  // namespace
}  // namespace qm
