// Backdrops and edible grounds of the four tile sets.
#include "artgen/tiles_ground.h"

#include <cmath>
#include <numbers>

namespace qm::artgen {

using namespace art;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Darken the edges of a full-screen picture.
void vignette(Canvas& c, float strength) {
    // The radial is centred on 320, 240, the middle of the 640 x 480 backdrop. It is transparent
    // up to 0.55 of its radii and reaches the strength alpha at 1.1, so only the outer part
    // darkens.
    c.fillAll(radial(320, 240, 420, 340, {{0.55f, rgba(0, 0, 0, 0)}, {1.1f, rgba(0, 0, 0, strength)}}));
}

void computerBackdrop(Canvas& c, const Theme& t) {
    ValueNoise n(t.seed);
    c.fillAll([&](float x, float y) {
        float v = n.fbm(x / 90, y / 90, 3);
        // Scaling v by 0.8 keeps the mix short of the full backdropLight.
        return mix(t.backdropDeep, t.backdropLight, v * 0.8f);
    });
    // Faint traces on a 20-pixel routing grid, each with a node at its end.
    for (int i = 0; i < 70; ++i) {
        // Provided lattice lies in 0 to 1, this picks one of 32 columns and 24 rows and puts the
        // start at a cell centre on the 20-pixel grid: a value of 0.5 gives x = 16 * 20 + 10 =
        // 330.
        float x = std::floor(n.lattice(i, 1) * 32) * 20 + 10, y = std::floor(n.lattice(i, 2) * 24) * 20 + 10;
        std::vector<Vec2> pts{{x, y}};
        for (int s = 0; s < 4; ++s) {
            // dir 0 to 3 steps right, left, down or up. len is 20 to 80 in steps of 20, so every
            // bend stays on the grid.
            int dir = int(n.lattice(i, 10 + s) * 4);
            float len = 20 + std::floor(n.lattice(i, 20 + s) * 4) * 20;
            float dx = dir == 0 ? 1.0f : (dir == 1 ? -1.0f : 0.0f), dy = dir == 2 ? 1.0f : (dir == 3 ? -1.0f : 0.0f);
            // A short diagonal into each bend, as traces are routed.
            x += dx * len;
            y += dy * len;
            pts.push_back({x, y});
        }
        c.fill(polyline(pts, 2.0f), withAlpha(t.backdropDetail, 0.35f));
        // The end node is a ring: a detail-coloured dot with a smaller dot of the deep colour
        // inside it.
        c.fill(circle(pts.back().x, pts.back().y, 3.0f), withAlpha(t.backdropDetail, 0.5f));
        c.fill(circle(pts.back().x, pts.back().y, 1.3f), withAlpha(t.backdropDeep, 0.9f));
    }
    vignette(c, 0.55f);
}

void forestBackdrop(Canvas& c, const Theme& t) {
    ValueNoise n(t.seed);
    c.fillAll([&](float x, float y) {
        float v = n.fbm(x / 60, y / 60, 4);
        float moss = n.fbm(x / 25 + 50, y / 25, 2);
        Rgba base = mix(t.backdropDeep, t.backdropLight, v);
        // Moss above 0.62 pulls toward the moss colour with weight (moss - 0.62) * 2.5, so 0.72
        // blends a quarter of the way.
        return moss > 0.62f ? mix(base, hex(0x2a3a14), (moss - 0.62f) * 2.5f) : base;
    });
    // Fallen leaves, dim.
    for (int i = 0; i < 90; ++i) {
        float x = n.lattice(i, 1) * 640, y = n.lattice(i, 2) * 480, a = n.lattice(i, 3) * 180;
        float s = 5 + n.lattice(i, 4) * 6;
        // The leaf is the lens where two circles offset by 0.45s overlap. It is symmetric, so
        // turning it by 0 to 180 degrees covers every heading.
        Shape leaf = rotate(intersect(circle(x - s * 0.45f, y, s), circle(x + s * 0.45f, y, s)), x, y, a);
        Rgba col = mix(t.backdropDetail, hex(0x5a3a10), n.lattice(i, 5));
        c.fill(leaf, withAlpha(col, 0.55f));
        // The vein is rotated about the same point and angle as the leaf, so it stays on the
        // leaf's long axis.
        c.fill(rotate(line(x - s * 0.5f, y, x + s * 0.5f, y, 0.8f), x, y, a), withAlpha(t.backdropDeep, 0.5f));
    }
    vignette(c, 0.6f);
}

void undergroundBackdrop(Canvas& c, const Theme& t) {
    ValueNoise n(t.seed);
    c.fillAll([&](float x, float y) {
        float v = n.fbm(x / 70, y / 50, 4);
        // ridge = 1 - |2f - 1| peaks at 1 where the noise crosses 0.5, giving thin lines. Only
        // values above 0.9 darken, by up to 0.4 at the peak.
        float ridge = 1.0f - std::fabs(n.fbm(x / 30, y / 30 + 9, 3) * 2 - 1);
        Rgba base = mix(t.backdropDeep, t.backdropLight, v);
        return ridge > 0.9f ? darken(base, (ridge - 0.9f) * 4) : base;
    });
    // Glints of ore in the rock.
    for (int i = 0; i < 40; ++i) {
        float x = n.lattice(i, 1) * 640, y = n.lattice(i, 2) * 480;
        // Every third glint takes the other colour.
        Rgba col = i % 3 == 0 ? hex(0x6a4aa0) : hex(0x8a6a30);
        c.fill(star(x, y, 4, 2.5f, 0.9f, n.lattice(i, 3) * 90), withAlpha(col, 0.5f));
    }
    vignette(c, 0.6f);
}

void kitchenBackdrop(Canvas& c, const Theme& t) {
    ValueNoise n(t.seed);
    // Wooden floor boards running across, 48 pixels wide, with grain.
    c.fillAll([&](float x, float y) {
        // Each 48-pixel board gets its own offset, from 0 to 300, so the grain and joints of
        // adjacent boards do not line up.
        int board = int(y / 48);
        float off = n.lattice(board, 1) * 300;
        float grain = n.fbm((x + off) / 120, y / 6 + float(board) * 3, 3);
        Rgba base = mix(t.backdropDeep, t.backdropLight, 0.3f + grain * 0.6f);
        // Within each board, the first 1.5 pixels are a dark gap and the next 1.5 a lit edge.
        float inBoard = std::fmod(y, 48.0f);
        if (inBoard < 1.5f) return darken(base, 0.6f);
        if (inBoard < 3.0f) return lighten(base, 0.06f);
        // End joints come every 260 pixels along a board, shifted by twice that board's offset.
        float seam = std::fmod(x + off * 2, 260.0f);
        if (seam < 1.5f) return darken(base, 0.5f);
        return base;
    });
    vignette(c, 0.55f);
}

// ---- edible grounds ----

void pcb(Canvas& c, const Theme& t, int v) {
    // Each variant gets its own noise seed, offset by 31 per variant here and by 17, 23 and 29 in
    // the other grounds. v indexes ground and groundDetail, so it must be 0 to 2.
    ValueNoise n(t.seed + std::uint32_t(v) * 31);
    Shape board = roundRect(0.5f, 0.5f, 39, 39, 4);
    Rgba base = t.ground[v], det = t.groundDetail[v];
    c.fill(board, grain(linear(0, 0, 40, 40, lighten(base, 0.15f), darken(base, 0.25f)), 0.06f, 5, t.seed + 7));
    // Copper traces.
    std::vector<std::vector<Vec2>> traces;
    // Any v other than 0 or 1 gets the third trace layout.
    if (v == 0) traces = {{{4, 10}, {14, 10}, {20, 16}, {36, 16}}, {{4, 30}, {18, 30}, {24, 24}, {36, 24}}, {{28, 4}, {28, 10}}};
    else if (v == 1) traces = {{{6, 4}, {6, 18}, {12, 24}, {12, 36}}, {{34, 4}, {34, 14}}, {{24, 36}, {24, 30}, {34, 30}}};
    else traces = {{{4, 20}, {36, 20}}, {{10, 4}, {10, 14}, {16, 20}}, {{30, 36}, {30, 26}, {24, 20}}};
    for (const auto& tr : traces) {
        // A wider dark line under a narrower bright one outlines each trace.
        c.fill(polyline(tr, 2.6f), withAlpha(darken(det, 0.5f), 0.45f));
        c.fill(polyline(tr, 1.5f), withAlpha(det, 0.8f));
        // Both ends of each trace get a pad with a dark hole.
        for (const Vec2& e : {tr.front(), tr.back()}) {
            c.fill(circle(e.x, e.y, 2.6f), det);
            c.fill(circle(e.x, e.y, 1.0f), darken(base, 0.5f));
        }
    }
    if (v == 1) {
        // A small chip.
        Shape chip = roundRect(17, 9, 14, 10, 1.5f);
        // The pins span y 7 to 21 and are drawn before the chip body (y 9 to 19), so only their
        // ends show above and below it.
        for (int i = 0; i < 3; ++i) {
            c.fill(rect(19 + float(i) * 4, 7, 1.6f, 14), hex(0xd0d0c0));
        }
        c.fill(chip, linear(0, 9, 0, 19, hex(0x3a3a44), hex(0x14141a)));
        bevel(c, chip, 2, 0.3f, 0.3f);
    }
    if (v == 2) {
        // A resistor.
        Shape res = roundRect(14, 27, 12, 5, 2.5f);
        c.fill(res, linear(0, 27, 0, 32, hex(0xe8d0a0), hex(0xa07a40)));
        // The first band has a different colour from the other two.
        for (int i = 0; i < 3; ++i) c.fill(rect(16.5f + float(i) * 3, 27, 1.4f, 5), i == 0 ? hex(0xc02020) : hex(0x302010));
    }
    bevel(c, board, 2.5f, 0.25f, 0.35f);
}

void forestGround(Canvas& c, const Theme& t, int v) {
    ValueNoise n(t.seed + std::uint32_t(v) * 17);
    Rgba soil = hex(0x4a3018);
    // Noisy soil covers the whole cell first; grass or leaves then go on top.
    c.fill(rect(0, 0, 40, 40), [&](float x, float y) {
        float g = n.fbm(x / 6, y / 6, 3);
        return mix(darken(soil, 0.3f), lighten(soil, 0.15f), g);
    });
    Rgba base = t.ground[v], det = t.groundDetail[v];
    if (v == 0 || v == 2) {
        // Grass: a dense cover of blades.
        c.fill(roundRect(0, 0, 40, 40, 3), withAlpha(darken(base, 0.3f), 0.9f));
        for (int i = 0; i < 46; ++i) {
            // Blade bases fall at y 6 to 42, with heights of 5 to 11 and a lean of up to 3 either
            // way.
            float x = n.lattice(i, 1) * 40, y = 6 + n.lattice(i, 2) * 36;
            float h = 5 + n.lattice(i, 3) * 6, lean = (n.lattice(i, 4) - 0.5f) * 6;
            Rgba col = mix(base, det, n.lattice(i, 5) * 0.8f);
            c.fill(polygon({{x - 1.4f, y}, {x + lean, y - h}, {x + 1.4f, y}}), col);
        }
        if (v == 2) {
            // Variant 2 adds five flowers, each with five petals 72 degrees apart at radius 2.2
            // and a detail-coloured centre.
            for (int i = 0; i < 5; ++i) {
                float x = 5 + n.lattice(i, 7) * 30, y = 5 + n.lattice(i, 8) * 30;
                for (int k = 0; k < 5; ++k) {
                    float a = float(k) * 2 * kPi / 5;
                    c.fill(circle(x + 2.2f * std::cos(a), y + 2.2f * std::sin(a), 1.7f), hex(0xfff4f0));
                }
                c.fill(circle(x, y, 1.4f), det);
            }
        }
    } else {
        // Leafy undergrowth.
        for (int i = 0; i < 16; ++i) {
            float x = n.lattice(i, 1) * 40, y = n.lattice(i, 2) * 40, a = n.lattice(i, 3) * 360;
            float s = 6 + n.lattice(i, 4) * 4;
            Shape leaf = rotate(intersect(circle(x - s * 0.5f, y, s), circle(x + s * 0.5f, y, s)), x, y, a);
            c.fill(leaf, linear(x - s, y - s, x + s, y + s, lighten(base, 0.35f), darken(base, 0.3f)));
            c.fill(rotate(line(x - s * 0.45f, y, x + s * 0.45f, y, 0.7f), x, y, a), withAlpha(det, 0.7f));
        }
    }
    c.clip(rect(0, 0, 40, 40));
    bevel(c, rect(0, 0, 40, 40), 3, 0.12f, 0.25f);
}

void undergroundGround(Canvas& c, const Theme& t, int v) {
    ValueNoise n(t.seed + std::uint32_t(v) * 23);
    Rgba base = t.ground[v], det = t.groundDetail[v];
    c.fill(rect(0, 0, 40, 40), [&](float x, float y) {
        float g = n.fbm(x / 7, y / 7, 3);
        // A finer noise lightens the spots where it exceeds 0.7.
        float clumps = n.fbm(x / 3 + 20, y / 3, 2);
        Rgba col = mix(darken(base, 0.35f), lighten(base, 0.12f), g);
        return clumps > 0.7f ? lighten(col, 0.15f) : col;
    });
    // Pebbles (and roots in the peat).
    for (int i = 0; i < 6; ++i) {
        // Each pebble centre lies in 4 to 36, with radius 1.5 to 3.7; the ellipse is 1.3 times
        // wider than it is tall.
        float x = 4 + n.lattice(i, 1) * 32, y = 4 + n.lattice(i, 2) * 32, r = 1.5f + n.lattice(i, 3) * 2.2f;
        Shape p = ellipse(x, y, r * 1.3f, r);
        // The shadow goes down before the pebble so the pebble covers it.
        dropShadow(c, p, 0.6f, 0.8f, 0.8f, rgba(0, 0, 0, 0.5f));
        c.fill(p, radial(x - r * 0.4f, y - r * 0.4f, r * 1.6f, lighten(det, 0.3f), darken(det, 0.3f)));
    }
    if (v == 2) {
        c.fill(polyline({{0, 12}, {10, 15}, {18, 13}, {27, 18}, {40, 16}}, 1.6f), hex(0x8a6a4a));
        // The branch starts at (18, 13), a point on the main root, so the two join.
        c.fill(polyline({{18, 13}, {22, 6}, {20, 0}}, 1.1f), hex(0x8a6a4a));
    }
    bevel(c, rect(0, 0, 40, 40), 3, 0.15f, 0.3f);
}

void kitchenGround(Canvas& c, const Theme& t, int v) {
    ValueNoise n(t.seed + std::uint32_t(v) * 29);
    Rgba base = t.ground[v], det = t.groundDetail[v];
    Shape block = roundRect(0.5f, 0.5f, 39, 39, 5);
    if (v == 0) {
        // Sponge cake with a cream layer.
        c.fill(block, [&](float x, float y) {
            float g = n.fbm(x / 3, y / 3, 2);
            return mix(darken(base, 0.15f), lighten(base, 0.2f), g);
        });
        // Intersecting with the block keeps the cream band (y 16 to 22) and the top layer inside
        // the rounded corners.
        c.fill(intersect(block, rect(0, 16, 40, 6)), linear(0, 16, 0, 22, hex(0xfffaf0), hex(0xe8dcc8)));
        c.fill(intersect(block, rect(0, 0, 40, 4)), linear(0, 0, 0, 4, lighten(det, 0.2f), det));
        for (int i = 0; i < 14; ++i) {
            float x = 3 + n.lattice(i, 1) * 34, y = 5 + n.lattice(i, 2) * 32;
            // This skips holes centred within a pixel of the cream band.
            if (y > 15 && y < 23) continue;
            c.fill(circle(x, y, 0.8f + n.lattice(i, 3)), withAlpha(darken(base, 0.4f), 0.7f));
        }
    } else if (v == 1) {
        // Cheese with holes.
        c.fill(block, linear(0, 0, 40, 40, lighten(base, 0.3f), darken(base, 0.1f)));
        for (int i = 0; i < 6; ++i) {
            float x = 5 + n.lattice(i, 1) * 30, y = 5 + n.lattice(i, 2) * 30, r = 2 + n.lattice(i, 3) * 3;
            Shape h = circle(x, y, r);
            c.fill(h, radial(x + r * 0.3f, y + r * 0.3f, r * 1.2f, darken(base, 0.1f), darken(det, 0.1f)));
            // An inner shadow on each hole makes it read as a hollow.
            innerShadow(c, h, r * 0.8f, 0.5f, 1, 1);
        }
    } else {
        // Strawberry jelly with a cream swirl.
        c.fill(block, linear(0, 0, 0, 40, lighten(base, 0.2f), darken(base, 0.3f)));
        // The swirl is an arc from 0 to 300 degrees, leaving a 60-degree gap. A thin white stroke
        // lies along the thicker detail-coloured one.
        c.fill(arc(20, 20, 9, 0, 300, 4), det);
        c.fill(arc(20, 20, 9, 0, 300, 1.2f), hex(0xffffff));
        for (int i = 0; i < 8; ++i) {
            float x = 4 + n.lattice(i, 1) * 32, y = 4 + n.lattice(i, 2) * 32;
            c.fill(ellipse(x, y, 0.8f, 1.4f), hex(0xfff0a0));
        }
        specular(c, 12, 8, 8, 3, 0.4f);
    }
    bevel(c, block, 3, 0.3f, 0.35f);
    // The outline is stroked last so the bevel does not cover it.
    c.stroke(block, 0.8f, withAlpha(darken(base, 0.6f), 0.7f));
}

}  // namespace

