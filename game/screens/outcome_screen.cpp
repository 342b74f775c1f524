// Screen 10, the level outcome: the result and the level over the frozen playfield, then the main menu.
#include "game/screens/outcome_screen.h"

#include "game/game.h"
#include "game/screens/caption_band.h"
#include "game/screens/playing_screen.h"
#include "game/shell/par_times_file.h"
#include "game/shell/state_machine.h"

namespace qm {

namespace {

constexpr int kBannerX = 206;
constexpr int kBannerY = 173;
constexpr int kCaptionY = 312;  // just below the banner, which is 134 pixels high
constexpr Color kGold = rgb(255, 216, 96);
constexpr Color kWhite = rgb(255, 255, 255);
constexpr Color kGrey = rgb(200, 208, 224);
constexpr Color kParBlue = rgb(140, 200, 255);

const char* outcomePicture(LevelOutcome outcome) {
    switch (outcome) {
    case LevelOutcome::Made: return "youmadeit";
    case LevelOutcome::Killed: return "killed";
    case LevelOutcome::Aborted: return "aborted";
    default: return nullptr;
    }
}

// Under the banner: the level's number and name, and for a win its time with the player's best
// and the level's par.
void drawCaption(Game& game, LevelOutcome outcome) {
    const GameState& st = game.state;
    Surface& surface = game.services.surface;
    const bool won = outcome == LevelOutcome::Made;
    darkenBand(surface, kCaptionY, won ? 50 : 28);
    outlinedTextCentred(surface, kCaptionY + 4,
                        "Level " + std::to_string(st.levels.selectedLevel) + ": " + st.world.header.levelName,
                        FontSpec{"Arial", 14}, kWhite);
    if (!won) return;
    const std::string time = formatPlayTime(static_cast<std::int32_t>(st.world.endings.winElapsedMs));
    std::vector<TextPiece> line;
    if (st.playing.newBest) {
        line.push_back({"New best time: " + time, kGold});
    } else {
        const std::int32_t best = bestTime(st.bestTimes, st.roster.currentPlayer, st.levels.selectedLevel);
        const bool ofPlayer = st.shell.savesPlayerFiles && st.roster.currentPlayer <= st.roster.rosterCount && best > 0;
        line.push_back({"Time " + time + (ofPlayer ? "   Best " + formatPlayTime(best) : ""), kGrey});
    }
    if (const std::int32_t par = st.levels.parTimes.of(st.levels.selectedLevel); par > 0)
        line.push_back({"   Par " + formatParTime(par), kParBlue});
    outlinedPiecesCentred(surface, kCaptionY + 28, line, FontSpec{"Arial", 12});
}

}  // namespace

void outcomeProc(Game& game, int lag) {
    World& world = game.state.world;
    renderPlayfield(game, lag);
    const LevelOutcome outcome = world.levelOutcome;
    if (const char* name = outcomePicture(outcome)) {
        if (const PictureItem* picture = game.services.perslist.find(name))
            game.services.surface.draw(*picture, 0, kBannerX, kBannerY);
        drawCaption(game, outcome);
    }
    world.endings.outcomeMs += lag;
    if (world.endings.outcomeMs <= 2000) return;
    // The level is over: the reset below clears its endings.
    world.levelInPlay = false;
    frontEndReset(game);
    world.endings.outcomeMs = 0;
    // A level played from the command line ends the program with its outcome.
    if (game.state.shell.endsAfterLevel) {
        switchState(game, ScreenId::LeaveGame);
        return;
    }
    switchState(game, ScreenId::MainMenu);
    if (outcome == LevelOutcome::Made) {
        Roster& roster = game.state.roster;
        std::int32_t& selectedLevel = game.state.levels.selectedLevel;
        if (roster.currentPlayer >= 0 && roster.currentPlayer <= kRosterSlots) {
            std::int32_t& progress = roster.playerProgress[roster.currentPlayer];
            if (progress == selectedLevel && progress < game.state.levels.levelCount()) ++progress;
        }
        ++selectedLevel;
    }
}

}  // namespace qm
