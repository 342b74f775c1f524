// Machines and hazards of the tile sets. Hazards share one warning language: red and yellow,
// spikes and sparks; passages and switches use the theme's accent light.
#include "artgen/tiles_machines.h"

#include <cmath>
#include <numbers>

#include "artgen/props.h"
#include "levelsfile/tile_catalogue.h"

namespace qm::artgen {

using namespace art;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Rotates a shape drawn for "up" into the wanted direction about the cell centre.
Shape turned(const Shape& s, float degrees) { return rotate(s, 20, 20, degrees); }

// Machines are built of the theme's metal; in the forest they are carpentry.
struct MachineColours {
    Rgba light, mid, dark;
};

MachineColours machineColours(const Theme& t) {
    if (t.kind == ThemeKind::Forest) return {hex(0xd8a868), hex(0x9a6a36), hex(0x3a2410)};
    return {t.wallLight, t.wall, t.wallDark};
}

Paint machinePaint(const Theme& t, float x0, float y0, float x1, float y1) {
    MachineColours m = machineColours(t);
    Paint base = linear(x0, y0, x1, y1, {{0, m.light}, {0.4f, m.mid}, {1, m.dark}});
    if (t.kind != ThemeKind::Forest) return base;
    ValueNoise n(t.seed + 66);
    return [base, n](float x, float y) {
        Rgba c = base(x, y);
        float g = n.fbm(x / 2.5f, y / 24, 3);  // vertical grain
        return mix(darken(c, 0.25f), lighten(c, 0.08f), g);
    };
}

void machineBlock(Canvas& c, const Theme& t, const Shape& s) {
    c.fill(s, machinePaint(t, s.box.x0, s.box.y0, s.box.x1, s.box.y1));
    bevel(c, s, 4, 0.5f, 0.55f);
    c.stroke(s, 1.0f, darken(machineColours(t).dark, 0.5f));
}

}  // namespace

Canvas drawBouncePad(const Theme& t, int dir) {
    Canvas c(40, 40);
    // Drawn throwing upwards, then turned; the light is kept at the top-left by turning shapes.
    float deg = dir == 0 ? 90.0f : (dir == 1 ? 0.0f : (dir == 2 ? 180.0f : 270.0f));
    Shape base = turned(roundRect(3, 28, 34, 10, 3), deg);
    Shape pad = turned(roundRect(5, 6, 30, 9, 4), deg);
    // Zig-zag spring between base and pad.
    std::vector<Vec2> spring;
    for (int i = 0; i <= 6; ++i) spring.push_back({i % 2 ? 12.0f : 28.0f, 28 - float(i) * 2.2f});
    Shape coil = turned(polyline(spring, 2.6f), deg);
    dropShadow(c, base, 1, 1.5f, 1.5f, rgba(0, 0, 0, 0.6f));
    c.fill(base, machinePaint(t, 0, 0, 40, 40));
    bevel(c, base, 2, 0.4f, 0.4f);
    c.fill(coil, linear(0, 0, 40, 40, hex(0xf0f0f4), hex(0x6a6a74)));
    dropShadow(c, pad, 1, 1.5f, 1.5f, rgba(0, 0, 0, 0.6f));
    c.fill(pad, linear(0, 0, 40, 40, hex(0xff8a40), hex(0xb01a10)));
    // Spikes on the pad: it hurts.
    for (int i = 0; i < 4; ++i) {
        float x = 9 + float(i) * 7.3f;
        Shape spike = turned(polygon({{x - 2.6f, 7}, {x, 1.5f}, {x + 2.6f, 7}}), deg);
        c.fill(spike, linear(0, 0, 40, 40, hex(0xffffff), hex(0x9aa0a8)));
    }
    bevel(c, pad, 2.5f, 0.45f, 0.4f);
    // The throw arrow on the pad's face.
    Shape arrow = turned(polygon({{20, 8}, {25, 13}, {15, 13}}), deg);
    c.fill(arrow, hex(0xfff4a0));
    c.fill(turned(rect(18.5f, 17, 3, 8), deg), withAlpha(hex(0xfff4a0), 0.9f));
    c.fill(turned(polygon({{20, 15}, {23.5f, 19}, {16.5f, 19}}), deg), withAlpha(hex(0xfff4a0), 0.9f));
    return c;
}

