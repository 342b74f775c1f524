// Input scripts: hand-written lines become the frames' input; recordings come back exactly as written.
#include "game/shell/input_script.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// Wraps an exact event list in a FrameInput so that parsed runs can be compared with ==.
FrameInput events(std::initializer_list<InputEvent> list) {
    FrameInput input;
    input.events = list;
    return input;
}

using K = InputEvent::Kind;

TEST(InputScript, PlainLinesHoldKeysUntilALineWithoutThemAndPressOneShotsInTheirFirstFrame) {
    InputScript script;
    std::string error;
    // The comment line and the blank line are skipped, and the \r before \n is accepted; the runs
    // give 3 + 2 + 1 = 6 frames.
    ASSERT_TRUE(parseInputScript("# a comment\n3 16 R\n\n2 20 RSE\r\n1 16 P\n", script, error)) << error;
    ASSERT_EQ(script.runs.size(), 3u);
    EXPECT_EQ(script.frameCount(), 6);
    EXPECT_EQ(script.runs[0].count, 3);
    EXPECT_EQ(script.runs[0].lag, 16);
    // A held letter puts both the input bit and the key down.
    EXPECT_EQ(script.runs[0].input, events({{.kind = K::BitDown, .bit = InputBit::Right},
                                            {.kind = K::KeyDown, .key = Key::Right}}));
    // Right stays held: only Space comes down, then Esc is tapped.
    EXPECT_EQ(script.runs[1].input, events({{.kind = K::BitDown, .bit = InputBit::Button1},
                                            {.kind = K::KeyDown, .key = Key::Space},
                                            {.kind = K::Char, .ch = ' '},
                                            {.kind = K::KeyDown, .key = Key::Escape},
                                            {.kind = K::Char, .ch = 27},
                                            {.kind = K::KeyUp, .key = Key::Escape}}));
    // Keys left out of a line are released before that line's one-shot letter is pressed and let
    // go within its first frame, typing 'p'.
    EXPECT_EQ(script.runs[2].input, events({{.kind = K::BitUp, .bit = InputBit::Right},
                                            {.kind = K::KeyUp, .key = Key::Right},
                                            {.kind = K::BitUp, .bit = InputBit::Button1},
                                            {.kind = K::KeyUp, .key = Key::Space},
                                            {.kind = K::KeyDown, .key = Key::Letter},
                                            {.kind = K::Char, .ch = 'p'},
                                            {.kind = K::KeyUp, .key = Key::Letter}}));
    // Without a seed line the parsed seed stays empty.
    EXPECT_FALSE(script.seed.has_value());
}

TEST(InputScript, ARecordingIsWrittenRunByRunAndReadBackAsItWas) {
    InputScript recorded;
    recorded.seed = 987654321;
    recorded.speed = 350;
    FrameInput first;
    first.bitDown(buttonBit(32));
    first.keyDown(Key::Enter, {.alt = true, .ctrl = true});
    first.typed('\xe9');
    first.pointerMove(-3, 479);
    first.pointerDown(10, 20);
    first.focus(false);
    FrameInput second;
    second.pointerUp(10, 20);
    second.keyUp(Key::F1, {.shift = true});
    second.focus(true);
    second.close();
    // Each frame with events starts a new run. An empty frame with the same lag lengthens the
    // previous run, so the first three frames become one run of 3 whose events fall in its first
    // frame. A new lag starts a new run.
    recorded.appendFrame(first, 16);
    recorded.appendFrame({}, 16);
    recorded.appendFrame({}, 16);
    recorded.appendFrame({}, 17);
    recorded.appendFrame(second, 17);
    // Seed and speed are written as comment lines, which the parser reads back; buttonBit(32) is
    // written b+35, the byte 0xe9 as t:e9, and the close event as x.
    const std::string text = formatInputScript(recorded);
    EXPECT_EQ(text,
              "# seed 987654321\n"
              "# speed 350\n"
              "3 16 = b+35 k+Enter+alt+ctrl t:e9 m:-3,479 p+10,20 f-\n"
              "1 17\n"
              "1 17 = p-10,20 k-F1+shift f+ x\n");
    InputScript read;
    std::string error;
    ASSERT_TRUE(parseInputScript(text, read, error)) << error;
    EXPECT_EQ(read.runs, recorded.runs);
    EXPECT_EQ(read.seed, recorded.seed);
    EXPECT_EQ(read.speed, recorded.speed);
}

TEST(InputScript, WhatTheScriptLeavesHeldAtItsEndIsLetGoOf) {
    struct Case {
        const char* text;
        FrameInput release;
    };
    const Case cases[] = {
        // Down and Space held by the last line; Ctrl let go by it.
        {"1 16 C\n9 16 DS\n", events({{.kind = K::KeyUp, .key = Key::Down},
                                       {.kind = K::KeyUp, .key = Key::Space},
                                       {.kind = K::BitUp, .bit = InputBit::Down},
                                       {.kind = K::BitUp, .bit = InputBit::Button1}})},
        {"1 16\n9 16 R\n4 16\n", events({})},
        // A recording: what went down and never came up, with the modifiers it went down with.
        {"1 16 = b+3 k+Right k+Enter+ctrl b+4\n2 16 = k-Right b-3\n",
         events({{.kind = K::KeyUp, .key = Key::Enter, .mods = {.ctrl = true}},
                 {.kind = K::BitUp, .bit = InputBit::Button1}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        InputScript script;
        std::string error;
        ASSERT_TRUE(parseInputScript(c.text, script, error)) << error;
        // The release list lists the key ups before the bit ups.
        EXPECT_EQ(script.letGoOfHeld(), c.release);
    }
}

TEST(InputScript, LinesThatAreNotUnderstoodAreRefusedWithTheirNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"1 16\nfive 16\n", "line 2: expected COUNT DT"},
        {"0 16\n", "line 1: the frame count"},
        {"5 0\n", "line 1: the frame time"},
        {"5 99999999\n", "line 1: the frame time"},
        {"5 16 Q\n", "line 1: unknown key 'Q'"},
        {"5 16 U D\n", "line 1: too many fields"},
        {"1 16 = b+36\n", "line 1: unknown event \"b+36\""},
        {"1 16 = k+Nope\n", "line 1: unknown event"},
        {"1 16 = k+Enter+meta\n", "line 1: unknown event"},
        {"1 16 = t:zz\n", "line 1: unknown event"},
        {"1 16 = m:1\n", "line 1: unknown event"},
        {"99999999 16\n99999999 16\n", "line 2: the script runs more than"},
    };
    for (const auto& [text, message] : cases) {
        InputScript script;
        script.seed = 5;
        std::string error;
        EXPECT_FALSE(parseInputScript(text, script, error)) << text;
        // rfind(message, 0) == 0 checks only that the error begins with the expected text and its
        // line number.
        EXPECT_EQ(error.rfind(message, 0), 0u) << text << " gave: " << error;
        // The seed set beforehand survives, so a failed parse does not partly overwrite the
        // script.
        EXPECT_EQ(script.seed, 5u) << "a refused script leaves the old one";
    }
}

}  // namespace
}  // namespace qm
