// The art kit: shape coverage, compositing, blur, PNG output and the package manifest.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>

#include "artkit/artkit.h"
#include "platform/png_codec.h"

namespace qm::art {
namespace {

// Sums alpha over every pixel; with opaque white paint this is the shape's covered area in pixels,
// each edge pixel counting by its partial coverage.
float alphaSum(const Canvas& c) {
    float sum = 0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) sum += c.at(x, y).a;
    return sum;
}

TEST(ArtkitShapes, FilledAreaMatchesTheGeometry) {
    const float pi = std::numbers::pi_v<float>;
    struct Case {
        const char* what;
        Shape shape;
        float area;
    };
    // Each expected area is the exact geometry. The rounded rectangle is 40 x 20 = 800 less four
    // corners of (r² − πr²/4), so 800 − (4 − π)·36 ≈ 769.1. The line is a 40 x 6 body (240) plus
    // two half-disc caps of radius 3 (π·9). The ring is π(20² − 10²). The square turns about its
    // own centre (32, 32), so its corners, about 14.1 away, stay on the canvas. Both windings of
    // the triangle must give 40·40/2 = 800.
    const Case cases[] = {
        {"circle", circle(32, 32, 10), pi * 100},
        {"ellipse", ellipse(32, 32, 20, 8), pi * 160},
        {"rectangle at a fractional position", rect(10.5f, 20.25f, 30, 7), 210},
        {"rounded rectangle", roundRect(12, 12, 40, 20, 6), 800 - (4 - pi) * 36},
        {"triangle, clockwise", polygon({{10, 10}, {50, 10}, {10, 50}}), 800},
        {"triangle, anticlockwise", polygon({{10, 10}, {10, 50}, {50, 10}}), 800},
        {"thick line with round caps", line(12, 32, 52, 32, 6), 240 + pi * 9},
        {"ring made by subtracting", subtract(circle(32, 32, 20), circle(32, 32, 10)), pi * 300},
        {"rotated square", rotate(rect(22, 22, 20, 20), 32, 32, 30), 400},
    };
    for (const Case& c : cases) {
        Canvas canvas(64, 64);
        canvas.fill(c.shape, rgba(1, 1, 1, 1));
        // The allowed error is 1.5% of the area, for example about 4.7 pixels for the circle's
        // 314.2.
        EXPECT_NEAR(alphaSum(canvas), c.area, c.area * 0.015f) << c.what;
    }
}

TEST(ArtkitShapes, EdgesAreAntiAliasedAndNothingLeaksOutside) {
    Canvas c(40, 40);
    c.fill(circle(20, 20, 10.5f), rgba(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(c.at(20, 20).a, 1.0f);
    EXPECT_FLOAT_EQ(c.at(2, 2).a, 0.0f);
    // Counts rim pixels whose coverage lies strictly between 0.05 and 0.95.
    int partial = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (c.at(x, y).a > 0.05f && c.at(x, y).a < 0.95f) ++partial;
    EXPECT_GT(partial, 20) << "a circle's rim should be partly covered pixels";
    // A shape reaching past the canvas is clipped, not written out of bounds.
    c.fill(circle(-5, 45, 30), rgba(0, 1, 0, 1));
    // Pixel (0, 39) is about 8 from the centre (−5, 45), well inside the radius of 30, so it is
    // fully green even though most of the circle lies off the canvas.
    EXPECT_FLOAT_EQ(c.at(0, 39).g, 1.0f);
}

TEST(ArtkitCompositing, OverBlendsStraightColoursCorrectly) {
    Canvas base(2, 1, rgba(1, 1, 1, 1));
    Canvas top(2, 1);
    top.set(0, 0, rgba(1, 0, 0, 0.5f));
    top.set(1, 0, rgba(0, 0, 1, 1));
    base.over(top);
    Rgba mixed = base.at(0, 0), covered = base.at(1, 0);
    // Red at alpha 0.5 over opaque white: g = 0·0.5 + 1·0.5 = 0.5, r stays 1 and alpha becomes 1.
    EXPECT_NEAR(mixed.r, 1.0f, 1e-5f);
    EXPECT_NEAR(mixed.g, 0.5f, 1e-5f);
    EXPECT_NEAR(mixed.a, 1.0f, 1e-5f);
    EXPECT_NEAR(covered.b, 1.0f, 1e-5f);
    EXPECT_NEAR(covered.r, 0.0f, 1e-5f);
    // Half-transparent over transparent keeps its own colour, not a darkened one.
    Canvas empty(1, 1);
    Canvas half(1, 1);
    half.set(0, 0, rgba(0.2f, 0.4f, 0.6f, 0.5f));
    empty.over(half);
    // A premultiplied result would give 0.3 here; the expected 0.6 shows that colours are kept
    // straight.
    EXPECT_NEAR(empty.at(0, 0).b, 0.6f, 1e-5f);
    EXPECT_NEAR(empty.at(0, 0).a, 0.5f, 1e-5f);
}

TEST(ArtkitEffects, BlurSpreadsButKeepsTheAmountOfPaint) {
    Canvas c(64, 64);
    // The square sits 24 pixels from every edge, more than the blur radius of 6, so no paint
    // spreads off the canvas and the total of 256 must hold within 1%.
    c.fill(rect(24, 24, 16, 16), rgba(1, 1, 1, 1));
    Canvas soft = blur(c, 6);
    EXPECT_NEAR(alphaSum(soft), alphaSum(c), alphaSum(c) * 0.01f);
    // (20, 32) is 4 pixels left of the square's edge at x = 24, within the blur's reach.
    EXPECT_GT(soft.at(20, 32).a, 0.0f) << "spreads outside the square";
    EXPECT_LT(soft.at(32, 32).a, 1.0f + 1e-5f);
}

TEST(ArtkitPng, EncodesWhatTheGameDecodes) {
    Canvas c(3, 2);
    c.set(0, 0, rgba(1, 0, 0, 1));
    c.set(1, 0, rgba(0, 1, 0, 0.5f));
    c.set(2, 1, rgba(0.3f, 0.3f, 0.3f, 0));  // invisible: stored as 0
    std::vector<std::uint8_t> png = encodePng(c);
    qm::DecodedImage image;
    std::string error;
    ASSERT_TRUE(qm::decodePng(png, image, error)) << error;
    ASSERT_EQ(image.width, 3);
    ASSERT_EQ(image.height, 2);
    // Alpha is the top byte: red at alpha 1 gives 0xFF in front, and green at alpha 0.5 gives
    // 0x80. Index 5 is row 1, column 2 of the 3-wide image, the invisible pixel, whose colour must
    // drop to 0.
    EXPECT_EQ(image.pixels[0], 0xFFFF0000u);
    EXPECT_EQ(image.pixels[1], 0x8000FF00u);
    EXPECT_EQ(image.pixels[5], 0u);
}

TEST(ArtkitManifest, WritesTheFormatAndRefusesBadNames) {
    ManifestWriter m;
    // picture returns the new entry's index, counting from 0.
    EXPECT_EQ(m.picture("ball", "ball.png", 40, 40, 0, 0, true), 0);
    EXPECT_EQ(m.picture("status", "status.png", 0, 0, 13, 6, false), 1);
    m.sound("click", "click.wav", 4);
    // A version line comes first, then one line per entry in the order added, with the flag
    // written as 1 or 0.
    EXPECT_EQ(m.text(),
              "quillmoor-package 1\n"
              "picture ball ball.png 40 40 0 0 1\n"
              "picture status status.png 0 0 13 6 0\n"
              "sound click click.wav 4\n");
    EXPECT_TRUE(m.problem().empty());

    const std::string folder = testing::TempDir() + "artkit_manifest";
    std::filesystem::create_directories(folder);
    std::string error;
    ASSERT_TRUE(m.write(folder, error)) << error;
    std::ifstream in(folder + "/manifest.txt");
    std::stringstream read;
    read << in.rdbuf();
    EXPECT_EQ(read.str(), m.text());

    // Each case pairs a picture name with a sound name: one name used by both kinds, a name with a
    // space, and an empty name.
    struct Bad {
        const char* first;
        const char* second;
        const char* mentions;
    };
    for (const Bad& b : {Bad{"ball", "ball", "ball"}, Bad{"two words", "x", "two words"}, Bad{"", "x", "no name"}}) {
        ManifestWriter bad;
        bad.picture(b.first, "a.png", 0, 0, 0, 0, true);
        bad.sound(b.second, "b.wav", 1);
        // write must refuse each case, and its error must quote the offending name (or "no name")
        // and mention manifest.txt.
        EXPECT_FALSE(bad.write(folder, error)) << b.first;
        EXPECT_NE(error.find(b.mentions), std::string::npos) << error;
        EXPECT_NE(error.find("manifest.txt"), std::string::npos) << error;
    }
}

TEST(ArtkitFont, MeasuresAndDrawsInsideTheMeasuredBox) {
    Font font;
    std::string error;
    ASSERT_TRUE(font.load(boldFontPath(), error)) << error;
    // Nine letters at size 20 are expected to measure between 60 and 130.
    const float w = font.width("Quillmoor", 20);
    EXPECT_GT(w, 60.0f);
    EXPECT_LT(w, 130.0f);
    EXPECT_GT(font.width("WW", 20), font.width("ii", 20));
    Canvas c(200, 40);
    font.draw(c, 10, 28, "Quillmoor", 20, solid(rgba(1, 1, 1, 1)));
    // left and right start past opposite ends, so the first pixel above 0.3 alpha sets both of
    // them.
    int left = 200, right = -1;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 200; ++x)
            if (c.at(x, y).a > 0.3f) left = std::min(left, x), right = std::max(right, x);
    EXPECT_GE(left, 10);
    // One pixel of slack is allowed past the measured right end at 10 + w.
    EXPECT_LE(right, int(10 + w + 1));
    // The ink must also span over 80% of the measured width, so a drawing that is too narrow
    // fails.
    EXPECT_GT(right - left, int(w * 0.8f));

    Font missing;
    EXPECT_FALSE(missing.load("/nonexistent/font.ttf", error));
    // A missing file fails to load, with an error that names the path.
    EXPECT_NE(error.find("/nonexistent/font.ttf"), std::string::npos);
}

}  // namespace
}  // namespace qm::art