Canvas drawCrawler(const Theme& t, int facing) {
    Canvas c(40, 40);
    // Facing 0 is up; every step of 1 turns 45 degrees anticlockwise.
    float deg = -45.0f * float(facing);
    auto R = [&](const Shape& s) { return turned(s, deg); };
    Rgba shell = t.kind == ThemeKind::Kitchen ? hex(0x3a2a1a) : hex(0xc02030);
    Rgba shellDark = darken(shell, 0.6f);
    // Six legs.
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 3; ++i) {
            float y = 15 + float(i) * 7;
            float fx = 20 + float(side) * 16, fy = y + float(i - 1) * 3;
            c.fill(R(polyline({{20 + float(side) * 6, y}, {20 + float(side) * 12, y - 3}, {fx, fy}}, 1.8f)), hex(0x1a1010));
        }
    // Pincers at the front.
    for (int side = -1; side <= 1; side += 2) {
        Shape pincer = R(polygon({{20 + float(side) * 4, 12}, {20 + float(side) * 9, 5}, {20 + float(side) * 5, 1}, {20 + float(side) * 2.5f, 7}}));
        c.fill(pincer, linear(0, 0, 40, 40, hex(0xf0d8c0), hex(0x5a3a2a)));
    }
    Shape body = R(ellipse(20, 22, 10.5f, 13));
    Shape head = R(ellipse(20, 10, 7, 5.5f));
    dropShadow(c, body, 1.5f, 2.5f, 2, rgba(0, 0, 0, 0.6f));
    c.fill(head, radial(17, 8, 9, hex(0x4a3a3a), hex(0x140c0c)));
    c.fill(body, radial(16, 16, 18, lighten(shell, 0.3f), shellDark));
    // The split of the wing cases and spots.
    c.fill(R(line(20, 11, 20, 34, 1.2f)), withAlpha(shellDark, 0.9f));
    for (auto [x, y] : {std::pair{15.5f, 18.0f}, {24.5f, 18.0f}, {15.0f, 27.0f}, {25.0f, 27.0f}}) c.fill(R(circle(x, y, 2.2f)), hex(0x140808));
    bevel(c, body, 3, 0.4f, 0.45f);
    // Glowing eyes: it is dangerous.
    for (int side = -1; side <= 1; side += 2) {
        Shape eye = R(circle(20 + float(side) * 3, 8.5f, 1.7f));
        glow(c, eye, 2, hex(0xffe040), 0.8f);
        c.fill(eye, hex(0xfff080));
    }
    specular(c, 16, 15, 3, 2, 0.6f);
    return c;
}

Canvas drawSpark(int frame) {
    Canvas c(40, 40);
    ValueNoise n(3900 + std::uint32_t(frame));
    glow(c, circle(20, 20, 8), 10, hex(0x60a0ff), 0.8f);
    // Crackling arcs from the core.
    for (int i = 0; i < 7; ++i) {
        float a = n.lattice(i, 1) * 2 * kPi;
        std::vector<Vec2> pts{{20, 20}};
        float r = 0;
        for (int k = 0; k < 4; ++k) {
            r += 3.5f + n.lattice(i, 10 + k) * 2.5f;
            float aa = a + (n.lattice(i, 20 + k) - 0.5f) * 0.9f;
            pts.push_back({20 + r * std::cos(aa), 20 + r * std::sin(aa)});
        }
        glow(c, polyline(pts, 1.5f), 2, hex(0x80c0ff), 0.4f);
        c.fill(polyline(pts, 1.3f), hex(0xe8f4ff));
    }
    Shape core = circle(20, 20, 7);
    c.fill(core, radial(18, 18, 9, {{0, hex(0xffffff)}, {0.5f, hex(0xb0e0ff)}, {1, hex(0x3070ff)}}));
    c.fill(star(20, 20, 4, 11, 3, float(frame) * 22), withAlpha(hex(0xffffff), 0.85f));
    return c;
}