Canvas drawBackdrop(const Theme& t) {
    // The canvas starts filled with backdropDeep; the switch has no default, so any other kind
    // returns that plain fill.
    Canvas c(640, 480, t.backdropDeep);
    switch (t.kind) {
    case ThemeKind::Computer: computerBackdrop(c, t); break;
    case ThemeKind::Forest: forestBackdrop(c, t); break;
    case ThemeKind::Underground: undergroundBackdrop(c, t); break;
    case ThemeKind::Kitchen: kitchenBackdrop(c, t); break;
    }
    return c;
}

Canvas drawGround(const Theme& t, int variant) {
    // The cell starts transparent; any kind outside the four returns it empty.
    Canvas c(40, 40);
    switch (t.kind) {
    case ThemeKind::Computer: pcb(c, t, variant); break;
    case ThemeKind::Forest: forestGround(c, t, variant); break;
    case ThemeKind::Underground: undergroundGround(c, t, variant); break;
    case ThemeKind::Kitchen: kitchenGround(c, t, variant); break;
    }
    return c;
}

Canvas drawVanishingGround(const Theme& t, const Canvas& full, int variant, int direction, int frame) {
    Canvas c(40, 40);
    ValueNoise n(t.seed + 500);
    // The eaten front runs from the side the player came in to the far side.
    const float front = -3.0f + 46.0f * float(frame + 1) / 20.0f;
    // along is a pixel's distance from the side the front starts at: x = 0 for 0, x = 40 for 1, y
    // = 40 for 2, y = 0 otherwise.
    auto along = [direction](float x, float y) {
        switch (direction) {
        case 0: return x;
        case 1: return 40 - x;
        case 2: return 40 - y;
        default: return y;
        }
    };
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
            // across is the coordinate along the front, y when the front moves sideways; the noise
            // samples it every 4 pixels so the edge wobbles by up to plus or minus 2.5 and shifts
            // from frame to frame.
            float across = (direction < 2) ? fy : fx;
            float edge = front + (n.at(across / 4, float(frame) * 0.3f) - 0.5f) * 5;
            float u = along(fx, fy);
            // Pixels behind the edge are skipped; alpha ramps from 0 to 1 over the first pixel
            // past it, giving a soft edge.
            float keep = clamp01(u - edge);
            if (keep <= 0) continue;
            Rgba col = full.at(x, y);
            // The torn edge is darker.
            if (u - edge < 2.5f) col = darken(col, 0.35f);
            col.a *= keep;
            c.set(x, y, col);
        }
    // Crumbs thrown ahead of the front, fading as they go.
    const float life = float(frame) / 19.0f;
    for (int i = 0; i < 10; ++i) {
        // A crumb starting at 4.2 shows in frames 5 to 9 (age 0.16 to 0.96) and is skipped at
        // frame 10, where age is 1.16.
        float start = n.lattice(i, 1) * 16;  // frame the crumb breaks off
        float age = (float(frame) - start) / 5.0f;
        if (age < 0 || age > 1) continue;
        float across = 4 + n.lattice(i, 2) * 32;
        // Each crumb starts where the front stood on its start frame and travels 10 pixels ahead
        // by age 1.
        float u = -3 + 46 * (start + 1) / 20 + age * 10;
        float x = 0, y = 0;
        switch (direction) {
        case 0: x = u, y = across; break;
        case 1: x = 40 - u, y = across; break;
        case 2: x = across, y = 40 - u; break;
        default: x = across, y = u; break;
        }
        // Odd crumbs take the detail colour and even ones the ground colour.
        Rgba col = i % 2 ? t.groundDetail[variant] : t.ground[variant];
        // The radius shrinks from 1.6 to 0.6 and alpha falls with age, so crumbs fade out as they
        // fly.
        c.fill(circle(x, y, 1.6f - age), withAlpha(col, (1 - age) * (1 - life * 0.5f)));
    }
    return c;
}

