// Drawings of the collectable, pushable and explosive objects.
#include "artgen/props.h"

#include <cmath>
#include <numbers>

namespace qm::artgen {

using namespace art;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Puts n points evenly on a circle starting at angleDegrees; in y-down coordinates the angle grows
// clockwise.
std::vector<Vec2> regular(float cx, float cy, float r, int n, float angleDegrees) {
    std::vector<Vec2> pts;
    for (int i = 0; i < n; ++i) {
        float a = (angleDegrees + 360.0f * float(i) / float(n)) * kPi / 180.0f;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return pts;
}

}  // namespace

void drawInfotron(Canvas& c, float cx, float cy, float r, float angleDegrees, float glowAmount) {
    // Subtracting 90 degrees puts the first vertex straight up when the angle is 0, since
    // sin(-90°) = -1; the inner ring uses the same angles so its vertices line up with the outer
    // ones.
    std::vector<Vec2> outer = regular(cx, cy, r, 6, angleDegrees - 90);
    std::vector<Vec2> inner = regular(cx, cy, r * 0.5f, 6, angleDegrees - 90);
    Shape hexa = polygon(outer);
    if (glowAmount > 0) glow(c, circle(cx, cy, r * 0.8f), r * 0.6f, hex(0x40ffb0), 0.55f * glowAmount);
    dropShadow(c, hexa, r * 0.08f, r * 0.14f, r * 0.15f, rgba(0, 0, 0, 0.55f));
    c.fill(hexa, linear(cx - r, cy - r, cx + r, cy + r, {{0, hex(0x9effd8)}, {0.5f, hex(0x1fc68a)}, {1, hex(0x0a5a46)}}));
    // Facets: each outer edge with the matching inner edge, lit by how it faces the top-left.
    for (int i = 0; i < 6; ++i) {
        int j = (i + 1) % 6;
        // Midpoint of outer edge i to j, relative to the centre, which gives the edge's outward
        // direction.
        Vec2 mid{(outer[i].x + outer[j].x) / 2 - cx, (outer[i].y + outer[j].y) / 2 - cy};
        float len = std::hypot(mid.x, mid.y);
        // Dot product with the top-left direction (-1, -1)/√2: an edge facing straight up gives
        // (0, -m) and facing = m/(m√2) ≈ 0.71; a zero-length vector counts as 0.
        float facing = len > 0 ? -(mid.x + mid.y) / (len * std::sqrt(2.0f)) : 0;
        Shape facet = polygon({outer[i], outer[j], inner[j], inner[i]});
        // Facets turned towards the light get a white wash and the others a dark green one, with
        // alpha proportional to |facing|.
        if (facing > 0) c.fill(facet, rgba(1, 1, 1, 0.35f * facing));
        else c.fill(facet, rgba(0, 0.1f, 0.05f, 0.4f * -facing));
    }
    Shape core = polygon(inner);
    c.fill(core, radial(cx - r * 0.15f, cy - r * 0.2f, r * 0.6f, hex(0xe8fff4), hex(0x40e0a0)));
    // Strokes are at least one pixel wide, so small infotrons keep their outline.
    c.stroke(hexa, std::max(1.0f, r * 0.07f), rgba(0.02f, 0.2f, 0.14f, 0.9f));
    c.stroke(core, std::max(0.6f, r * 0.04f), rgba(1, 1, 1, 0.45f));
    specular(c, cx - r * 0.3f, cy - r * 0.35f, r * 0.28f, r * 0.18f, 0.85f);
}

void drawBall(Canvas& c, const Theme& t, float cx, float cy, float r, float angleDegrees) {
    Shape sphere = circle(cx, cy, r);
    dropShadow(c, sphere, r * 0.1f, r * 0.18f, r * 0.18f, rgba(0, 0, 0, 0.6f));
    // Middle stop of the gradient, 45% of the way from light to dark.
    Rgba mid = mix(t.ballLight, t.ballDark, 0.45f);
    c.fill(sphere, radial(cx - r * 0.35f, cy - r * 0.4f, r * 1.55f, r * 1.55f,
                          {{0, t.ballLight}, {0.45f, mid}, {1, t.ballDark}}));
    // Surface markings turn with the ball; the light stays where it is.
    Canvas marks(c.width(), c.height());
    // Only the markings turn with the angle; the gradient and highlight stay fixed.
    auto turn = [&](const Shape& s) { return rotate(s, cx, cy, angleDegrees); };
    switch (t.kind) {
    case ThemeKind::Computer: {
        // A steel bearing: an equator seam with two rivets.
        marks.fill(turn(rect(cx - r, cy - r * 0.09f, 2 * r, r * 0.18f)), withAlpha(t.ballDetail, 0.75f));
        marks.fill(turn(circle(cx - r * 0.5f, cy, r * 0.12f)), withAlpha(t.ballLight, 0.9f));
        marks.fill(turn(circle(cx + r * 0.5f, cy, r * 0.12f)), withAlpha(t.ballLight, 0.9f));
        marks.fill(turn(arc(cx, cy, r * 0.62f, 200, 250, r * 0.07f)), withAlpha(t.ballDetail, 0.5f));
        break;
    }
    case ThemeKind::Forest: {
        // A mossy boulder: moss patches and a crack.
        marks.fill(turn(ellipse(cx - r * 0.3f, cy - r * 0.55f, r * 0.45f, r * 0.3f)), withAlpha(t.ballDetail, 0.85f));
        marks.fill(turn(ellipse(cx + r * 0.55f, cy + r * 0.2f, r * 0.25f, r * 0.35f)), withAlpha(t.ballDetail, 0.8f));
        marks.fill(turn(polyline({{cx - r * 0.6f, cy + r * 0.3f}, {cx - r * 0.2f, cy + r * 0.15f},
                                  {cx + r * 0.05f, cy + r * 0.5f}, {cx + r * 0.3f, cy + r * 0.55f}},
                                 r * 0.09f)),
                   withAlpha(t.ballDark, 0.8f));
        break;
    }
    case ThemeKind::Underground: {
        // A granite rock with a quartz vein and specks.
        marks.fill(turn(arc(cx - r * 0.9f, cy + r * 0.9f, r * 1.25f, 270, 360, r * 0.16f)), withAlpha(t.ballDetail, 0.8f));
        // Seven specks at angle steps of 2.4 rad; i % 4 sets their distance from the centre to
        // 0.25, 0.33, 0.41 or 0.49 r.
        for (int i = 0; i < 7; ++i) {
            float a = float(i) * 2.4f, d = r * (0.25f + 0.08f * float(i % 4));
            marks.fill(turn(circle(cx + d * std::cos(a), cy + d * std::sin(a), r * 0.07f)),
                       withAlpha(i % 2 ? t.ballDark : t.ballLight, 0.7f));
        }
        break;
    }
    case ThemeKind::Kitchen: {
        // A melon: dark stripes from pole to pole.
        for (int i = -2; i <= 2; ++i) {
            float off = float(i) * r * 0.42f;
            Shape stripe = ellipse(cx + off, cy, r * 0.12f * (1.0f - std::fabs(float(i)) * 0.2f), r * 1.05f);
            marks.fill(turn(stripe), withAlpha(t.ballDetail, 0.75f));
        }
        break;
    }
    }
    marks.clip(sphere);
    c.over(marks);
    // The dome and highlight come after the markings so the markings look curved with the surface.
    dome(c, sphere, 0.15f, 0.35f);
    c.stroke(sphere, std::max(1.0f, r * 0.06f), withAlpha(t.ballDark, 0.9f));
    specular(c, cx - r * 0.35f, cy - r * 0.42f, r * 0.32f, r * 0.2f, 0.8f);
}

void drawBomb(Canvas& c, float cx, float cy, float r, float spark) {
    // The body sits 0.1 r below centre, leaving room above it for the collar.
    Shape body = circle(cx, cy + r * 0.1f, r);
    dropShadow(c, body, r * 0.1f, r * 0.15f, r * 0.15f, rgba(0, 0, 0, 0.6f));
    // Fuse collar and cord.
    Shape collar = roundRect(cx + r * 0.25f, cy - r * 0.95f, r * 0.55f, r * 0.45f, r * 0.1f);
    // The fuse arc is centred up and to the right and drawn before the body, so the body covers
    // its lower end.
    Shape fuse = arc(cx + r * 1.05f, cy - r * 0.9f, r * 0.5f, 180, 280, r * 0.13f);
    c.fill(fuse, hex(0xc8a070));
    c.fill(body, radial(cx - r * 0.35f, cy - r * 0.3f, r * 1.5f, r * 1.5f,
                        {{0, hex(0x6a6e80)}, {0.5f, hex(0x262834)}, {1, hex(0x0c0c12)}}));
    // A red warning band round its middle.
    Shape band = intersect(body, rect(cx - r * 1.2f, cy - r * 0.05f, r * 2.4f, r * 0.36f));
    c.fill(band, linear(0, cy, 0, cy + r * 0.3f, hex(0xff5a3a), hex(0x8a1a10)));
    dome(c, body, 0.1f, 0.3f);
    // The collar is rotated 30 degrees and drawn after dome, so it is not darkened by the body's
    // shading.
    c.fill(rotate(collar, cx + r * 0.52f, cy - r * 0.72f, 30), linear(0, cy - r, 0, cy - r * 0.5f, hex(0xb0b4c0), hex(0x4a4e58)));
    specular(c, cx - r * 0.35f, cy - r * 0.25f, r * 0.3f, r * 0.2f, 0.7f);
    // The spark at the end of the fuse.
    float sx = cx + r * 1.05f + r * 0.5f * std::cos(280 * kPi / 180), sy = cy - r * 0.9f + r * 0.5f * std::sin(280 * kPi / 180);
    // Spark size swings once per unit of spark: 0 gives 0.35 r and 0.25 gives 0.5 r.
    float s = r * (0.35f + 0.15f * std::sin(spark * 2 * kPi));
    glow(c, circle(sx, sy, s * 0.6f), s, hex(0xffa020), 0.9f);
    // A five-point star repeats every 72 degrees, so spark 0 to 1 turns it by one point's step.
    c.fill(star(sx, sy, 5, s, s * 0.4f, spark * 72), hex(0xfff0a0));
}

void drawHeart(Canvas& c, float cx, float cy, float size, Rgba colour) {
    float s = size / 2;
    // Two circles form the lobes and a triangle the point; size is the full width, so s is half of
    // it.
    Shape heart = unite(unite(circle(cx - s * 0.48f, cy - s * 0.22f, s * 0.52f), circle(cx + s * 0.48f, cy - s * 0.22f, s * 0.52f)),
                        polygon({{cx - s * 0.97f, cy - s * 0.05f}, {cx + s * 0.97f, cy - s * 0.05f}, {cx, cy + s * 0.95f}}));
    dropShadow(c, heart, s * 0.08f, s * 0.14f, s * 0.14f, rgba(0, 0, 0, 0.55f));
    c.fill(heart, radial(cx - s * 0.4f, cy - s * 0.4f, s * 1.6f, lighten(colour, 0.45f), darken(colour, 0.45f)));
    bevel(c, heart, s * 0.25f, 0.35f, 0.3f);
    specular(c, cx - s * 0.45f, cy - s * 0.35f, s * 0.22f, s * 0.14f, 0.9f);
}

void drawCharge(Canvas& c, float x, float y, float size) {
    float r = size * 0.12f;
    Shape box = roundRect(x, y, size, size, r);
    dropShadow(c, box, size * 0.05f, size * 0.08f, size * 0.08f, rgba(0, 0, 0, 0.6f));
    c.fill(box, linear(x, y, x + size, y + size, hex(0xff7a3a), hex(0xa02810)));
    // Hazard stripes across the top and bottom bands.
    Canvas stripes(c.width(), c.height());
    // Diagonal parallelograms every 0.22 size, with i from -4 to 7 so they cover the box on both
    // sides.
    for (int i = -4; i < 8; ++i) {
        float sx = x + float(i) * size * 0.22f;
        stripes.fill(polygon({{sx, y + size}, {sx + size * 0.11f, y + size}, {sx + size * 0.11f + size, y}, {sx + size, y}}),
                     hex(0x1a1410));
    }
    Shape bands = unite(rect(x, y, size, size * 0.2f), rect(x, y + size * 0.8f, size, size * 0.2f));
    // Yellow bands plus the stripes over them, clipped to the bands within the rounded box, so
    // stripes only show in the bands and the corners stay round.
    Canvas yellow(c.width(), c.height());
    yellow.fill(bands, hex(0xffd030));
    yellow.over(stripes);
    yellow.clip(intersect(bands, box));
    c.over(yellow);
    // A lightning bolt on the label.
    float cx = x + size / 2, cy = y + size / 2;
    Shape label = roundRect(x + size * 0.18f, y + size * 0.26f, size * 0.64f, size * 0.48f, size * 0.06f);
    c.fill(label, hex(0xfff4e0));
    Shape bolt = polygon({{cx + size * 0.05f, cy - size * 0.2f}, {cx - size * 0.14f, cy + size * 0.03f},
                          {cx - size * 0.01f, cy + size * 0.03f}, {cx - size * 0.06f, cy + size * 0.2f},
                          {cx + size * 0.14f, cy - size * 0.04f}, {cx + size * 0.01f, cy - size * 0.04f}});
    c.fill(bolt, hex(0xd02010));
    // The bevel and outline come last and sit over the bands and label.
    bevel(c, box, size * 0.12f, 0.5f, 0.45f);
    c.stroke(box, std::max(1.0f, size * 0.04f), hex(0x3a0c04));
}

void drawFallingCharge(Canvas& c, float cx, float cy, float size) {
    float s = size / 2;
    // A drop: narrow cap on top, heavy round bottom.
    Shape drop = unite(circle(cx, cy + s * 0.22f, s * 0.72f),
                       polygon({{cx - s * 0.42f, cy - s * 0.25f}, {cx, cy - s * 0.98f}, {cx + s * 0.42f, cy - s * 0.25f},
                                {cx + s * 0.62f, cy + s * 0.1f}, {cx - s * 0.62f, cy + s * 0.1f}}));
    dropShadow(c, drop, s * 0.08f, s * 0.14f, s * 0.14f, rgba(0, 0, 0, 0.6f));
    c.fill(drop, radial(cx - s * 0.3f, cy - s * 0.1f, s * 1.4f, s * 1.4f,
                        {{0, hex(0xd8a0ff)}, {0.5f, hex(0x8a36c8)}, {1, hex(0x3a0c5a)}}));
    // Downward chevrons: it falls.
    for (int i = 0; i < 2; ++i) {
        // Two chevrons, 0.34 s apart, point downward.
        float y = cy - s * 0.05f + float(i) * s * 0.34f;
        c.fill(polyline({{cx - s * 0.34f, y}, {cx, y + s * 0.26f}, {cx + s * 0.34f, y}}, s * 0.16f), hex(0xffe040));
    }
    bevel(c, drop, s * 0.25f, 0.45f, 0.4f);
    // The outline is at least one pixel wide, so small drops stay outlined.
    c.stroke(drop, std::max(1.0f, s * 0.07f), hex(0x24063a));
    specular(c, cx - s * 0.28f, cy - s * 0.2f, s * 0.2f, s * 0.14f, 0.8f);
}

}  // namespace qm::artgen