Canvas drawPort(const Theme& t, int direction, int frame) {
    Canvas c(40, 40);
    // Drawn passing right (0), turned for the others; ports are drawn over the player, so the
    // middle stays see-through apart from the light of the arrows.
    float deg = float(direction) * 90.0f;
    auto R = [&](const Shape& s) { return turned(s, deg); };
    Shape railA = R(roundRect(0, 1, 40, 7, 3)), railB = R(roundRect(0, 32, 40, 7, 3));
    for (const Shape& rail : {railA, railB}) {
        dropShadow(c, rail, 1, 1.5f, 1.5f, rgba(0, 0, 0, 0.6f));
        c.fill(rail, machinePaint(t, 0, 0, 40, 40));
        bevel(c, rail, 2, 0.45f, 0.45f);
    }
    // Three chevrons; the lit one moves along with the frame.
    for (int i = 0; i < 3; ++i) {
        float x = 7 + float(i) * 10;
        float on = (i == frame % 4) ? 1.0f : ((i + 1) % 4 == frame % 4 ? 0.45f : 0.2f);
        Shape chev = R(polyline({{x, 12}, {x + 7, 20}, {x, 28}}, 3.0f));
        if (on > 0.9f) glow(c, chev, 3, t.accent, 0.6f);
        c.fill(chev, withAlpha(lighten(t.accent, 0.3f * on), 0.35f + 0.6f * on));
    }
    return c;
}

Canvas drawConsole(const Theme& t, int code) {
    Canvas c(40, 40);
    Shape body = roundRect(2, 4, 36, 34, 4);
    dropShadow(c, body, 1, 2, 2, rgba(0, 0, 0, 0.6f));
    machineBlock(c, t, body);
    Shape screen = roundRect(7, 8, 26, 14, 2);
    bool spent = code == tile::kConsoleSpent;
    Rgba light = spent ? hex(0x3a3a3a) : (code == tile::kConsoleOnce ? hex(0xffb030) : hex(0xff4040));
    c.fill(screen, linear(0, 8, 0, 22, spent ? hex(0x1a1a1a) : darken(light, 0.6f), hex(0x0a0a0a)));
    if (!spent) {
        // A detonator sign on the screen.
        c.fill(circle(20, 15, 4), light);
        c.fill(star(20, 15, 6, 6.5f, 3.2f), withAlpha(light, 0.7f));
        glow(c, circle(20, 15, 4), 4, light, 0.5f);
    }
    innerShadow(c, screen, 2.5f, 0.6f);
    // The big button (one-shot consoles have theirs on top: pressed from above).
    Shape button = code == tile::kConsoleOnce ? roundRect(12, 0.5f, 16, 6, 2) : circle(20, 30, 5);
    Rgba bcol = spent ? hex(0x5a5a5a) : light;
    c.fill(button, radial(18, 27, 7, lighten(bcol, 0.5f), darken(bcol, 0.4f)));
    bevel(c, button, 2, 0.4f, 0.4f);
    if (code == tile::kConsoleOnce) c.fill(circle(20, 30, 3), hex(0x2a2a2a));
    if (spent) c.fill(line(9, 10, 31, 20, 1.2f), hex(0x6a6a6a));
    return c;
}

Canvas drawExit(const Theme& t) {
    Canvas c(40, 40);
    // A lift hatch: closed above and at the sides, open at the bottom edge, where its light falls
    // into the cell below. The player stands in that light and is taken up, as the chevrons show.
    Shape shaft = rect(7, 10, 26, 31);
    c.fill(shaft, linear(0, 10, 0, 40, {{0, hex(0xffffff)}, {0.35f, hex(0xa8ffd8)}, {1, hex(0x38d088)}}));
    for (int i = 0; i < 3; ++i) {
        float y = 34 - float(i) * 9;
        c.fill(polyline({{12, y + 4}, {20, y - 3}, {28, y + 4}}, 3.2f), withAlpha(hex(0x0a5a32), 0.55f + 0.15f * float(i)));
    }
    // The posts run off the bottom edge, so nothing closes the opening.
    for (float x : {1.0f, 32.0f}) machineBlock(c, t, roundRect(x, 6, 7, 40, 2));
    Shape hood = roundRect(0.5f, 0.5f, 39, 12, 4);
    dropShadow(c, hood, 0, 1.5f, 1.5f, rgba(0, 0, 0, 0.6f));
    machineBlock(c, t, hood);
    Shape lamp = roundRect(9, 9, 22, 3, 1.5f);
    glow(c, lamp, 4, hex(0x60ffb0), 0.9f);
    c.fill(lamp, hex(0xe8fff4));
    return c;
}