Canvas drawSnappedGround(const Theme& t, const Canvas& full, int frame) {
    // The ground shrinks into its centre and fades.
    float s = 1.0f - float(frame) / 5.0f;
    Canvas small = full.resized(std::max(2, int(40 * s)), std::max(2, int(40 * s)));
    Canvas c(40, 40);
    // The offset centres the shrunken copy: a width of 8 gives an offset of 16.
    int off = (40 - small.width()) / 2;
    // Opacity falls with size, from 1 at full size toward 0.5.
    c.over(small, off, off, 0.5f + 0.5f * s);
    // The glow strengthens by 0.25 per frame as the ring shrinks around the centre; frame 0 has
    // none.
    if (frame > 0) glow(c, circle(20, 20, 8 * s + 2), 6, t.groundDetail[0], 0.25f * float(frame));
    return c;
}

Canvas drawDust(const Theme& t) {
    Canvas c(40, 40);
    ValueNoise n(t.seed + 77);
    // The specks use backdropDetail lightened by 30%.
    Rgba col = lighten(t.backdropDetail, 0.3f);
    for (int i = 0; i < 14; ++i) {
        float x = 4 + n.lattice(i, 1) * 32, y = 4 + n.lattice(i, 2) * 32;
        float r = 0.6f + n.lattice(i, 3) * 1.3f;
        c.fill(circle(x, y, r), withAlpha(col, 0.35f + 0.3f * n.lattice(i, 4)));
    }
    // A faint, soft-edged oval, feathered over 8 pixels, sits under the specks.
    c.fillSoft(ellipse(20, 22, 13, 9), solid(withAlpha(col, 0.12f)), 8);
    for (int i = 0; i < 3; ++i) {
        float x = 8 + n.lattice(i, 9) * 24, y = 8 + n.lattice(i, 10) * 24;
        // Three white sparkles are placed from their own lattice rows (9 and 10), so they do not
        // sit on the specks.
        c.fill(star(x, y, 4, 2.4f, 0.6f), withAlpha(hex(0xffffff), 0.45f));
    }
    return c;
}

}  // namespace qm::artgen
