// Checks the built "meniu.dxg", "editor.dxg" and "sounds.dxg" against what the screens look up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/data_package.h"
#include "tests/data/built_packages.h"

namespace qm {
namespace {

using test::loadBuilt;

std::uint32_t alphaAt(const PictureItem& item, int x, int y) {
    if (!item.transparent) return 255;
    return item.pixels[std::size_t(y) * std::size_t(item.width) + std::size_t(x)] >> 24;
}

// Largest alpha inside a rectangle of the picture (clipped to it).
std::uint32_t maxAlpha(const PictureItem& item, int x0, int y0, int x1, int y1) {
    std::uint32_t most = 0;
    for (int y = std::max(0, y0); y < std::min(item.height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(item.width, x1); ++x) most = std::max(most, alphaAt(item, x, y));
    return most;
}

// Size rules: exact size when min == max, else a range (0 = no bound).
struct SizeRule {
    const char* name;
    int minW, maxW, minH, maxH;
    const char* why;
};

void checkSizes(const PictureList& list, const std::vector<SizeRule>& rules) {
    for (const SizeRule& r : rules) {
        SCOPED_TRACE(r.name);
        const PictureItem* item = list.find(r.name);
        ASSERT_NE(item, nullptr) << r.why;
        EXPECT_EQ(item->patternCount(), 1) << "drawn whole, pattern 0";
        if (r.minW) {
            EXPECT_GE(item->width, r.minW) << r.why;
        }
        if (r.maxW) {
            EXPECT_LE(item->width, r.maxW) << r.why;
        }
        if (r.minH) {
            EXPECT_GE(item->height, r.minH) << r.why;
        }
        if (r.maxH) {
            EXPECT_LE(item->height, r.maxH) << r.why;
        }
    }
}

TEST(MenuPackage, HoldsEveryPictureTheScreensDrawWithTheSizesTheyRelyOn) {
    DataPackage menu = loadBuilt("meniu.dxg");
    const char* names[] = {"background", "m2", "sm", "bomba", "eyn", "add", "adda", "butoane", "butoane1",
                           "butoane2", "cal", "ex", "ex1", "ex2", "back", "backs", "ok", "oks", "cursor", "mouse",
                           "vantrel", "ballmeniu", "qomeniu", "selectyourcharacter", "informatii", "informatii2",
                           "updown", "credits", "c", "c1", "c2", "c3", "c4", "c5", "c6", "p1", "p2", "p3", "p4",
                           "p5", "p6", "p7", "sg", "in", "cr", "exit"};
    for (const char* name : names) EXPECT_NE(menu.pictures.find(name), nullptr) << name;

    checkSizes(menu.pictures, {
        {"background", 640, 640, 480, 480, "full-screen backdrop"},
        {"vantrel", 640, 640, 480, 480, "full-screen splash"},
        {"informatii", 640, 640, 480, 480, "full-screen backdrop"},
        {"informatii2", 640, 640, 480, 480, "frame over the whole screen"},
        {"c", 640, 640, 480, 480, "full-screen page"},
        {"c6", 640, 640, 480, 480, "full-screen page"},
        // Drawn at x 250 and scrolled up to y -1200: its end must reach the bottom of the screen.
        {"credits", 0, 390, 1680, 0, "credits scroll"},
        // Slide in from x -400 (sm), -271 (roster panel) and -92 (Eddie): hidden at the start.
        {"sm", 0, 400, 0, 180, "title face"},
        {"eyn", 0, 271, 0, 215, "roster panel, above the bottom buttons at y 415"},
        {"ballmeniu", 0, 92, 90, 100, "Eddie's picture, click area 188..280"},
        {"qomeniu", 0, 140, 90, 100, "Murphy's picture, click area 340..480"},
        // The arrows cover their pointer areas: 26 x 80, split at 23 and 56.
        {"butoane", 26, 26, 80, 80, "list arrows"},
        {"butoane1", 26, 26, 80, 80, "list arrows, up pressed"},
        {"butoane2", 26, 26, 80, 80, "list arrows, down pressed"},
        {"add", 56, 56, 20, 20, "add button, area 206..262 x 240..260"},
        {"ex", 47, 48, 17, 18, "edit / delete, area 214..261 x 360..377"},
        {"updown", 77, 77, 57, 57, "page arrows, area 50..127 x 400..457"},
        {"sg", 200, 200, 40, 40, "title option, 40-pixel rows"},
        {"exit", 200, 200, 40, 40, "title option, 40-pixel rows"},
        {"selectyourcharacter", 0, 400, 0, 80, "title of the character choice"},
        {"p1", 0, 140, 0, 50, "page number at (500, 430)"},
    });
}

// Pixels left clear around the page arrows of the information pages.
constexpr int kArrowsMargin = 12;

TEST(MenuPackage, InformationPagesLeaveTheArrowsAndThePageNumberVisible) {
    DataPackage menu = loadBuilt("meniu.dxg");
    for (const char* name : {"c", "c1", "c2", "c3", "c4", "c5", "c6"}) {
        SCOPED_TRACE(name);
        const PictureItem* page = menu.pictures.find(name);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->transparent);
        EXPECT_EQ(maxAlpha(*page, 50, 400, 127, 457), 0u) << "covers the page arrows";
        // A clear margin around them, so that nothing drawn on the page (a button shown as an
        // example, say) seems to belong to them.
        EXPECT_EQ(maxAlpha(*page, 50 - kArrowsMargin, 400 - kArrowsMargin, 127 + kArrowsMargin, 457), 0u)
            << "touches the page arrows";
        EXPECT_EQ(maxAlpha(*page, 500, 430, 610, 460), 0u) << "covers the page number";
        EXPECT_GT(maxAlpha(*page, 0, 0, 640, 400), 200u) << "an empty page";
    }
}

TEST(MenuPackage, CreditsFrameHasAWindowOverTheScrollAndCoversTheRest) {
    DataPackage menu = loadBuilt("meniu.dxg");
    const PictureItem* frame = menu.pictures.find("informatii2");
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->transparent);
    EXPECT_EQ(alphaAt(*frame, 445, 240), 0u) << "the credits (from x 250) show through the middle";
    for (auto [x, y] : {std::pair{5, 5}, std::pair{100, 240}, std::pair{635, 475}})
        EXPECT_EQ(alphaAt(*frame, x, y), 255u) << x << "," << y;
}

TEST(EditorPackage, HoldsThePanelAndPointersWithTheirSizes) {
    DataPackage editor = loadBuilt("editor.dxg");
    checkSizes(editor.pictures, {
        {"fondp", 144, 144, 480, 480, "palette panel at x 640"},
        {"mousex", 40, 40, 40, 40, "frame of the 40 x 40 tile preview"},
        {"mouseup", 0, 0, 0, 0, "edge pointer"},
        {"mousedown", 54, 54, 0, 20, "drawn 27 to the left of the pointer, near the bottom edge"},
        {"mouseleft", 0, 0, 0, 0, "edge pointer"},
        {"mouse", 0, 0, 0, 0, "pointer over the palette"},
    });
    const PictureItem* frame = editor.pictures.find("mousex");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->transparent);
    EXPECT_EQ(maxAlpha(*frame, 6, 6, 34, 34), 0u) << "the tile preview must show through";
    EXPECT_FALSE(editor.pictures.find("fondp")->transparent);
}