Canvas drawTrapTop(const Theme& t) {
    Canvas c(40, 40);
    Shape housing = roundRect(2, 0, 36, 26, 4);
    dropShadow(c, housing, 1, 2, 2, rgba(0, 0, 0, 0.6f));
    machineBlock(c, t, housing);
    Shape nozzle = polygon({{12, 25}, {28, 25}, {24, 36}, {16, 36}});
    c.fill(nozzle, linear(12, 0, 28, 0, hex(0x8a8a90), hex(0x2a2a30)));
    bevel(c, nozzle, 2, 0.4f, 0.4f);
    c.fill(roundRect(15, 35, 10, 4, 1.5f), hex(0x1a1a1a));
    // Warning stripes on the housing.
    Canvas s(40, 40);
    Shape band = roundRect(6, 6, 28, 9, 2);
    s.fill(band, hex(0xf0c020));
    for (int i = -2; i < 5; ++i) s.fill(polygon({{float(i) * 8, 15}, {float(i) * 8 + 4, 15}, {float(i) * 8 + 13, 6}, {float(i) * 8 + 9, 6}}), hex(0x1a1a1a));
    s.clip(band);
    c.over(s);
    return c;
}

Canvas drawTimedTrap(const Theme& t, int frame) {
    Canvas c(40, 40);
    // A floor plate with emitter studs; frames 2..5 send a crackling beam down from the top.
    bool deadly = frame >= 2 && frame <= 5;
    float warm = frame == 1 || frame == 6 ? 0.5f : (deadly ? 1.0f : 0.0f);
    Shape plate = roundRect(3, 31, 34, 8, 3);
    c.fill(plate, machinePaint(t, 3, 31, 37, 39));
    bevel(c, plate, 2, 0.4f, 0.4f);
    Rgba lamp = mix(hex(0x3a6a3a), hex(0xff3020), warm);
    for (float x : {9.0f, 31.0f}) {
        if (warm > 0) glow(c, circle(x, 35, 2), 3, lamp, 0.6f * warm);
        c.fill(circle(x, 35, 2.2f), lamp);
    }
    if (warm > 0 && !deadly) {
        // Warning: faint sparks gathering.
        for (int i = 0; i < 4; ++i) c.fill(circle(12 + float(i) * 5.5f, 4 + float((i * 7 + frame) % 5) * 5, 1.2f), withAlpha(hex(0xffc060), 0.6f));
    }
    if (deadly) {
        ValueNoise n(6500 + std::uint32_t(frame));
        glow(c, rect(14, 0, 12, 32), 6, hex(0xff6030), 0.6f);
        c.fillSoft(rect(13, 0, 14, 32), solid(withAlpha(hex(0xff8040), 0.35f)), 4);
        for (int b = 0; b < 2; ++b) {
            std::vector<Vec2> pts;
            for (int k = 0; k <= 6; ++k) pts.push_back({20 + (n.lattice(b, k) - 0.5f) * 14, float(k) * 5.2f});
            glow(c, polyline(pts, 2), 2.5f, hex(0xffa040), 0.5f);
            c.fill(polyline(pts, 1.6f), hex(0xfff0c0));
        }
        c.fillSoft(ellipse(20, 31, 12, 3), solid(withAlpha(hex(0xffe0a0), 0.8f)), 3);
    }
    return c;
}

Canvas drawBlower(const Theme& t, bool blowsRight, int frame) {
    Canvas c(40, 120);
    // A tall fan unit, three cells high, seen from the side: the fans sit at the back, a horn
    // opens towards the side it blows to, and big arrows and streaks of air run out of it over
    // the floor. The right blower is drawn as is; the left one mirrors every x.
    auto X = [&](float x) { return blowsRight ? x : 40 - x; };
    auto box = [&](float x, float y, float w, float h, float r) { return roundRect(blowsRight ? x : 40 - x - w, y, w, h, r); };
    MachineColours m = machineColours(t);
    Shape housing = box(1, 1, 21, 118, 5);
    dropShadow(c, housing, 1, 2, 2, rgba(0, 0, 0, 0.6f));
    machineBlock(c, t, housing);
    for (int k = 0; k < 3; ++k) {
        float cy = 20 + float(k) * 40;
        // The louvres the air leaves by, on the side it blows to.
        Shape grille = box(17, cy - 11, 4, 22, 1.5f);
        c.fill(grille, hex(0x0c0e12));
        for (int l = 0; l < 4; ++l) c.fill(line(X(17), cy - 8 + float(l) * 5.3f, X(21), cy - 9.5f + float(l) * 5.3f, 1.2f), m.light);
        // The fan inside the housing, its blades turning with the frame.
        Shape ring = circle(X(9.5f), cy, 7);
        c.fill(ring, hex(0x0c0e12));
        float a0 = float(frame) * (360.0f / 11.0f) * (blowsRight ? 1.0f : -1.0f) + float(k) * 20;
        for (int b = 0; b < 4; ++b)
            c.fill(rotate(ellipse(X(9.5f), cy - 3.5f, 1.9f, 3.3f), X(9.5f), cy, a0 + float(b) * 90), linear(0, cy - 7, 0, cy, m.light, m.mid));
        c.fill(circle(X(9.5f), cy, 1.7f), radial(X(9.5f), cy - 1, 2.5f, m.light, m.dark));
        c.stroke(ring, 1.4f, m.dark);
        // Streaks of air running out over the floor, and the arrow of the push.
        for (int s = 0; s < 2; ++s) {
            float phase = std::fmod(float(frame) / 11.0f + float(s) / 2.0f, 1.0f);
            float y = cy + (s == 0 ? -13.0f : 13.0f);
            float x0 = 23 + phase * 11;
            c.fill(line(X(x0), y, X(x0 + 5), y, 1.6f), withAlpha(hex(0xe0f4ff), 0.9f * (1 - phase * 0.7f)));
        }
        Shape arrow = polygon({{X(30), cy - 8}, {X(38.5f), cy}, {X(30), cy + 8}, {X(30), cy + 3.5f}, {X(23.5f), cy + 3.5f}, {X(23.5f), cy - 3.5f}, {X(30), cy - 3.5f}});
        c.stroke(arrow, 2.0f, rgba(0, 0, 0, 0.75f));
        c.fill(arrow, t.accent);
    }
    return c;
}

