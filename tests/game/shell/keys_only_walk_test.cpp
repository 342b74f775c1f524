// From the splash into a level with the keyboard alone, and with a pad alone: no pointer event on the way.
#include <gtest/gtest.h>

#include <optional>

#include "game/game.h"
#include "game/shell/main_form.h"
#include "game/shell/roster_file.h"
#include "platform/sdl/input_mapping.h"
#include "tests/game/data_folder.h"
#include "tests/game/doubles.h"

namespace qm {
namespace {

// Keys as the keyboard sends them: the bound bit, the key event, the character typed.
const KeyStroke kEnter{InputBit::Button2, Key::Enter, {}, 13};
const KeyStroke kSpace{InputBit::Button1, Key::Space, {}, ' '};
const KeyStroke kLeft{InputBit::Left, Key::Left, {}, 0};
KeyStroke letter(char ch) { return KeyStroke{std::nullopt, Key::Letter, {}, ch}; }
// A pad's control as the backend reports it: the key it plays as.
KeyStroke padButton(int button) { return keyStrokeOf(*padKeyForButton(button)); }

// A main window over a data folder, driven with 50 ms frames.
class Walk {
public:
    explicit Walk(const test::TestDataFolder& folder) : form_(window, sound) {
        ok = form_.formCreate(folder.dir());
        form_.surfaceInitialize();
    }

    std::optional<ScreenId> screen() { return form_.game().state.shell.screen; }
    const GameState& state() { return form_.game().state; }

    void frame() {
        for (const InputEvent& e : pending_.events) EXPECT_NE(e.kind, InputEvent::Kind::PointerMove);
        form_.runFrame(pending_, 50);
        pending_.clear();
    }
    void frames(int count) {
        for (int n = 0; n < count; ++n) frame();
    }
    void down(const KeyStroke& k) {
        if (k.bit) pending_.bitDown(*k.bit);
        pending_.keyDown(k.key, k.mods);
        if (k.typed) pending_.typed(k.typed);
    }
    void up(const KeyStroke& k) {
        if (k.bit) pending_.bitUp(*k.bit);
        pending_.keyUp(k.key, {});
    }
    // Pressed in one frame, let go in the next.
    void press(const KeyStroke& k) {
        down(k);
        frame();
        up(k);
        frame();
    }
    // Held until the screen has moved on to `target` (at most 20 s), then let go.
    bool holdUntil(const KeyStroke& k, ScreenId target) {
        down(k);
        for (int n = 0; n < 400 && screen() != target; ++n) frame();
        up(k);
        frame();
        return screen() == target;
    }

    test::RecordingWindow window;
    test::RecordingSound sound;
    bool ok = false;

private:
    MainForm form_;
    FrameInput pending_;
};

TEST(KeysOnlyWalk, FromTheSplashANewPlayerTypesANameChoosesEddieWithTheKeysAndPlaysTheFirstLevel) {
    test::TestDataFolder folder;
    Walk walk(folder);
    ASSERT_TRUE(walk.ok);
    ASSERT_TRUE(walk.holdUntil(kEnter, ScreenId::TitleMenu)) << "the splash";
    ASSERT_TRUE(walk.holdUntil(kEnter, ScreenId::MainMenu)) << "start game";
    walk.frames(8);  // the panels slide in
    walk.press(letter('a'));
    for (char ch : {'A', 'n', 'n'}) walk.press(letter(ch));
    walk.press(kEnter);
    ASSERT_EQ(walk.state().roster.rosterCount, 1);
    EXPECT_EQ(walk.state().roster.playerNames[1], "Ann");
    ASSERT_TRUE(walk.holdUntil(kEnter, ScreenId::CharSelect)) << "a first level starts with the choice of a character";
    walk.frames(8);  // the pictures slide in, the highlight on the player's character: Murphy
    EXPECT_EQ(walk.state().charSelect.charHighlight, 2);
    walk.press(kLeft);
    ASSERT_TRUE(walk.holdUntil(kSpace, ScreenId::Playing)) << "Eddie is chosen and the level starts";
    EXPECT_TRUE(walk.state().settings.isEddie);
    EXPECT_EQ(walk.state().roster.playerIsEddie[1], 1);
    EXPECT_TRUE(walk.state().world.levelInPlay);
    EXPECT_EQ(walk.state().levels.selectedLevel, 1);
}

TEST(KeysOnlyWalk, APadAloneLeadsFromTheSplashIntoALevelAndGivesItUp) {
    test::TestDataFolder folder;
    Roster roster;
    roster.rosterCount = 1;
    roster.playerNames[1] = "Ann";
    roster.playerIsEddie[1] = 1;
    folder.write("playersnames.grf", formatRoster(roster));
    Walk walk(folder);
    ASSERT_TRUE(walk.ok);
    ASSERT_TRUE(walk.holdUntil(padButton(pad::South), ScreenId::TitleMenu)) << "the splash";
    walk.frames(16);  // the title flies in and its options slide up
    walk.press(padButton(pad::DpadDown));
    walk.press(padButton(pad::DpadUp));
    ASSERT_TRUE(walk.holdUntil(padButton(pad::South), ScreenId::MainMenu)) << "start game";
    walk.frames(8);
    ASSERT_TRUE(walk.holdUntil(padButton(pad::Start), ScreenId::CharSelect));
    walk.frames(8);
    walk.press(padButton(pad::DpadRight));
    ASSERT_TRUE(walk.holdUntil(padButton(pad::South), ScreenId::Playing)) << "Murphy is chosen";
    EXPECT_FALSE(walk.state().settings.isEddie);
    ASSERT_TRUE(walk.holdUntil(padButton(pad::East), ScreenId::Outcome)) << "the east button is Esc";
    EXPECT_EQ(walk.state().world.levelOutcome, LevelOutcome::Aborted);
}

}  // namespace
}  // namespace qm