TEST(EditorPackage, ThePalettePanelsFootHoldsNoText) {
    // Below the lower scroll strip (y 446 on) the panel is its dark background and faint specks:
    // no line of text there, such as a hint to press Esc, the key that ends the editor.
    DataPackage editor = loadBuilt("editor.dxg");
    const PictureItem* panel = editor.pictures.find("fondp");
    ASSERT_NE(panel, nullptr);
    std::uint32_t brightest = 0;
    for (int y = 446; y < panel->height; ++y)
        for (int x = 2; x < panel->width; ++x) {
            const std::uint32_t p = panel->pixels[std::size_t(y) * std::size_t(panel->width) + std::size_t(x)];
            brightest = std::max({brightest, (p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF});
        }
    EXPECT_LT(brightest, 0x60u);
}

// Samples of a 16-bit PCM WAV file (all channels interleaved).
std::vector<std::int16_t> samplesOf(const SoundItem& sound) {
    const std::vector<std::uint8_t>& w = sound.wav;
    std::size_t pos = 12;
    while (pos + 8 <= w.size()) {
        std::uint32_t size = std::uint32_t(w[pos + 4]) | std::uint32_t(w[pos + 5]) << 8 |
                             std::uint32_t(w[pos + 6]) << 16 | std::uint32_t(w[pos + 7]) << 24;
        if (std::memcmp(&w[pos], "data", 4) == 0) {
            std::vector<std::int16_t> out(std::min<std::size_t>(size, w.size() - pos - 8) / 2);
            std::memcpy(out.data(), &w[pos + 8], out.size() * 2);
            return out;
        }
        pos += 8 + size + (size & 1);
    }
    return {};
}

TEST(SoundsPackage, EverySoundIsPresentCleanAndShort) {
    DataPackage sounds = loadBuilt("sounds.dxg");
    struct Rule {
        const char* name;
        double maxSeconds;
    };
    const Rule rules[] = {{"aparemesaj", 1.0}, {"explozie", 1.6}, {"termina", 2.0}, {"infotron", 0.6},
                          {"manancacircuit", 0.12}, {"impinge", 0.4}, {"picabomba", 0.4}, {"click", 0.15},
                          {"ok", 0.8}, {"vantrel", 4.0}};
    for (const Rule& rule : rules) {
        SCOPED_TRACE(rule.name);
        int index = sounds.sounds.indexOf(rule.name);
        ASSERT_GE(index, 0);
        const SoundItem& s = sounds.sounds.items[std::size_t(index)];
        EXPECT_EQ(s.bitsPerSample, 16);
        EXPECT_TRUE(s.sampleRate == 22050 || s.sampleRate == 44100);
        EXPECT_GE(s.maxCopies, 1);
        EXPECT_LE(s.maxCopies, 32);
        double seconds = double(s.frameCount) / double(s.sampleRate);
        EXPECT_LE(seconds, rule.maxSeconds);
        std::vector<std::int16_t> pcm = samplesOf(s);
        ASSERT_FALSE(pcm.empty());
        // Starting and ending at silence means no click when a copy starts or is cut off at its end.
        EXPECT_LE(std::abs(pcm.front()), 64);
        EXPECT_LE(std::abs(pcm.back()), 64);
        int peak = 0;
        for (std::int16_t v : pcm) peak = std::max(peak, std::abs(int(v)));
        EXPECT_LT(peak, 32000) << "clipped";
        EXPECT_GT(peak, 3000) << "too quiet to hear";
    }
    int jingle = sounds.sounds.indexOf("vantrel");
    ASSERT_GE(jingle, 0);
    const SoundItem& v = sounds.sounds.items[std::size_t(jingle)];
    EXPECT_GE(double(v.frameCount) / v.sampleRate, 2.0) << "the splash jingle lasts 2 to 4 seconds";
}

}  // namespace
}  // namespace qm
