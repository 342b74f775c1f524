// A game with every menu picture (each a block of its own colour), named levels and ready sounds, run frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game.h"
#include "game/shell/frame_driver.h"
#include "game/shell/state_machine.h"
#include "tests/game/doubles.h"

namespace qm::test {

// A picture `name` of w x h pixels in the opaque colour `rgb24` (0xRRGGBB).
struct FixturePicture {
    const char* name;
    int w, h;
    std::uint32_t rgb24;
};

// Menu pictures with sizes near the real ones, so the screens' pictures can be told apart by colour.
inline const std::vector<FixturePicture> kMenuPictures = {
    {"background", 640, 480, 0x101010}, {"vantrel", 640, 480, 0x208020}, {"informatii", 640, 480, 0x303030},
    {"m2", 300, 40, 0x400001},          {"sm", 300, 40, 0x400002},      {"bomba", 100, 100, 0x400003},
    {"sg", 200, 30, 0xA00001},          {"in", 200, 30, 0xA00002},      {"cr", 200, 30, 0xA00003},
    {"exit", 200, 30, 0xA00004},        {"mouse", 4, 4, 0xFFFFFE},      {"eyn", 271, 200, 0x200001},
    {"add", 56, 20, 0x200002},          {"adda", 56, 20, 0x200003},     {"butoane", 26, 80, 0x200004},
    {"butoane1", 26, 80, 0x200005},     {"butoane2", 26, 80, 0x200006}, {"cal", 300, 150, 0x200007},
    {"ex", 48, 18, 0x200008},           {"ex1", 48, 18, 0x200009},      {"ex2", 48, 18, 0x20000A},
    {"back", 61, 28, 0x20000B},         {"backs", 61, 28, 0x20000C},    {"ok", 71, 28, 0x20000D},
    {"oks", 71, 28, 0x20000E},          {"cursor", 2, 16, 0x20000F},    {"ballmeniu", 92, 95, 0x300001},
    {"qomeniu", 140, 95, 0x300002},     {"selectyourcharacter", 400, 40, 0x300003},
    {"updown", 77, 57, 0x500001},       {"credits", 390, 1680, 0x500002},
    {"c", 20, 20, 0x600001},            {"c1", 20, 20, 0x600002},       {"c2", 20, 20, 0x600003},
    {"c3", 20, 20, 0x600004},           {"c4", 20, 20, 0x600005},       {"c5", 20, 20, 0x600006},
    {"c6", 20, 20, 0x600007},           {"p1", 10, 10, 0x700001},       {"p2", 10, 10, 0x700002},
    {"p3", 10, 10, 0x700003},           {"p4", 10, 10, 0x700004},       {"p5", 10, 10, 0x700005},
    {"p6", 10, 10, 0x700006},           {"p7", 10, 10, 0x700007},
};

// "informatii2" is a frame: opaque except for the window x 240..639, y 40..439 that the credits show through.
inline PictureItem creditsFrame() {
    PictureItem p = makePicture("informatii2", 640, 480, 0xFF500003);
    p.transparent = true;
    for (int y = 40; y < 440; ++y)
        for (int x = 240; x < 640; ++x) p.pixels[std::size_t(y) * 640 + std::size_t(x)] = 0;
    return p;
}

inline std::uint32_t colourOf(const char* name) {
    for (const FixturePicture& p : kMenuPictures)
        if (std::string(p.name) == name) return p.rgb24;
    return 0xDEAD;  // never drawn
}

// A game on screen `screen` with a levels file of `levelCount` levels named "Level 1", ...
class ScreenRun {
public:
    explicit ScreenRun(ScreenId screen, int levelCount = 5) {
        for (const FixturePicture& p : kMenuPictures)
            g.services.meniulist.items.push_back(makePicture(p.name, p.w, p.h, 0xFF000000u | p.rgb24));
        g.services.meniulist.items.push_back(creditsFrame());
        g.services.perslist.items = {makePicture("terminat", 640, 480, 0xFF800001),
                                     makePicture("termina", 390, 100, 0xFF800002)};
        for (int k = 1; k <= levelCount; ++k) g.state.levels.levelNames.push_back("Level " + std::to_string(k));
        readySounds(t, {"aparemesaj", "vantrel", "click", "ok"});
        frontEndReset(g);
        switchState(g, screen);
    }

    // One frame with the input gathered in next(), then `lag` ms.
    void frame(int lag = 10) {
        runFrame(g, pending_, lag);
        pending_.clear();
    }
    void frames(int count, int lag = 10) {
        for (int i = 0; i < count; ++i) frame(lag);
    }
    FrameInput& next() { return pending_; }

    // A click (button down and up) at (x, y) in the next frame.
    void click(int x, int y) {
        pending_.pointerMove(x, y);
        pending_.pointerDown(x, y);
        pending_.pointerUp(x, y);
    }
    void key(Key k) {
        pending_.keyDown(k, {});
        pending_.keyUp(k, {});
    }
    // A control bound to an input bit (a key or a joystick button) pressed and let go in the next frame.
    void tap(InputBit bit) {
        pending_.bitDown(bit);
        pending_.bitUp(bit);
    }
    // A bound key as the keyboard sends it: its bit and its key event.
    void boundKey(Key k, InputBit bit) {
        pending_.bitDown(bit);
        pending_.keyDown(k, {});
        pending_.bitUp(bit);
        pending_.keyUp(k, {});
    }
    // Types the text one character per frame, as a person types.
    void type(const std::string& text) {
        for (char ch : text) {
            pending_.typed(ch);
            frame();
        }
    }

    std::optional<ScreenId> screen() const { return g.state.shell.screen; }
    // The numbers of the messages on screen, oldest first.
    std::vector<int> messages() const {
        std::vector<int> numbers;
        for (int i = 0; i < g.state.messages.queueLength; ++i) numbers.push_back(g.state.messages.msgQueue[i].number);
        return numbers;
    }
    // The sounds played since the last call, "aparemesaj" left out.
    std::vector<std::string> sounds() {
        std::vector<std::string> played;
        for (const std::string& call : t.sound.calls)
            if (call != "play:aparemesaj") played.push_back(call);
        t.sound.calls.clear();
        return played;
    }
    std::uint32_t pixel(int x, int y) const { return g.services.surface.pixel(x, y); }

    TestGame t;
    Game& g = t.game;

private:
    FrameInput pending_;
};

}  // namespace qm::test
