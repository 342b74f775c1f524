// The editor's main window logic without widgets: keys, focus caption, start-up and the level view on its canvas.
#include "editor/main/editor_form.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/editor/recording_services.h"

namespace qm {
namespace {

using Calls = std::vector<std::string>;

const std::string kTitle = "Quillmoor levels editor version 1.1";

struct Editor {
    test::RecordingServices services;
    std::unique_ptr<EditorForm> form = std::make_unique<EditorForm>(services);

    Editor() {
        form->formCreate("/opt/quillmoor");
        services.calls.clear();
    }
};

TEST(EditorForm, EscClosesAltEnterIsRefusedOtherKeysDoNothing) {
    Modifiers alt;
    alt.alt = true;
    Modifiers ctrl;
    ctrl.ctrl = true;
    struct Case {
        Key key;
        Modifiers mods;
        Calls calls;
    };
    const Case cases[] = {
        {Key::Escape, {}, {"close"}},
        {Key::Escape, alt, {"close"}},
        {Key::Enter, alt, {"message:information:Quillmoor Editor cannot run in full screen mode.:ok"}},
        {Key::Enter, {}, {}},
        {Key::Enter, ctrl, {}},
        {Key::Letter, alt, {}},
        {Key::F1, {}, {}},
    };
    for (const Case& c : cases) {
        Editor e;
        e.form->keyDown(c.key, c.mods);
        EXPECT_EQ(e.services.calls, c.calls) << int(c.key);
    }
}

TEST(EditorForm, LosingFocusShowsPauseInTheCaptionAndTheTimerKeepsRunning) {
    Editor e;
    e.form->timerDeactivate();
    e.form->timerActivate();
    e.form->timerDeactivate();
    EXPECT_EQ(e.services.calls, (Calls{"caption:" + kTitle + " [Pause]", "caption:" + kTitle,
                                       "caption:" + kTitle + " [Pause]"}));
}

TEST(EditorForm, StartsWithTheTimerStoppedAndABlackCanvasUntilALevelIsOpen) {
    test::RecordingServices services;
    EditorForm form(services);
    form.formCreate("/opt/quillmoor");
    EXPECT_EQ(form.programFolder(), "/opt/quillmoor/");
    EXPECT_EQ(services.calls, (Calls{"timer:off"}));
    EXPECT_FALSE(form.timerEnabled());
    EXPECT_FALSE(form.fileOpen());
    form.timerTick(16);
    const Surface& s = form.surface();
    ASSERT_EQ(s.width(), 784);
    ASSERT_EQ(s.height(), 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 784; ++x) ASSERT_EQ(s.pixel(x, y), 0u) << x << "," << y;
}

// A tile set of solid pictures: 0 the backdrop, 1 a cell, 2 a picture two cells wide, 3 another
// cell, 4 a cell whose picture is drawn one cell to the left (skip width 40).
constexpr Color kBackdrop = 0x203040, kCell = 0x0000C0, kWide = 0x00C000, kTop = 0xC00000, kShifted = 0xC0C000;

PictureItem solid(int w, int h, Color color, int skipWidth = 0) {
    PictureItem item;
    item.width = item.patternWidth = w;
    item.height = item.patternHeight = h;
    item.skipWidth = skipWidth;
    item.pixels.assign(std::size_t(w) * std::size_t(h), 0xFF000000u | color);
    return item;
}

PictureList tileSet() {
    PictureList list;
    list.items = {solid(784, 480, kBackdrop), solid(40, 40, kCell), solid(80, 40, kWide), solid(40, 40, kTop),
                  solid(40, 40, kShifted, 40)};
    return list;
}

TEST(EditorForm, OpenLevelDrawsItThroughTheLevelViewAgainstTheBottomOfTheView) {
    Editor e;
    // 16 columns and 10 rows: the view scrolls to -80, so row r lies at y 40 r + 40.
    LevelRecord level;
    level.width = 16;
    level.height = 10;
    level.cells.assign(160, LevelCell{1, 0, kLayerNormal, 0});
    level.cellAt(0, 1) = {3, 0, kLayerOnTop, 0};     // cell (1, 2): on top ...
    level.cellAt(0, 2) = {4, 0, kLayerNormal, 0};    // ... of cell (1, 3), drawn over it later in the row
    level.cellAt(9, 15) = {2, 0, kLayerNormal, 0};   // cell (10, 16): would reach into the palette panel
    level.cellAt(4, 4) = {99, 0, kLayerNormal, 0};   // cell (5, 5): no picture in this tile set
    e.form->openLevel(level, tileSet());
    EXPECT_EQ(e.services.calls, (Calls{"timer:on"}));
    EXPECT_TRUE(e.form->fileOpen());

    e.form->timerTick(40);
    EXPECT_EQ(e.form->levelCanvas().scrollX, 0.0);
    EXPECT_EQ(e.form->levelCanvas().scrollY, -80.0);
    const Surface& s = e.form->surface();
    EXPECT_EQ(s.pixel(10, 79), kBackdrop) << "above the level the backdrop shows";
    EXPECT_EQ(s.pixel(10, 80), kCell);
    EXPECT_EQ(s.pixel(60, 100), kTop) << "the top layer is drawn after every other cell";
    EXPECT_EQ(s.pixel(100, 100), kBackdrop) << "cell (1, 3)'s picture is drawn one cell to its left";
    EXPECT_EQ(s.pixel(170, 250), kBackdrop) << "a code without a picture draws nothing";
    EXPECT_EQ(s.pixel(639, 479), kWide) << "the last row ends at the bottom of the view";
    EXPECT_EQ(s.pixel(640, 479), 0u) << "nothing is drawn beyond the level view";
    EXPECT_EQ(s.pixel(783, 0), 0u);
}

}  // namespace
}  // namespace qm