Canvas drawBigMachine(const Theme& t, int frame) {
    Canvas c(120, 120);
    // A three-by-three machine: a housing with a big cogwheel that turns through ten frames. A
    // toothed wheel on spokes, not blades: it blows nothing, and should not look as if it did.
    Shape housing = roundRect(2, 2, 116, 116, 10);
    dropShadow(c, housing, 2, 3, 3, rgba(0, 0, 0, 0.6f));
    machineBlock(c, t, housing);
    Shape well = circle(60, 60, 48);
    c.fill(well, radial(60, 60, 48, darken(t.accentDark, 0.2f), darken(t.accentDark, 0.7f)));
    innerShadow(c, well, 8, 0.7f);
    const float a = float(frame) * 36.0f / 12.0f;  // a tenth of a tooth's spacing (30 degrees) per frame
    Shape teeth = rotate(roundRect(55, 16, 10, 12, 2), 60, 60, a);
    for (int k = 1; k < 12; ++k) teeth = unite(teeth, rotate(roundRect(55, 16, 10, 12, 2), 60, 60, a + float(k) * 30));
    Shape wheel = subtract(unite(circle(60, 60, 34), teeth), circle(60, 60, 25));
    for (int k = 0; k < 4; ++k) wheel = unite(wheel, rotate(rect(56.5f, 30, 7, 30), 60, 60, a + float(k) * 90 + 15));
    dropShadow(c, wheel, 1.5f, 2, 2, rgba(0, 0, 0, 0.6f));
    c.fill(wheel, linear(30, 20, 90, 100, t.wallLight, t.wall));
    bevel(c, wheel, 2.5f, 0.4f, 0.45f);
    c.stroke(wheel, 1.0f, darken(t.wallDark, 0.4f));
    Shape hub = circle(60, 60, 10);
    c.fill(hub, radial(56, 56, 12, lighten(t.accent, 0.6f), t.accentDark));
    bevel(c, hub, 3, 0.4f, 0.4f);
    for (auto [x, y] : {std::pair{12.0f, 12.0f}, {108.0f, 12.0f}, {12.0f, 108.0f}, {108.0f, 108.0f}}) {
        Shape r = circle(x, y, 3.5f);
        c.fill(r, radial(x - 1, y - 1, 4.5f, t.wallLight, t.wallDark));
    }
    return c;
}

Canvas drawSpare(const Theme& t) {
    Canvas c(40, 40);
    // A small signpost with the theme's accent.
    c.fill(rect(18, 14, 4, 24), linear(18, 0, 22, 0, t.wallLight, t.wallDark));
    Shape sign = roundRect(5, 4, 30, 14, 3);
    dropShadow(c, sign, 1, 1.5f, 1.5f, rgba(0, 0, 0, 0.6f));
    c.fill(sign, linear(0, 4, 0, 18, lighten(t.accent, 0.2f), t.accentDark));
    bevel(c, sign, 2, 0.4f, 0.4f);
    c.fill(star(20, 11, 5, 5, 2), hex(0xffffff));
    return c;
}

}  // namespace qm::artgen
