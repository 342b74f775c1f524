// The game's front-end screens drawn by their own code: a game without a window runs each screen frame by frame.
#include "mockup/front_end_shots.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "game/game.h"
#include "game/levels/level_loading.h"
#include "game/shell/frame_driver.h"
#include "game/shell/messages.h"
#include "game/shell/state_machine.h"

namespace qm::mockup {

namespace {

// A window that is always ready to draw on and never shows anything.
class HeadlessWindow : public WindowServices {
public:
    void showErrorBox(const std::string&) override {}
    void setCaption(const std::string&) override {}
    bool isFullScreen() const override { return false; }
    void setFullScreen(bool) override {}
    void closeWindow() override {}
    bool surfaceReady() const override { return true; }
    void showPointer(bool) override {}
    std::uint64_t clockMs() const override { return 0; }
};

constexpr int kFrameMs = 10;

// One game as window creation leaves it, with a small roster, run frame by frame.
class Run {
public:
    Run(const MockupData& data, const std::string& fontPath) {
        Services& services = game_.services;
        services.meniulist = data.menu.pictures;
        services.perslist = data.characters.pictures;
        std::string error;
        if (services.fonts.load(fontPath, error)) services.surface.setFontEngine(&services.fonts);
        GameState& state = game_.state;
        fillMessageTexts(state.messages);
        state.levels.levelNames = data.levelNames;
        if (state.levels.levelNames.empty())
            state.levels.levelNames = {"First steps", "Falling stones", "Sparks in the dark", "The long way round"};
        Roster& roster = state.roster;
        const char* names[] = {"Ada", "Bram", "Cleo"};
        const int progress[] = {4, 2, 1};
        for (int i = 1; i <= 3; ++i) {
            roster.playerNames[i] = names[i - 1];
            roster.playerProgress[i] = progress[i - 1];
        }
        roster.rosterCount = 3;
        roster.currentPlayer = 2;
        state.levels.selectedLevel = 2;
        recordWin(state.bestTimes, 2, 2, 62'480);  // Bram's best of level 2, shown in the level panel
        state.levels.parTimes.ms[2] = 75'000;     // beside the par of level 2
        frontEndReset(game_);
    }

    Game& game() { return game_; }
    void enter(ScreenId screen) { switchState(game_, screen); }
    // The mock-ups' level in the world, as the start of play loads it, with its tile set.
    bool loadLevel(const MockupData& data) {
        std::string error;
        if (!levelFitsWorld(data.level, error)) return false;
        game_.services.patratele = data.tiles.pictures;
        GameState& state = game_.state;
        loadLevelIntoWorld(state.world, state.player, data.level, tilePictureInfo(game_.services.patratele),
                           AnimTables{state.shell.tileFrames, state.shell.tileAnimSpeed}, state.random);
        state.world.levelInPlay = true;
        return true;
    }
    // Runs frames of 10 ms, the input in the first of them.
    void frames(int count, FrameInput input = {}) {
        for (int i = 0; i < count; ++i) {
            runFrame(game_, input, kFrameMs);
            input.clear();
        }
    }
    // Lets `ms` pass in frames of 100 ms, for the long waits of the scrolling screens.
    void wait(int ms) {
        for (int t = 0; t < ms; t += 100) runFrame(game_, FrameInput{}, 100);
    }
    // Runs frames until `done` holds (at most 20 s of them).
    void until(const std::function<bool(const Game&)>& done) {
        for (int i = 0; i < 2000 && !done(game_); ++i) frames(1);
    }
    Scene shot(const std::string& name, std::vector<std::string>& missing) const {
        for (const std::string& m : game_.services.missingPictures)
            if (std::find(missing.begin(), missing.end(), m) == missing.end()) missing.push_back(m);
        return Scene{name, game_.services.surface};
    }

private:
    HeadlessWindow window_;
    NullSoundDevice sound_;
    Game game_{window_, sound_};
};

FrameInput pointerAt(int x, int y) {
    FrameInput input;
    input.pointerMove(x, y);
    return input;
}

FrameInput clickAt(int x, int y) {
    FrameInput input = pointerAt(x, y);
    input.pointerDown(x, y);
    input.pointerUp(x, y);
    return input;
}

FrameInput typed(char ch) {
    FrameInput input;
    input.typed(ch);
    return input;
}

FrameInput key(Key k) {
    FrameInput input;
    input.keyDown(k, {});
    input.keyUp(k, {});
    return input;
}

bool menuIn(const Game& g) { return g.state.mainMenu.rosterPanelIn && g.state.mainMenu.levelPanelIn && g.state.mainMenu.buttonsIn; }

}  // namespace

std::vector<Scene> frontEndScenes(const MockupData& data, const std::string& fontPath, std::vector<std::string>& missing) {
    std::vector<Scene> scenes;
    auto fresh = [&] { return std::make_unique<Run>(data, fontPath); };

    auto run = fresh();
    run->enter(ScreenId::Splash);
    run->frames(20);
    scenes.push_back(run->shot("splash", missing));

    run = fresh();
    run->enter(ScreenId::TitleMenu);
    run->frames(30, pointerAt(330, 345));
    scenes.push_back(run->shot("title_flying_in", missing));
    // At rest with the pointer on "information", in a moment of the blink that shows it.
    run->until([](const Game& g) { return g.state.title.titleItemsIn && g.state.title.titleBlinkMs < 100; });
    scenes.push_back(run->shot("title_menu", missing));
    run->frames(1, key(Key::Escape));
    scenes.push_back(run->shot("title_menu_esc_hint", missing));

    run = fresh();
    run->enter(ScreenId::MainMenu);
    run->frames(15);
    scenes.push_back(run->shot("main_menu_arriving", missing));
    run->until(menuIn);
    // Typing a fourth name, the pointer resting on "ok".
    run->frames(1, clickAt(120, 250));
    for (char ch : std::string("Dora")) run->frames(2, typed(ch));
    run->frames(1, pointerAt(370, 430));
    run->until([](const Game& g) { return g.state.mainMenu.caretBlink < 300; });
    scenes.push_back(run->shot("main_menu_typing", missing));
    // Esc drops the name. Bram may play level 2: level 3 is red, and asking for it is refused.
    run->frames(1, key(Key::Escape));
    run->frames(1, key(Key::Down));
    run->frames(1, clickAt(370, 430));
    run->frames(5);
    scenes.push_back(run->shot("main_menu_red_level", missing));
    run->frames(1, key(Key::Up));
    run->frames(1, clickAt(370, 430));
    run->frames(20);
    scenes.push_back(run->shot("main_menu_leaving", missing));

    run = fresh();
    run->enter(ScreenId::CharSelect);
    run->frames(15, pointerAt(230, 250));
    scenes.push_back(run->shot("character_choice_arriving", missing));
    run->frames(30);
    scenes.push_back(run->shot("character_choice", missing));

    for (int page = 1; page <= 7; ++page) {
        run = fresh();
        run->game().state.input.infoPage = page;
        run->enter(ScreenId::InfoPages);
        run->frames(1, pointerAt(110, 445));
        scenes.push_back(run->shot("info_page_" + std::to_string(page), missing));
    }

    run = fresh();
    run->enter(ScreenId::Credits);
    run->frames(1, pointerAt(600, 460));
    run->wait(1000);
    scenes.push_back(run->shot("credits_start", missing));
    run->wait(15000);
    scenes.push_back(run->shot("credits_middle", missing));
    run->wait(18000);
    scenes.push_back(run->shot("credits_end", missing));

    // Level 2 won over the level: the time with Bram's best and the par, then a new best.
    for (const bool newBest : {false, true}) {
        run = fresh();
        if (!run->loadLevel(data)) break;
        GameState& state = run->game().state;
        state.world.levelOutcome = LevelOutcome::Made;
        state.world.elapsedMs = state.world.endings.winElapsedMs = newBest ? 58'310 : 64'020;
        state.playing.newBest = newBest;
        run->enter(ScreenId::Outcome);
        run->frames(1);
        scenes.push_back(run->shot(newBest ? "outcome_new_best" : "outcome_won", missing));
    }

    run = fresh();
    run->enter(ScreenId::Ending);
    run->wait(2000);
    scenes.push_back(run->shot("ending_rising", missing));
    run->wait(4000);
    scenes.push_back(run->shot("ending", missing));
    return scenes;
}

}  // namespace qm::mockup
