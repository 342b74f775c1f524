// Eddie and Murphy: body, face and feet drawn from a pose, and their animation strips.
#include "artgen/characters.h"

#include <cmath>
#include <numbers>

namespace qm::artgen {

using namespace art;

namespace {

// Single-precision π, used to turn the fur-stroke index into an angle in radians.
constexpr float kPi = std::numbers::pi_v<float>;

// Per-hero colour set and body radii, in the 40 x 40 design space, that drawHero reads for every
// part.
struct Look {
    Rgba light, mid, dark, feet, accent;
    float rx, ry;  // body radii
};

// Picks Eddie's warm palette or Murphy's blue one; Eddie's radii (14 x 13.5) make him nearly
// round, Murphy's (11 x 13.8) taller than wide.
Look lookOf(Hero hero, bool dead) {
    Look l{};
    if (hero == Hero::Eddie) l = {hex(0xffe070), hex(0xffa830), hex(0xc0501a), hex(0x8a3010), hex(0xff6a8a), 14.0f, 13.5f};
    else l = {hex(0x9af0ff), hex(0x3aa8e8), hex(0x1a4a9a), hex(0x1a2a5a), hex(0xe0304a), 11.0f, 13.8f};
    // A dead hero gets the same shiftHsv applied to body and feet colours; accent is left alone,
    // so Murphy's quill keeps its colour.
    if (dead) {
        auto grey = [](Rgba c) { return shiftHsv(c, 0, 0.2f, 0.75f); };
        l.light = grey(l.light);
        l.mid = grey(l.mid);
        l.dark = grey(l.dark);
        l.feet = grey(l.feet);
    }
    return l;
}

// Draws in the 40 x 40 design space onto a canvas `s` times larger.
struct Pen {
    // Borrowed, not owned: the canvas must outlive the Pen.
    Canvas& c;
    // Pixels per design unit; 1 gives a 40 x 40 picture.
    float s;
    // Scales about the origin, so design point (20, 20) lands at (20s, 20s).
    Shape sc(const Shape& shape) const { return scale(shape, 0, 0, s, s); }
    // Wraps a paint so it is still sampled in design units: with s = 2, pixel (40, 30) reads the
    // paint at (20, 15).
    Paint sp(const Paint& p) const {
        float k = s;
        // Captures the paint by value, so the wrapper stays valid after the argument is gone.
        return [p, k](float x, float y) { return p(x / k, y / k); };
    }
    // Returns pixel sizes, not design sizes; drawEye uses them to make an overlay layer the same
    // size as the canvas.
    int width() const { return c.width(); }
    int height() const { return c.height(); }
    // Each drawing call scales the shape, and any lengths such as widths, feathers and offsets, by
    // s before passing them on.
    void fill(const Shape& shape, const Paint& p) { c.fill(sc(shape), sp(p)); }
    void fill(const Shape& shape, Rgba col) { c.fill(sc(shape), col); }
    void fillSoft(const Shape& shape, const Paint& p, float feather) { c.fillSoft(sc(shape), sp(p), feather * s); }
    void stroke(const Shape& shape, float w, Rgba col) { c.stroke(sc(shape), w * s, col); }
    void shadow(const Shape& shape, float dx, float dy, float r, Rgba col) { dropShadow(c, sc(shape), dx * s, dy * s, r * s, col); }
    // Only the shape is scaled here; hi and lo pass through unchanged.
    void domed(const Shape& shape, float hi, float lo) { dome(c, sc(shape), hi, lo); }
    void bevelled(const Shape& shape, float w, float hi, float lo) { bevel(c, sc(shape), w * s, hi, lo); }
    void shine(float x, float y, float rx, float ry, float k) { specular(c, x * s, y * s, rx * s, ry * s, k); }
};

// Draws one eye in design units in one of three forms: a strain chevron, a closed arc, or an open
// white with a pupil clipped inside it.
void drawEye(Pen& c, float x, float y, float rx, float ry, float lookX, float lookY, float blink, bool strain,
             float tilt) {
    // Strain wins over blink and look; tilt pulls the two outer ends of the chevron towards its
    // middle line.
    if (strain) {
        // Squeezed shut with effort: a bold chevron.
        c.fill(polyline({{x - rx, y - ry * 0.5f + tilt}, {x + rx * 0.6f, y}, {x - rx, y + ry * 0.5f - tilt}}, 1.6f),
               hex(0x201010));
        return;
    }
    float open = 1.0f - blink;
    // Eyes less than 15% open are drawn as a shut arc: blink 0.9 gives open 0.1, so only the arc
    // is drawn.
    if (open < 0.15f) {
        c.fill(arc(x, y - ry * 0.2f, rx, 20, 160, 1.4f), hex(0x201010));
        return;
    }
    // A part-blink flattens the white vertically, keeping its width.
    Shape white = ellipse(x, y, rx, ry * open);
    c.fill(white, radial(x - rx * 0.3f, y - ry * 0.4f, rx * 1.6f, hex(0xffffff), hex(0xc8d0e0)));
    // The pupil goes on its own full-size layer so it can be clipped to the white; drawn directly,
    // a pupil pushed sideways or a half-closed lid would let it spill past the eye.
    Canvas pupilLayer(c.width(), c.height());
    Pen pupil{pupilLayer, c.s};
    // lookX moves the pupil up to 0.45 of the eye's half-width, for example rx 3.6 and lookX -1
    // give px = x - 1.62, with a slight downward bias of 0.1 ry.
    float px = x + lookX * rx * 0.45f, py = y + lookY * ry * 0.3f + ry * 0.1f;
    pupil.fill(circle(px, py, rx * 0.58f), hex(0x1a1420));
    pupil.fill(circle(px - rx * 0.2f, py - rx * 0.22f, rx * 0.2f), hex(0xffffff));
    // clip works in pixels, so the white is scaled with c.sc before clipping.
    pupilLayer.clip(c.sc(white));
    c.c.over(pupilLayer);
    // The rim is stroked last so it sits over the pupil's clipped edge.
    c.stroke(white, 0.8f, rgba(0.1f, 0.05f, 0.05f, 0.7f));
}

// Two crossed strokes with half-size s form an X.
void drawDeadEye(Pen& c, float x, float y, float s) {
    c.fill(line(x - s, y - s, x + s, y + s, 1.6f), hex(0x201010));
    c.fill(line(x - s, y + s, x + s, y - s, 1.6f), hex(0x201010));
}

}  // namespace

// Builds one frame by layering ground shadow, feet, quill, body, markings, shading and face; the
// dead pose returns early, before any live face is drawn.
Canvas drawHero(Hero hero, const Pose& p, float scaleBy) {
    // Canvas side is 40 x scale rounded, so scale 1.5 gives 60 x 60.
    Canvas canvas(int(std::lround(40 * scaleBy)), int(std::lround(40 * scaleBy)));
    Pen c{canvas, scaleBy};
    Look l = lookOf(hero, p.dead);
    // dir is -1 for left, +1 for right, and 0 for front and back, so sideways offsets vanish in
    // the front and back views.
    float dir = p.facing == Facing::Left ? -1.0f : (p.facing == Facing::Right ? 1.0f : 0.0f);
    float squash = p.dead ? 0.38f : p.squash;
    // Squash trades height for width: Eddie at squash 0.1 gets rx 14 x 1.06 = 14.84 and ry 13.5 x
    // 0.9 = 12.15.
    float rx = l.rx * (1 + squash * 0.6f), ry = l.ry * (1 - squash);
    float groundY = 37.5f;
    // cy + ry = groundY - 3.5 - bob, so the body's bottom stays at the same height whatever ry is,
    // and only bob lifts it.
    float cx = 20 + p.lean * dir, cy = groundY - 3.5f - ry - p.bob;
    // Murphy's body joins a lower ellipse with a narrower upper one, giving the egg outline.
    Shape body = hero == Hero::Eddie ? ellipse(cx, cy, rx, ry)
                                     : unite(ellipse(cx, cy + ry * 0.12f, rx, ry * 0.88f),
                                             ellipse(cx, cy - ry * 0.2f, rx * 0.85f, ry * 0.8f));

    // Ground shadow.
    c.fillSoft(ellipse(20 + p.lean * dir * 0.5f, groundY + 0.5f, rx * 0.9f, 2.6f), solid(rgba(0, 0, 0, 0.45f)), 3);

    // Feet (behind the body): apart when walking, one forward.
    auto foot = [&](float fx, float fy, float w) {
        Shape f = ellipse(fx, fy, w, 3.0f);
        // Each foot is lit from above, shading light at its top edge to dark at its bottom edge.
        c.fill(f, linear(0, fy - 3, 0, fy + 3, lighten(l.feet, 0.3f), darken(l.feet, 0.3f)));
        c.bevelled(f, 1.5f, 0.3f, 0.3f);
    };
    // A dead hero has no feet.
    if (!p.dead) {
        float spread = dir == 0 ? 6.5f : 3.5f;
        float fy = groundY - 1.5f;
        float s = p.step;
        if (dir == 0) {
            // Front and back views: a positive step lifts the left foot and a negative one the
            // right, by 2.5 x |step|; step 1 puts the left foot at fy - 2.5.
            foot(cx - spread, fy - std::max(0.0f, s) * 2.5f, 4.2f);
            foot(cx + spread, fy - std::max(0.0f, -s) * 2.5f, 4.2f);
        } else {
            // Side view: the feet swap by 4 x step along the facing direction, and subtracting 0.8
            // lean leaves the feet only 0.2 lean forward while the body moves the full lean.
            foot(cx - dir * 2 + dir * s * 4 - p.lean * dir * 0.8f, fy, 4.6f);
            foot(cx + dir * 3 - dir * s * 4 - p.lean * dir * 0.8f, fy - std::fabs(s) * 1.2f, 4.6f);
        }
    }

    // Murphy's quill sits behind his head.
    if (hero == Hero::Murphy) {
        // The quill is drawn before the body, so the body hides its base; it sits behind the head,
        // opposite the facing side.
        float qx = cx - dir * 3, qy = cy - ry * 0.8f;
        // Angle in degrees: 60 when dead, otherwise -35, a further 12 per unit of dir, plus 3 per
        // pixel of bob; facing right with no bob gives -47.
        float sway = p.dead ? 60.0f : -35.0f - dir * 12.0f + p.bob * 3;
        // The quill is rotated about its base so it pivots there.
        Shape quill = rotate(unite(ellipse(qx, qy - 5.5f, 2.8f, 6.5f), line(qx, qy - 1, qx, qy + 3, 1.3f)), qx, qy + 2, sway);
        c.fill(quill, linear(qx, qy - 12, qx, qy + 2, lighten(l.accent, 0.4f), darken(l.accent, 0.35f)));
        // The highlight uses the same angle and pivot, so it stays on the quill.
        c.fill(rotate(line(qx, qy - 10.5f, qx, qy + 1, 0.8f), qx, qy + 2, sway), rgba(1, 1, 1, 0.7f));
    }

    // The shadow goes down first so the body fill covers its inner part.
    c.shadow(body, 0.8f, 1.2f, 1.5f, rgba(0, 0, 0, 0.35f));
    // The gradient centre sits up and to the left, matching the highlight drawn later.
    c.fill(body, radial(cx - rx * 0.4f, cy - ry * 0.45f, rx * 1.8f, ry * 1.8f, {{0, l.light}, {0.5f, l.mid}, {1, l.dark}}));
    if (hero == Hero::Eddie) {
        // Fur: short strokes round the edge.
        ValueNoise n(77);
        for (int i = 0; i < 26; ++i) {
            float a = float(i) / 26.0f * 2 * kPi;
            float len = 2.0f + n.lattice(i, 3) * 1.6f;
            // Each stroke starts len inside the edge and ends 0.6 outside it, 0.08 rad further
            // round, so it leans.
            float x0 = cx + (rx - len) * std::cos(a), y0 = cy + (ry - len) * std::sin(a);
            float x1 = cx + (rx + 0.6f) * std::cos(a + 0.08f), y1 = cy + (ry + 0.6f) * std::sin(a + 0.08f);
            // In y-down coordinates sin(a) < -0.2 is the upper rim, which gets light strands; the
            // rest get dark ones.
            c.fill(line(x0, y0, x1, y1, 1.1f), withAlpha(std::sin(a) < -0.2f ? l.light : l.dark, 0.55f));
        }
        // Tuft on top.
        float tx = cx - dir * 2;
        // Five points make two spikes, and the tuft moves two units away from the facing side.
        c.fill(polygon({{tx - 4, cy - ry + 2}, {tx - 2, cy - ry - 3.5f}, {tx, cy - ry + 1}, {tx + 2.5f, cy - ry - 4.2f},
                        {tx + 4, cy - ry + 2}}),
               l.mid);
    } else {
        // Murphy's scarf.
        Shape scarf = intersect(body, rect(cx - rx - 1, cy + ry * 0.18f, 2 * rx + 2, 4.2f));
        // The band is already clipped to the body by intersect, so the gradient only has to run
        // vertically across its 4 units.
        c.fill(scarf, linear(0, cy + ry * 0.18f, 0, cy + ry * 0.18f + 4, hex(0xffd040), hex(0xc07a10)));
        // The loose end trails on the side away from dir, and step x 2 moves its tip up or down as
        // the hero walks.
        if (p.facing != Facing::Front && !p.dead) {
            float tx = cx - dir * rx * 0.9f;
            float ty = cy + ry * 0.25f;
            float wave = p.step * 2;
            c.fill(polygon({{tx, ty}, {tx - dir * 6, ty + 3 + wave}, {tx - dir * 5, ty + 6 + wave}, {tx, ty + 3.5f}}),
                   hex(0xd89020));
        }
    }
    // The shading, outline and highlight come after the fur, tuft and scarf, so those are shaded
    // along with the body.
    c.domed(body, 0.12f, 0.25f);
    c.bevelled(body, 3.0f, 0.25f, 0.2f);
    c.stroke(body, 1.0f, withAlpha(darken(l.dark, 0.5f), 0.85f));
    c.shine(cx - rx * 0.42f, cy - ry * 0.5f, rx * 0.28f, ry * 0.16f, 0.7f);

    // Face.
    float eyeY = cy - ry * (hero == Hero::Eddie ? 0.18f : 0.3f);
    // Murphy's eyes are slightly narrower and taller than Eddie's.
    float erx = hero == Hero::Eddie ? 3.6f : 3.4f, ery = hero == Hero::Eddie ? 4.4f : 5.0f;
    // Dead face: X eyes, a downturned arc and three stars, then the early return.
    if (p.dead) {
        drawDeadEye(c, cx - 5, eyeY, 2.4f);
        drawDeadEye(c, cx + 5, eyeY, 2.4f);
        c.fill(arc(cx, eyeY + 8, 3.5f, 200, 340, 1.3f), hex(0x201010));
        // Little stars circling the head.
        for (int i = 0; i < 3; ++i) {
            float a = float(i) * 2.1f;
            // The stars sit on a flat ellipse, 11 wide and 2.5 tall, 3 units above the head, at
            // angles 0, 2.1 and 4.2 rad.
            float sx = cx + 11 * std::cos(a), sy = cy - ry - 3 + 2.5f * std::sin(a);
            c.fill(star(sx, sy, 5, 2.6f, 1.1f), hex(0xfff080));
        }
        return canvas;
    }
    // The front face has two matching eyes, pink cheeks and a smile.
    if (p.facing == Facing::Front) {
        drawEye(c, cx - 5.2f, eyeY, erx, ery, p.lookX, 0, p.blink, p.strain, 0);
        drawEye(c, cx + 5.2f, eyeY, erx, ery, p.lookX, 0, p.blink, p.strain, 0);
        c.fill(ellipse(cx - 9.5f, eyeY + 5.5f, 2.4f, 1.4f), withAlpha(hex(0xff7090), 0.55f));
        c.fill(ellipse(cx + 9.5f, eyeY + 5.5f, 2.4f, 1.4f), withAlpha(hex(0xff7090), 0.55f));
        // The mouth arc runs from 20 to 160 degrees, which is the lower half in y-down
        // coordinates, so it reads as a smile.
        if (hero == Hero::Eddie) c.fill(arc(cx, eyeY + 4.5f, 3.2f, 20, 160, 1.3f), hex(0x4a1a10));
        else c.fill(arc(cx, eyeY + 5.5f, 2.6f, 10, 170, 1.2f), hex(0x10203a));
    } else if (p.facing == Facing::Back) {
        // Back view: no face; a darker patch and, for Eddie, a stubby tail.
        if (hero == Hero::Eddie) {
            // The tail sits low on the body in the back view.
            Shape tail = circle(cx, cy + ry * 0.55f, 3.0f);
            c.fill(tail, radial(cx - 1, cy + ry * 0.5f, 3.5f, l.light, l.mid));
            c.fill(arc(cx, cy - ry * 0.1f, rx * 0.6f, 200, 340, 1.0f), withAlpha(l.dark, 0.5f));
        } else {
            c.fill(ellipse(cx, cy - ry * 0.1f, rx * 0.5f, ry * 0.45f), withAlpha(l.dark, 0.25f));
        }
    } else {
        // The side face shifts 0.38 rx towards the facing side; the near eye is drawn wider than
        // the far one, which gets 0.7 of the width, to show depth.
        float fx = cx + dir * rx * 0.38f;
        // The pupils look 0.8 towards the facing side; only the near eye's chevron is tilted, and
        // only when straining.
        drawEye(c, fx + dir * 1.5f, eyeY, erx * 0.9f, ery, dir * 0.8f, 0, p.blink, p.strain, p.strain ? 0.5f : 0);
        drawEye(c, fx - dir * 5.0f, eyeY, erx * 0.7f, ery * 0.95f, dir * 0.8f, 0, p.blink, p.strain, 0);
        // Straining gives a flat line for a mouth; otherwise the arc's angle range is mirrored by
        // dir so the smile curves the right way.
        if (p.strain) c.fill(line(fx - dir * 1, eyeY + 6, fx + dir * 4, eyeY + 6, 1.4f), hex(0x3a1010));
        else c.fill(arc(fx + dir * 1.5f, eyeY + 5.0f, 2.4f, dir > 0 ? 10 : 80, dir > 0 ? 100 : 170, 1.2f), hex(0x3a1010));
        c.fill(ellipse(fx - dir * 4.5f, eyeY + 6, 2.2f, 1.3f), withAlpha(hex(0xff7090), 0.5f));
        // Only the push poses set lean, so only they get hands and a sweat drop.
        if (p.lean != 0) {
            // Hands pressed against what is being pushed.
            float hx = cx + dir * (rx - 1.0f);
            for (int i = 0; i < 2; ++i) {
                Shape hand = ellipse(hx, cy + 2 + float(i) * 5, 2.8f, 2.3f);
                c.fill(hand, radial(hx - 1, cy + 1 + float(i) * 5, 3.5f, l.light, l.dark));
                c.stroke(hand, 0.7f, withAlpha(darken(l.dark, 0.5f), 0.8f));
            }
            // Effort drops.
            c.fill(ellipse(cx - dir * (rx + 1), cy - ry * 0.6f, 1.2f, 1.8f), hex(0xa0e0ff));
        }
    }
    return canvas;
}

// Adds every strip at scale 1, so each frame is 40 x 40 and one pattern.
void addHeroPictures(PackageBuilder& pkg, Hero hero) {
    const bool eddie = hero == Hero::Eddie;
    // Eddie's strips are named from "ball" and Murphy's from "eddie", matching the names the
    // header lists.
    const std::string base = eddie ? "ball" : "eddie";
    // Captures the pose function by reference, which works because makeFrames calls it straight
    // away.
    auto frames = [&](int n, const std::function<Pose(int)>& pose) {
        return makeFrames(n, [&](int i) { return drawHero(hero, pose(i)); });
    };
    // Standing, with the four fidget frames: blink, look one way, the other, a little hop.
    pkg.addFrames(base, frames(4, [](int i) {
                      Pose p;
                      // The comma operator sets both fields in one if: frame 0 is the default
                      // pose, 1 blinks, 2 looks left and hops one pixel, 3 looks right.
                      if (i == 1) p.blink = 1, p.squash = 0.05f;
                      if (i == 2) p.lookX = -1, p.squash = -0.04f, p.bob = 1;
                      if (i == 3) p.lookX = 1, p.squash = 0.08f;
                      return p;
                  }));
    // Two-frame walk: frame 0 has step +1, a one-pixel bob and a slight stretch; frame 1 has step
    // -1 and a slight squash.
    auto walk = [](Facing f) {
        return [f](int i) {
            Pose p;
            p.facing = f;
            p.step = i == 0 ? 1.0f : -1.0f;
            p.bob = i == 0 ? 1.0f : 0.0f;
            p.squash = i == 0 ? -0.04f : 0.05f;
            return p;
        };
    };
    pkg.addFrames(base + "sus", frames(2, walk(Facing::Back)));
    pkg.addFrames(base + "jos", frames(2, walk(Facing::Front)));
    pkg.addFrames(base + "s", frames(2, walk(Facing::Left)));
    pkg.addFrames(base + "d", frames(2, walk(Facing::Right)));
    // Only Eddie gets push strips.
    if (eddie) {
        auto push = [](Facing f) {
            return [f](int i) {
                Pose p;
                p.facing = f;
                // Lean grows from 2.0 to 2.8 between the two frames, so the push appears to strain
                // forward.
                p.lean = 2.0f + float(i) * 0.8f;
                p.squash = 0.1f;
                p.step = i == 0 ? 0.6f : -0.6f;
                p.strain = true;
                return p;
            };
        };
        pkg.addFrames("ballid", frames(2, push(Facing::Right)));
        pkg.addFrames("ballis", frames(2, push(Facing::Left)));
    }
    // A single dead frame, which drawHero finishes early.
    pkg.addFrames(base + "mort", frames(1, [](int) {
                      Pose p;
                      p.dead = true;
                      return p;
                  }));
}

}  // namespace qm::artgen
