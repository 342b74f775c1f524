// Text through FreeType: glyphs land inside their cell, widths add up, bad fonts are refused.
#include "platform/font_engine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qm {
namespace {

struct Ink {
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1, count = 0;
};

Ink inkOf(const Surface& s, Color background) {
    Ink ink;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.pixel(x, y) != background) {
                ink.minX = std::min(ink.minX, x);
                ink.maxX = std::max(ink.maxX, x);
                ink.minY = std::min(ink.minY, y);
                ink.maxY = std::max(ink.maxY, y);
                ++ink.count;
            }
    return ink;
}

class FontEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(fonts.load(QM_TEST_FONT, error)) << error;
    }
    FontEngine fonts;
};

TEST_F(FontEngineTest, GlyphLandsInsideItsCell) {
    // 12 points at 96 DPI is 16 pixels: the cell of "H" starts at y and is about 19 pixels high.
    Surface s(100, 60);
    s.setFontEngine(&fonts);
    s.textOut(20, 10, "H", {"Arial", 12}, rgb(255, 255, 255));
    const Ink ink = inkOf(s, 0);
    ASSERT_GT(ink.count, 20);
    EXPECT_GE(ink.minX, 20);
    EXPECT_LE(ink.maxX, 20 + s.textWidth("H", {"Arial", 12}));
    EXPECT_GE(ink.minY, 10);
    EXPECT_LE(ink.minY, 14);        // a capital's top lies a little below the cell top
    EXPECT_LE(ink.maxY, 10 + 16);   // and its foot on the baseline, inside the cell
    // The stems are fully covered and take the colour exactly; anti-aliased edges are blends.
    bool exact = false, partial = false;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x) {
            const Color c = s.pixel(x, y);
            exact |= c == rgb(255, 255, 255);
            partial |= c != 0 && c != rgb(255, 255, 255);
        }
    EXPECT_TRUE(exact);
    EXPECT_TRUE(partial);
}

TEST_F(FontEngineTest, WidthsGrowWithTextAndSize) {
    const FontSpec f{"Arial", 10};
    EXPECT_EQ(fonts.textWidth("", f), 0);
    const int one = fonts.textWidth("W", f);
    EXPECT_GT(one, 0);
    EXPECT_EQ(fonts.textWidth("WW", f), 2 * one);
    EXPECT_GT(fonts.textWidth("Quillmoor", f), fonts.textWidth("Quill", f));
    EXPECT_GT(fonts.textWidth("Quillmoor", {"Arial", 20}), fonts.textWidth("Quillmoor", f));
    // Every face name stands for the one loaded face.
    EXPECT_EQ(fonts.textWidth("Quillmoor", {"Times New Roman", 10}), fonts.textWidth("Quillmoor", f));
    // Latin-1 bytes are characters of their own, not parts of UTF-8 sequences.
    EXPECT_GT(fonts.textWidth("\xE9", f), 0);
    EXPECT_EQ(fonts.textWidth("a", {"Arial", 0}), 0);
}

TEST_F(FontEngineTest, TextIsClippedAtTheSurfaceEdges) {
    Surface s(30, 10);
    s.setFontEngine(&fonts);
    const std::string longText(500, 'M');
    s.textOut(-15, -8, longText, {"Arial", 24}, rgb(200, 0, 0));
    s.textOut(25, 5, longText, {"Arial", 24}, rgb(200, 0, 0));
    EXPECT_GT(inkOf(s, 0).count, 0);
}

TEST_F(FontEngineTest, TextStaysInsideTheClipRectangle) {
    // The same text drawn whole and through a clip band: inside the band the pixels agree, outside
    // it nothing is drawn.
    Surface whole(120, 40), clipped(120, 40);
    whole.setFontEngine(&fonts);
    clipped.setFontEngine(&fonts);
    clipped.setClip({30, 12, 40, 10});
    whole.textOut(5, 2, "MMMMMMMM", {"Arial", 24}, rgb(255, 255, 255));
    clipped.textOut(5, 2, "MMMMMMMM", {"Arial", 24}, rgb(255, 255, 255));
    int inkInside = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 120; ++x) {
            const bool inside = x >= 30 && x < 70 && y >= 12 && y < 22;
            ASSERT_EQ(clipped.pixel(x, y), inside ? whole.pixel(x, y) : 0u) << x << "," << y;
            inkInside += inside && whole.pixel(x, y) != 0;
        }
    EXPECT_GT(inkInside, 50) << "the band must cross the text for the test to mean anything";
}

TEST(FontEngine, WithoutAFontNothingIsDrawn) {
    FontEngine fonts;
    EXPECT_FALSE(fonts.loaded());
    std::string error;
    EXPECT_FALSE(fonts.load("/nonexistent/font.ttf", error));
    EXPECT_NE(error.find("/nonexistent/font.ttf"), std::string::npos);
    Surface s(20, 20);
    s.textOut(0, 0, "abc", {}, rgb(255, 255, 255));
    EXPECT_EQ(s.textWidth("abc", {}), 0);
    s.setFontEngine(&fonts);
    s.textOut(0, 0, "abc", {}, rgb(255, 255, 255));
    EXPECT_EQ(inkOf(s, 0).count, 0);
}

TEST(FontEngine, AFifoOrAFolderInPlaceOfTheFontIsRefusedAtOnce) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("qm_font_" + std::to_string(::getpid()));
    fs::create_directories(dir / "folder.ttf");
    const fs::path fifo = dir / "fifo.ttf";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    struct Case {
        fs::path path;
        const char* why;
    };
    for (const Case& c : {Case{fifo, "not a regular file"}, Case{dir / "folder.ttf", "is a folder"}}) {
        FontEngine fonts;
        std::string error;
        auto loading = std::async(std::launch::async, [&] { return fonts.load(c.path.string(), error); });
        if (loading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            // Waiting for a writer: give it one that closes at once, so that the test can end.
            const int writer = ::open(c.path.c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) ::close(writer);
            loading.wait();
            ADD_FAILURE() << c.path << ": the load waited on the file";
            continue;
        }
        EXPECT_FALSE(loading.get()) << c.path;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
        EXPECT_FALSE(fonts.loaded());
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace qm
