// The editor's main window logic without widgets: keys, focus caption, start-up, and the canvas with its level, palette and pointer.
#include "editor/main/editor_form.h"

#include <gtest/gtest.h>

#include <functional>

#include "editor/main/level_canvas.h"
#include "tests/editor/editor_fixture.h"

namespace qm {
namespace {

using Calls = std::vector<std::string>;
using test::Editor;

const std::string kTitle = "Quillmoor levels editor version 1.1";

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
    e.newFile();
    e.form->timerDeactivate();
    e.form->timerActivate();
    e.form->timerDeactivate();
    EXPECT_EQ(e.services.calls, (Calls{"caption:" + kTitle + " [Pause]", "caption:" + kTitle,
                                       "caption:" + kTitle + " [Pause]"}));
    EXPECT_TRUE(e.form->timerEnabled());
}

TEST(EditorForm, StartsWithTheTimerStoppedAndABlackCanvas) {
    test::RecordingServices services;
    EditorForm form(services);
    std::string error;
    ASSERT_TRUE(form.formCreate(test::binFolder(), error)) << error;
    EXPECT_EQ(services.calls, (Calls{"timer:off"}));
    EXPECT_FALSE(form.timerEnabled());
    EXPECT_FALSE(form.state().fileOpen);
    EXPECT_NE(form.state().interface.find("fondp"), nullptr);
    form.timerTick(16);
    const Surface& s = form.surface();
    ASSERT_EQ(s.width(), 784);
    ASSERT_EQ(s.height(), 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 784; ++x) ASSERT_EQ(s.pixel(x, y), 0u) << x << "," << y;
}

TEST(EditorForm, StartUpWithoutItsInterfacePicturesFailsNamingTheFile) {
    test::RecordingServices services;
    EditorForm form(services);
    test::ScratchFolder empty;
    std::string error;
    EXPECT_FALSE(form.formCreate(empty.file(""), error));
    EXPECT_NE(error.find("editor.dxg"), std::string::npos) << error;
}

// Solid pictures whose colour tells them apart.
PictureItem solid(int w, int h, Color color, int skipWidth = 0, const std::string& name = "") {
    PictureItem item;
    item.name = name;
    item.width = item.patternWidth = w;
    item.height = item.patternHeight = h;
    item.skipWidth = skipWidth;
    item.pixels.assign(std::size_t(w) * std::size_t(h), 0xFF000000u | color);
    return item;
}

constexpr Color kBackdrop = 0x203040, kPanel = 0x404040;
constexpr Color kFrame = 0xF0F0F0, kUp = 0xF00001, kDown = 0xF00002, kLeft = 0xF00003, kArrow = 0xF00004;

// Tile k is a 40 x 40 square of colour 0x0100 * k + 1, except the backdrop.
Color tileColor(int code) { return Color(0x100 * code + 1); }

PictureList tileSet() {
    PictureList list;
    list.items.push_back(solid(784, 480, kBackdrop));
    for (int code = 1; code < 82; ++code) list.items.push_back(solid(40, 40, tileColor(code)));
    list.items[4] = solid(40, 40, tileColor(4), 40);  // drawn one cell to the left
    list.items[2] = solid(80, 40, tileColor(2));      // two cells wide
    return list;
}

PictureList interfacePictures() {
    PictureList list;
    list.items = {solid(144, 480, kPanel, 0, "fondp"), solid(3, 3, kFrame, 0, "mousex"),
                  solid(3, 3, kUp, 0, "mouseup"),       solid(3, 3, kDown, 0, "mousedown"),
                  solid(3, 3, kLeft, 0, "mouseleft"),   solid(3, 3, kArrow, 0, "mouse")};
    return list;
}

TEST(LevelCanvas, DrawsTheLevelInTwoPassesAgainstTheBottomOfTheView) {
    // 16 columns and 10 rows: the view scrolls to -80, so row r lies at y 40 r + 40.
    EditorLevel level;
    level.makeNew();
    level.width = 16;
    level.height = 10;
    for (int r = 1; r <= 100; ++r)
        for (int c = 1; c <= 100; ++c) level.cell(r, c) = {1, 0, kLayerNormal, 0};
    level.cell(1, 2) = {3, 0, kLayerOnTop, 0};      // on top ...
    level.cell(1, 3) = {4, 0, kLayerNormal, 0};     // ... of cell (1, 3), drawn over it later in the row
    level.cell(10, 16) = {2, 0, kLayerNormal, 0};   // would reach into the palette panel
    level.cell(5, 5) = {99, 0, kLayerNormal, 0};    // no picture in this tile set
    level.cell(11, 1) = {3, 0, kLayerOnTop, 0};     // beyond the height: not drawn
    LevelCanvasState state;
    state.pointerInside = true;
    state.mouseX = 300;
    state.mouseY = 200;
    Surface s(784, 480);
    levelCanvasFrame(state, s, level, tileSet(), interfacePictures(), 40);
    EXPECT_EQ(state.scrollX, 0.0);
    EXPECT_EQ(state.scrollY, -80.0);
    EXPECT_EQ(s.pixel(10, 79), kBackdrop) << "above the level the backdrop shows";
    EXPECT_EQ(s.pixel(10, 80), tileColor(1));
    EXPECT_EQ(s.pixel(60, 100), tileColor(3)) << "the top layer is drawn after every other cell";
    EXPECT_EQ(s.pixel(100, 100), kBackdrop) << "cell (1, 3)'s picture is drawn one cell to its left";
    EXPECT_EQ(s.pixel(170, 250), kBackdrop) << "a code without a picture draws nothing";
    EXPECT_EQ(s.pixel(639, 479), tileColor(2)) << "the last row ends at the bottom of the view";
    EXPECT_EQ(s.pixel(641, 479), kPanel) << "the level stays inside its view";
}

TEST(LevelCanvas, PaletteShowsEightRowsOfThreeFromTheScrolledRow) {
    EditorLevel level;
    level.makeNew();
    LevelCanvasState state;
    state.pointerInside = true;
    state.mouseX = 300;
    state.mouseY = 200;
    Surface s(784, 480);
    levelCanvasFrame(state, s, level, tileSet(), interfacePictures(), 1);
    EXPECT_EQ(s.pixel(641, 97), tileColor(12));
    EXPECT_EQ(s.pixel(682, 97), tileColor(13));
    EXPECT_EQ(s.pixel(681, 97), kPanel) << "a 1-pixel gap";
    EXPECT_EQ(s.pixel(762, 423), tileColor(35));
    EXPECT_EQ(s.pixel(700, 424), kPanel);
    state.paletteScroll = 12;
    levelCanvasFrame(state, s, level, tileSet(), interfacePictures(), 1);
    EXPECT_EQ(s.pixel(641, 97), tileColor(48));
    EXPECT_EQ(s.pixel(762, 423), tileColor(71));
}

TEST(LevelCanvas, PointerPictureAndEdgeScrolling) {
    struct Case {
        int mouseX, mouseY;
        int pictureX, pictureY;
        Color picture;
        double scrollX, scrollY;  // after one frame of 40 ms from (100, 100)
    };
    const Case cases[] = {
        {300, 200, 300, 200, tileColor(17), 100, 100},  // the selected tile under the frame
        {300, 470, 273, 470, kDown, 100, 120},
        {300, 5, 300, 5, kUp, 100, 80},
        {5, 5, 5, 5, kLeft, 80, 80},                    // a corner: both scroll, the left pointer wins
        {770, 470, 770, 470, kArrow, 120, 120},         // right edge: the palette pointer
        {700, 200, 700, 200, kArrow, 100, 100},
    };
    for (const Case& c : cases) {
        EditorLevel level;
        level.makeNew();
        LevelCanvasState state;
        state.scrollX = state.scrollY = 100;
        state.paletteRow = 1;  // code 3 + 2 + 12
        state.paletteCol = 2;
        state.pointerInside = true;
        state.mouseX = c.mouseX;
        state.mouseY = c.mouseY;
        Surface s(784, 480);
        levelCanvasFrame(state, s, level, tileSet(), interfacePictures(), 40);
        EXPECT_EQ(state.scrollX, c.scrollX) << c.mouseX << "," << c.mouseY;
        EXPECT_EQ(state.scrollY, c.scrollY) << c.mouseX << "," << c.mouseY;
        const Color expected = c.picture == tileColor(17) ? kFrame : c.picture;
        EXPECT_EQ(s.pixel(c.pictureX, c.pictureY), expected) << c.mouseX << "," << c.mouseY;
        if (c.picture == tileColor(17)) {
            EXPECT_EQ(s.pixel(c.pictureX + 20, c.pictureY + 20), tileColor(17)) << "the preview of the chosen tile";
        }
    }
    // At x 640 away from the edges no pointer picture is drawn.
    EditorLevel level;
    level.makeNew();
    LevelCanvasState state;
    state.pointerInside = true;
    state.mouseX = 640;
    state.mouseY = 200;
    Surface s(784, 480);
    levelCanvasFrame(state, s, level, tileSet(), interfacePictures(), 40);
    EXPECT_EQ(s.pixel(640, 200), kPanel);
    EXPECT_EQ(s.pixel(639, 200), tileColor(16));
}

TEST(LevelCanvas, ScrollsOnlyWhileThePointerIsOverTheCanvas) {
    // The view starts scrolled to (100, 100) over a 40 x 40 level; each tick is 40 ms, 20 pixels.
    Editor e;
    e.newFile();
    EditorState& s = e.state();
    s.canvas.scrollX = s.canvas.scrollY = 100;
    const Surface& canvas = e.form->surface();

    e.form->mouseMove(300, 5);  // in the top band
    e.form->timerTick(40);
    EXPECT_EQ(s.canvas.scrollY, 80.0);
    const Color upPointer = canvas.pixel(310, 25);  // inside the shaft of the "mouseup" arrow

    // On its way to the menu bar the pointer leaves the canvas from that band: nothing scrolls and
    // the pointer picture goes.
    e.form->mouseLeave();
    for (int i = 0; i < 3; ++i) e.form->timerTick(40);
    EXPECT_EQ(s.canvas.scrollY, 80.0);
    EXPECT_NE(canvas.pixel(310, 25), upPointer);

    // A drag that goes past the edges keeps sending moves from outside the canvas: no scrolling.
    for (auto [x, y] : {std::pair{300, -4}, {-1, 200}, {784, 200}, {300, 480}}) {
        e.form->mouseMove(x, y);
        e.form->timerTick(40);
        EXPECT_EQ(s.canvas.scrollX, 100.0) << x << "," << y;
        EXPECT_EQ(s.canvas.scrollY, 80.0) << x << "," << y;
    }

    // Back in the bottom-right band: it scrolls again.
    e.form->mouseMove(770, 470);
    e.form->timerTick(40);
    EXPECT_EQ(s.canvas.scrollX, 120.0);
    EXPECT_EQ(s.canvas.scrollY, 100.0);
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

// The canvas is drawn when its picture would change, and only then: an idle editor draws nothing.
TEST(LevelCanvas, DrawsAFrameOnlyWhenSomethingOnItChanged) {
    test::Editor e;
    e.newFile();
    e.form->mouseMove(300, 200);
    EXPECT_TRUE(e.form->timerTick(16)) << "the first frame";
    EXPECT_FALSE(e.form->timerTick(16)) << "nothing changed";
    EXPECT_FALSE(e.form->timerTick(16));

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"the pointer moved", [&] { e.form->mouseMove(301, 200); }},
        {"a cell was erased", [&] { e.state().store.level(1).cell(3, 3).tile = 15; }},
        {"the grid lines were shown", [&] { e.form->setGridLines(true); }},
        {"another palette tile was picked", [&] { e.form->mouseDown(MouseButton::Left, 700, 150); }},
        {"the pointer left", [&] { e.form->mouseLeave(); }},
    };
    for (const Change& change : changes) {
        change.make();
        EXPECT_TRUE(e.form->timerTick(16)) << change.what;
        EXPECT_FALSE(e.form->timerTick(16)) << change.what << ", then nothing";
    }

    // At an edge the view scrolls frame after frame, until it reaches the level's end.
    e.form->mouseMove(300, 475);
    int frames = 0;
    while (e.form->timerTick(40) && frames < 1000) ++frames;
    EXPECT_EQ(e.state().canvas.scrollY, 40 * 40 - 480.0);
    EXPECT_EQ(frames, (40 * 40 - 480) / 20) << "20 pixels a frame";
}

}  // namespace
}  // namespace qm
