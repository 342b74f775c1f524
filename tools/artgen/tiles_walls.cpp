// Walls of the tile sets: hard theme material for what never breaks, bricks and timber for
// what a blast clears, and the large painted objects.
#include "artgen/tiles_walls.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "artgen/props.h"
#include "levelsfile/tile_catalogue.h"

namespace qm::artgen {

using namespace art;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The theme's hard material: brushed steel, mossy stone, granite or glazed tile.
Paint hardPaint(const Theme& t, std::uint32_t seed, float x0, float y0, float x1, float y1) {
    // The noise is keyed on both the theme seed and the caller's seed, so callers that pass
    // different seeds (59, 61, 300, 400 and so on) get different textures in the same theme.
    ValueNoise n(t.seed * 7 + seed);
    // The base runs from wallLight at the first corner of the box, through wall at 35%, to
    // wallDark at the far corner. Each branch below changes this colour per pixel. The lambdas
    // capture base and n by value, so the returned Paint still holds them after this function
    // returns.
    Paint base = linear(x0, y0, x1, y1, {{0, t.wallLight}, {0.35f, t.wall}, {1, t.wallDark}});
    switch (t.kind) {
    case ThemeKind::Computer:
        return [=](float x, float y) {
            Rgba c = base(x, y);
            // The x scale is 12 and the y scale is 1.5, so the features stretch long and flat
            // along x, like brushing streaks. Subtracting 0.5 centres the value, so positive g
            // lightens and negative g darkens. For example, g = 0.2 lightens by 0.03 and g = -0.3
            // darkens by 0.045.
            float g = n.fbm(x / 12, y / 1.5f, 2) - 0.5f;
            return g > 0 ? lighten(c, g * 0.15f) : darken(c, -g * 0.15f);
        };
    case ThemeKind::Forest:
        return [=](float x, float y) {
            Rgba c = base(x, y);
            float g = n.fbm(x / 5, y / 5, 3) - 0.5f;
            // Offsetting x by 3 separates the moss pattern from the stone pattern g, which uses
            // the same noise object.
            float moss = n.fbm(x / 9 + 3, y / 9, 2);
            // Darkening is weighted 0.35 against 0.25 for lightening, so pits show more than
            // raised spots.
            c = g > 0 ? lighten(c, g * 0.25f) : darken(c, -g * 0.35f);
            // Moss appears only above 0.64. Its blend is (moss - 0.64) * 4, capped at 0.8. So moss
            // = 0.7 gives 0.24, while moss = 0.9 would give 1.04 and is held to 0.8.
            return moss > 0.64f ? mix(c, hex(0x4a7a2a), std::min(0.8f, (moss - 0.64f) * 4)) : c;
        };
    case ThemeKind::Underground:
        return [=](float x, float y) {
            Rgba c = base(x, y);
            float g = n.fbm(x / 4, y / 4, 3) - 0.5f;
            // lattice is sampled on integer cells of x * 1.3, so each cell is about 0.77 units
            // wide: specks under a pixel rather than smooth blobs.
            float speck = n.lattice(int(x * 1.3f), int(y * 1.3f));
            c = g > 0 ? lighten(c, g * 0.25f) : darken(c, -g * 0.4f);
            // Only cells near the two extremes are marked: above 0.985 is a light fleck, below
            // 0.015 a dark one, and everything between keeps the stone colour.
            return speck > 0.985f ? lighten(c, 0.18f) : (speck < 0.015f ? darken(c, 0.25f) : c);
        };
    case ThemeKind::Kitchen:
    default:
        // Kitchen and any kind not listed above share this branch.
        return [=](float x, float y) {
            Rgba c = base(x, y);
            float g = n.fbm(x / 14, y / 14, 2) - 0.5f;
            // The constant 0.04 biases the glaze brighter than the base gradient. For example, g =
            // -0.25 still lightens by 0.02, and only g below -0.5 would give a negative amount.
            return lighten(c, g * 0.08f + 0.04f);
        };
    }
}

void rivet(Canvas& c, const Theme& t, float x, float y, float r = 2.2f) {
    // The shadow is drawn first so the dome covers it. The radial highlight centre sits 0.4r up
    // and left of the middle with radius 1.6r. At the default r = 2.2 that is an offset of 0.88
    // and a radius of 3.52.
    Shape s = circle(x, y, r);
    dropShadow(c, s, 0.5f, 0.8f, 0.8f, rgba(0, 0, 0, 0.6f));
    c.fill(s, radial(x - r * 0.4f, y - r * 0.4f, r * 1.6f, lighten(t.wallLight, 0.4f), t.wallDark));
}

// A hard block filling `s`, bevelled, outlined.
void hardBlock(Canvas& c, const Theme& t, const Shape& s, std::uint32_t seed, float bevelWidth = 4.0f) {
    // The paint's gradient is spanned on the shape's own bounding box, so the light corner tracks
    // the shape, not the canvas. Fill, bevel, then outline is the order, so the dark stroke stays
    // on top of the bevel's edge lighting.
    c.fill(s, hardPaint(t, seed, s.box.x0, s.box.y0, s.box.x1, s.box.y1));
    bevel(c, s, bevelWidth, 0.5f, 0.55f);
    c.stroke(s, 1.0f, withAlpha(darken(t.wallDark, 0.5f), 0.9f));
}

// Bricks in running bond over a rectangle.
void bricks(Canvas& c, const Theme& t, float x, float y, float w, float h, float rowH, float brickW, std::uint32_t seed,
            float hueShift = 0) {
    ValueNoise n(t.seed + seed);
    // The mortar fills the whole rectangle first. Each brick below is inset 1 unit on every side,
    // so mortar shows as 2-unit joints.
    c.fill(rect(x, y, w, h), darken(t.mortar, 0.1f));
    // rows is rounded up so a partial last row is still drawn and clipped. h 40 with rowH 10 gives
    // 4 rows, rowH 8 gives 5, and the 80-high block wall gives 8.
    int rows = int(std::ceil(h / rowH));
    for (int r = 0; r < rows; ++r) {
        float by = y + float(r) * rowH;
        // Odd rows start half a brick to the left, which makes the running bond. With brickW 20,
        // row 0 bricks start at 0 and 20, and row 1 bricks start at -10, 10 and 30.
        float shift = (r % 2) ? brickW / 2 : 0;
        for (float bx = x - shift; bx < x + w; bx += brickW) {
            // The colour value is keyed on the brick's integer x and its row, so each brick gets
            // its own tint. The hue moves by up to ±6 around hueShift; for example, v = 0.9 shifts
            // it by hueShift + 4.8.
            float v = n.lattice(int(bx), r);
            Rgba col = shiftHsv(mix(t.brick, lighten(t.brick, 0.2f), v), hueShift + (v - 0.5f) * 12, 1, 1);
            // Intersecting with the area trims bricks that hang past either side. The half-offset
            // row's first brick at -10 keeps only its right half.
            Shape b = intersect(roundRect(bx + 1, by + 1, brickW - 2, rowH - 2, 1.5f), rect(x, y, w, h));
            // The grain seed changes per row, so the grain does not line up from one course to the
            // next.
            c.fill(b, grain(linear(bx, by, bx + brickW, by + rowH, lighten(col, 0.12f), darken(col, 0.15f)), 0.08f, 3,
                            t.seed + std::uint32_t(r)));
            bevel(c, b, 2, 0.35f, 0.4f);
        }
    }
}

// The 40 x 40 canvas that each single-cell tile in this file starts from.
Canvas cell() { return Canvas(40, 40); }

// A horizontal wooden board with grain.
void board(Canvas& c, float x, float y, float w, float h, Rgba wood, std::uint32_t seed) {
    // The noise is divided by 30 in x and 2.2 in y, so the streaks run along the board's length
    // like wood grain. g blends between a darker and a lighter version of the wood.
    ValueNoise n(seed);
    Shape s = roundRect(x, y, w, h, 2);
    c.fill(s, [=](float px, float py) {
        float g = n.fbm(px / 30, py / 2.2f, 3);
        return mix(darken(wood, 0.25f), lighten(wood, 0.12f), g);
    });
    bevel(c, s, 2.5f, 0.35f, 0.45f);
    c.stroke(s, 0.8f, withAlpha(darken(wood, 0.6f), 0.9f));
}

}  // namespace

// The steps run in order: the solid block, then the sunken niche (4.5 to 35.5), then the prop
// scaled to 34 x 34 at offset 3. The prop goes on its own canvas so its alpha can serve as the
// silhouette for two shadows: a zero-offset dark halo that rings it, and an offset softer one for
// depth. The prop (3 to 37) slightly overlaps the niche's rim.
Canvas mountedProp(const Theme& t, std::uint32_t seed, const Canvas& prop) {
    // Part of a wall that blocks the way, never something to pick up or floor to walk on: the
    // prop is shrunk into the niche and ringed with a dark edge against it.
    Canvas c(40, 40);
    hardBlock(c, t, roundRect(0.5f, 0.5f, 39, 39, 3), seed);
    Shape niche = roundRect(4.5f, 4.5f, 31, 31, 3);
    c.fill(niche, linear(0, 4, 0, 36, darken(t.wallDark, 0.35f), mix(t.wallDark, t.wall, 0.45f)));
    innerShadow(c, niche, 3, 0.75f);
    Canvas placed(40, 40);
    // resized takes both sizes, so a prop that is not square is stretched to 34 x 34.
    placed.over(prop.resized(34, 34), 3, 3);
    dropShadow(c, placed, 0, 0, 1.2f, rgba(0, 0, 0, 0.95f));
    dropShadow(c, placed, 1, 1.5f, 1.5f, rgba(0, 0, 0, 0.5f));
    c.over(placed);
    return c;
}

Canvas drawBorder(const Theme& t, int code) {
    Canvas c = cell();
    // Only the two straight codes draw a beam; every other code falls through to the corner cap.
    if (code == tile::kBorderHorizontal || code == tile::kBorderVertical) {
        // A beam along the edge, symmetric across so it serves both sides.
        bool horizontal = code == tile::kBorderHorizontal;
        // The beam spans the whole tile along its length, so adjacent border tiles join
        // seamlessly. Across, it spans 2 to 38, centred on 20.
        Shape beam = horizontal ? rect(0, 2, 40, 36) : rect(2, 0, 36, 40);
        Paint p = horizontal ? linear(0, 2, 0, 38, {{0, lighten(t.frame, 0.35f)}, {0.5f, t.frame}, {1, t.frameDark}})
                             : linear(2, 0, 38, 0, {{0, lighten(t.frame, 0.35f)}, {0.5f, t.frame}, {1, t.frameDark}});
        c.fill(beam, p);
        // The groove spans 18 to 22, the centre line of the cell.
        Shape groove = horizontal ? rect(0, 18, 40, 4) : rect(18, 0, 4, 40);
        c.fill(groove, withAlpha(t.frameDark, 0.8f));
        innerShadow(c, groove, 2, 0.6f);
        // The two lips are the outer 3 units of the beam on each side. The first gets a white
        // highlight and the second a black shade.
        Shape lip1 = horizontal ? rect(0, 2, 40, 3) : rect(2, 0, 3, 40);
        Shape lip2 = horizontal ? rect(0, 35, 40, 3) : rect(35, 0, 3, 40);
        c.fill(lip1, rgba(1, 1, 1, 0.25f));
        c.fill(lip2, rgba(0, 0, 0, 0.35f));
        if (horizontal) {
            rivet(c, t, 10, 10), rivet(c, t, 30, 10), rivet(c, t, 10, 30), rivet(c, t, 30, 30);
        } else {
            rivet(c, t, 10, 10), rivet(c, t, 10, 30), rivet(c, t, 30, 10), rivet(c, t, 30, 30);
        }
        return c;
    }
    // Corners: a square cap with a large bolt.
    Shape cap = roundRect(1, 1, 38, 38, 5);
    c.fill(cap, linear(0, 0, 40, 40, {{0, lighten(t.frame, 0.4f)}, {0.5f, t.frame}, {1, t.frameDark}}));
    bevel(c, cap, 5, 0.5f, 0.55f);
    c.stroke(cap, 1.2f, darken(t.frameDark, 0.4f));
    // A regular hexagon of circumradius 9 centred at (20, 20). The offsets 4.5 and 7.8 are 9·cos
    // 60° and about 9·sin 60°.
    Shape bolt = polygon({{20 + 9, 20}, {20 + 4.5f, 20 + 7.8f}, {20 - 4.5f, 20 + 7.8f}, {20 - 9, 20}, {20 - 4.5f, 20 - 7.8f}, {20 + 4.5f, 20 - 7.8f}});
    dropShadow(c, bolt, 1, 1.5f, 1.5f, rgba(0, 0, 0, 0.6f));
    c.fill(bolt, linear(11, 12, 29, 28, lighten(t.wallLight, 0.3f), t.wallDark));
    bevel(c, bolt, 2.5f, 0.4f, 0.4f);
    c.fill(circle(20, 20, 3), withAlpha(t.wallDark, 0.8f));
    // A notch showing which corner it is.
    const bool left = code == tile::kBorderTopLeft || code == tile::kBorderBottomLeft;
    const bool top = code == tile::kBorderTopLeft || code == tile::kBorderTopRight;
    float nx = left ? 34.0f : 6.0f, ny = top ? 34.0f : 6.0f;
    c.fill(circle(nx, ny, 2.2f), withAlpha(t.accent, 0.8f));
    return c;
}

Canvas drawDestructibleWall(const Theme& t, int code) {
    Canvas c = cell();
    // This noise is keyed on the theme seed plus the tile code; only the cobble branch reads it.
    ValueNoise n(t.seed + std::uint32_t(code));
    switch (code) {
    // The tile code doubles as the brick seed, so each brick variant gets its own colour pattern.
    case tile::kWallBricks: bricks(c, t, 0, 0, 40, 40, 10, 20, tile::kWallBricks); break;
    case tile::kWallCracked: {
        // The cracked wall reuses the plain brick layout with a -8 hue shift, then paints cracks
        // in mortar colour so they read as gaps. The main crack runs from the top edge at x 6 to
        // the bottom edge at x 22. The branch starts at the main crack's second point (12, 9), and
        // the last fill is a chipped-out patch.
        bricks(c, t, 0, 0, 40, 40, 10, 20, tile::kWallCracked, -8);
        c.fill(polyline({{6, 0}, {12, 9}, {9, 17}, {17, 24}, {15, 33}, {22, 40}}, 1.4f), withAlpha(t.mortar, 0.95f));
        c.fill(polyline({{12, 9}, {22, 12}, {30, 8}}, 1.0f), withAlpha(t.mortar, 0.9f));
        c.fill(polygon({{26, 26}, {33, 24}, {36, 31}, {29, 34}}), withAlpha(t.mortar, 0.9f));
        break;
    }
    case tile::kCrate: {
        // A wooden crate.
        Rgba wood = t.kind == ThemeKind::Kitchen ? hex(0xc89a5a) : hex(0xa0703a);
        Shape box = roundRect(1, 1, 38, 38, 2);
        c.fill(box, darken(wood, 0.45f));
        // Three boards 11 high at y 3, 14.5 and 26 end at 37, inside the box at 1 to 39. The dark
        // box fill shows in the 0.5 gaps between them.
        for (int i = 0; i < 3; ++i) board(c, 3, 3 + float(i) * 11.5f, 34, 11, wood, t.seed + std::uint32_t(i));
        // The brace runs from bottom-left to top-right and is drawn after the boards, so it lies
        // across them.
        c.fill(line(5, 35, 35, 5, 4.5f), darken(wood, 0.1f));
        bevel(c, line(5, 35, 35, 5, 4.5f), 1.5f, 0.3f, 0.4f);
        c.stroke(box, 2.4f, darken(wood, 0.55f));
        // The corner nails use a smaller radius, 1.6, than the default rivet.
        for (auto [x, y] : {std::pair{5.0f, 5.0f}, {35.0f, 5.0f}, {5.0f, 35.0f}, {35.0f, 35.0f}}) rivet(c, t, x, y, 1.6f);
        break;
    }
    case tile::kGrate: {
        // A heavy grate, drawn over whatever stands next to it.
        Shape frame = roundRect(1, 1, 38, 38, 3);
        // The bars are painted opaque white only so their alpha can serve as a mask below; their
        // colour is never used.
        Canvas bars(40, 40);
        // Five bars 3.6 wide start at x 4, 11.2, 18.4, 25.6 and 32.8, so the last ends at 36.4,
        // inside the frame.
        for (int i = 0; i < 5; ++i) bars.fill(roundRect(4 + float(i) * 7.2f, 2, 3.6f, 36, 1.8f), hex(0xffffff));
        bars.fill(roundRect(2, 12, 36, 3.4f, 1.7f), hex(0xffffff));
        bars.fill(roundRect(2, 25, 36, 3.4f, 1.7f), hex(0xffffff));
        // The frame is filled at 0.85 alpha, so what lies behind this tile shows faintly between
        // the bars.
        c.fill(frame, withAlpha(darken(t.backdropDeep, 0.3f), 0.85f));
        Canvas metal(40, 40);
        metal.fill(rect(0, 0, 40, 40), hardPaint(t, tile::kGrate, 0, 0, 40, 40));
        // The metal takes the theme's hard material, tinted toward the brick colour.
        metal.tint(t.brick, 0.35f);
        metal.clip(rect(0, 0, 40, 40));
        // Use the bars as a mask on the metal.
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                Rgba m = metal.at(x, y);
                // Multiplying by the mask's alpha keeps metal only where a bar was drawn; pixels
                // between bars become fully clear.
                m.a *= bars.at(x, y).a;
                metal.set(x, y, m);
            }
        // The emboss and shadow are applied after masking, so both follow the bar outlines, not
        // the full square.
        emboss(metal, 1.2f, 0.5f, 0.5f);
        dropShadow(c, metal, 1, 1.5f, 1, rgba(0, 0, 0, 0.7f));
        c.over(metal);
        c.stroke(frame, 2.5f, darken(t.brickDark, 0.2f));
        break;
    }
    // Rows are 8 high (5 rows in 40) and bricks 13.33 wide (about three per course), with a +25
    // hue shift against the other brick walls.
    case tile::kWallSmallBricks: bricks(c, t, 0, 0, 40, 40, 8, 13.33f, tile::kWallSmallBricks, 25); break;
    // Any code not listed above draws cobbles.
    default: {
        // Cobbles: rounded stones.
        c.fill(rect(0, 0, 40, 40), darken(t.mortar, 0.1f));
        // Each entry is centre x, centre y and radius. Drawn as ellipses 0.85 as tall as wide,
        // some stones, such as (19, 36, 5) and (33, 29, 7), reach the tile edge or beyond.
        float cs[][3] = {{10, 10, 8.5f}, {29, 9, 8.5f}, {7, 29, 7.5f}, {21, 24, 7.5f}, {33, 29, 7}, {19, 36, 5}};
        for (auto& s : cs) {
            Shape cob = ellipse(s[0], s[1], s[2], s[2] * 0.85f);
            // Each stone's hue moves by up to ±10, from lattice at its centre x. The last two
            // arguments differ from the 1, 1 used for bricks, so cobbles do not simply match the
            // brick colour.
            Rgba col = shiftHsv(t.brick, n.lattice(int(s[0]), 1) * 20 - 10, 0.6f, 1.1f);
            c.fill(cob, radial(s[0] - s[2] * 0.4f, s[1] - s[2] * 0.4f, s[2] * 1.8f, lighten(col, 0.3f), darken(col, 0.35f)));
            c.stroke(cob, 0.8f, withAlpha(darken(col, 0.6f), 0.8f));
        }
        // Clipping trims the strokes and fills that spill past the cell edge, such as the bottom
        // stone reaching y 41.25.
        c.clip(rect(0, 0, 40, 40));
        break;
    }
    }
    return c;
}

Canvas drawHardWall(const Theme& t, int code) {
    Canvas c = cell();
    Shape block = roundRect(0.5f, 0.5f, 39, 39, 3);
    std::uint32_t seed = std::uint32_t(code);
    // The lambda captures by reference, so each call draws the theme block into c with this code
    // as the noise seed. Every case below starts with it and then adds detail on top.
    auto plainBlock = [&] { hardBlock(c, t, block, seed); };
    switch (code) {
    case tile::kHardware:
        // The hardware block's detail depends on the theme: Computer gets corner rivets, Kitchen a
        // glazed flower tile, and any other kind a dressed stone.
        plainBlock();
        if (t.kind == ThemeKind::Computer) {
            for (auto [x, y] : {std::pair{6.0f, 6.0f}, {34.0f, 6.0f}, {6.0f, 34.0f}, {34.0f, 34.0f}}) rivet(c, t, x, y);
        } else if (t.kind == ThemeKind::Kitchen) {
            // A glazed tile with a blue flower in the middle.
            for (int k = 0; k < 4; ++k) c.fill(rotate(ellipse(20, 13.5f, 3.2f, 6), 20, 20, float(k) * 90 + 45), hex(0x3a6ab8));
            c.fill(circle(20, 20, 2.6f), hex(0xf0c040));
            specular(c, 11, 8, 8, 3, 0.5f);
        } else {
            // A dressed stone: a chiselled inner face.
            Shape face = roundRect(5, 5, 30, 30, 2);
            bevel(c, face, 3, 0.3f, 0.35f, 45);
            // A short chisel scratch in the lower left of the inner face.
            c.fill(polyline({{9, 30}, {14, 26}, {13, 21}}, 0.9f), withAlpha(t.wallDark, 0.8f));
        }
        break;
    case tile::kWallGrooved:
        plainBlock();
        // Three horizontal grooves 3.5 high at y 9, 18 and 27. The ribbed wall below uses the same
        // geometry turned to vertical.
        for (int i = 0; i < 3; ++i) {
            Shape g = roundRect(5, 9 + float(i) * 9, 30, 3.5f, 1.7f);
            c.fill(g, withAlpha(t.wallDark, 0.85f));
            innerShadow(c, g, 2, 0.6f);
        }
        break;
    case tile::kWallEmblem: {
        plainBlock();
        Shape disc = circle(20, 20, 11);
        c.fill(disc, radial(16, 16, 16, lighten(t.wall, 0.2f), t.wallDark));
        bevel(c, disc, 3, 0.45f, 0.5f);
        c.fill(star(20, 20, 4, 7, 2.5f, 45), withAlpha(t.accent, 0.85f));
        break;
    }
    case tile::kWallRibbed:
        plainBlock();
        for (int i = 0; i < 3; ++i) {
            Shape g = roundRect(9 + float(i) * 9, 5, 3.5f, 30, 1.7f);
            c.fill(g, withAlpha(t.wallDark, 0.85f));
            innerShadow(c, g, 2, 0.6f);
        }
        break;
    case tile::kWallBraced: {
        plainBlock();
        // The two diagonals are united into one shape, so the shadow, fill and bevel treat the X
        // as one outline and do not double up where the bars cross.
        Shape x = unite(line(7, 7, 33, 33, 5), line(33, 7, 7, 33, 5));
        dropShadow(c, x, 1, 1.5f, 1.2f, rgba(0, 0, 0, 0.5f));
        c.fill(x, linear(0, 0, 40, 40, t.wallLight, t.wall));
        bevel(c, x, 2, 0.4f, 0.4f);
        break;
    }
    case tile::kWallVent: {
        plainBlock();
        Shape grille = roundRect(6, 6, 28, 28, 3);
        c.fill(grille, hex(0x0a0c10));
        // Five slats 2.2 high at y 8, 13.4, 18.8, 24.2 and 29.6, all inside the grille at 6 to 34.
        for (int i = 0; i < 5; ++i) c.fill(rect(7, 8 + float(i) * 5.4f, 26, 2.2f), withAlpha(t.wall, 0.9f));
        innerShadow(c, grille, 3, 0.6f);
        break;
    }
    case tile::kWallHazard: {
        plainBlock();
        Shape panel = roundRect(5, 5, 30, 30, 2);
        // The stripes go on their own canvas so they can be clipped to the panel before
        // compositing, leaving the block's bevelled rim uncovered.
        Canvas s(40, 40);
        s.fill(panel, hex(0xf0c020));
        // Each stripe is a 5-wide parallelogram leaning from (x, 40) to (x + 40, 0), one every 10
        // units, giving equal dark and yellow bands. Starting at i = -3 (x = -30) and ending at i
        // = 5 makes sure the leaning bands cover the whole panel at 5 to 35.
        for (int i = -3; i < 6; ++i) {
            float x = float(i) * 10;
            s.fill(polygon({{x, 40}, {x + 5, 40}, {x + 45, 0}, {x + 40, 0}}), hex(0x1a1a1a));
        }
        s.clip(panel);
        c.over(s);
        bevel(c, panel, 2, 0.3f, 0.4f);
        break;
    }
    case tile::kWallLamp: {
        plainBlock();
        // A lamp in the wall.
        glow(c, circle(20, 20, 7), 8, t.accent, 0.8f);
        Shape lamp = circle(20, 20, 8);
        c.fill(lamp, radial(18, 18, 10, lighten(t.accent, 0.7f), t.accent));
        c.stroke(lamp, 2, t.wallDark);
        specular(c, 17, 16, 3, 2, 0.9f);
        break;
    }
    case tile::kWallScreen: {
        plainBlock();
        Shape screen = roundRect(6, 7, 28, 22, 3);
        c.fill(screen, linear(0, 7, 0, 29, darken(t.accentDark, 0.3f), darken(t.accentDark, 0.7f)));
        // The line lengths vary with 8 + (i * 7) % 13, giving 8, 15 and 9 for i = 0, 1 and 2.
        for (int i = 0; i < 3; ++i) c.fill(rect(9, 11 + float(i) * 5, 8 + float((i * 7) % 13), 2), withAlpha(t.accent, 0.8f));
        innerShadow(c, screen, 3, 0.7f);
        specular(c, 14, 10, 7, 2, 0.3f);
        // A small indicator dot below the screen at the lower right.
        c.fill(circle(31, 33, 1.6f), hex(0x40ff60));
        break;
    }
    case tile::kPipeHorizontal:
    case tile::kPipeVertical: {
        // Pipes, horizontal and vertical, joining with their neighbours, run along a wall block:
        // bare pipes over the floor would look as if one could pass beside them.
        plainBlock();
        bool horizontal = code == tile::kPipeHorizontal;
        // The pipe is 20 wide, centred, and reaches both cell edges along its axis, so adjacent
        // pipe tiles meet end to end.
        Shape pipe = horizontal ? rect(0, 10, 40, 20) : rect(10, 0, 20, 40);
        // The highlight stop at 0.3 puts the shine off-centre toward the top or left side of the
        // pipe.
        Paint p = horizontal ? linear(0, 10, 0, 30, {{0, t.wallDark}, {0.3f, t.wallLight}, {1, t.wallDark}})
                             : linear(10, 0, 30, 0, {{0, t.wallDark}, {0.3f, t.wallLight}, {1, t.wallDark}});
        dropShadow(c, pipe, 1.5f, 2, 2, rgba(0, 0, 0, 0.6f));
        c.fill(pipe, p);
        // The flange crosses the pipe at the middle of the cell and is slightly wider than the
        // pipe on both sides.
        Shape flange = horizontal ? roundRect(16, 7, 8, 26, 2) : roundRect(7, 16, 26, 8, 2);
        c.fill(flange, horizontal ? linear(0, 7, 0, 33, t.wallLight, t.wallDark) : linear(7, 0, 33, 0, t.wallLight, t.wallDark));
        bevel(c, flange, 2, 0.4f, 0.4f);
        break;
    }
    case tile::kDecorA: case tile::kDecorB: case tile::kDecorC: case tile::kDecorD: {
        // Theme props: solid, never cleared, so each stands in a niche of a wall block.
        int k = code - tile::kDecorA;
        switch (t.kind) {
        case ThemeKind::Computer: {
            if (k == 0) {  // capacitor
                Shape can = roundRect(9, 4, 22, 33, 5);
                dropShadow(c, can, 1.5f, 2, 2, rgba(0, 0, 0, 0.6f));
                c.fill(can, linear(9, 0, 31, 0, {{0, hex(0x1a3a8a)}, {0.35f, hex(0x6a9aff)}, {1, hex(0x0a1a4a)}}));
                c.fill(rect(23, 4, 4, 33), withAlpha(hex(0xc0d0ff), 0.6f));
                c.fill(ellipse(20, 6, 10, 3), hex(0xc0c8d0));
                c.fill(line(15, 6, 25, 6, 1), hex(0x606870));
            } else if (k == 1) {  // processor
                Shape chip = roundRect(6, 6, 28, 28, 2);
                // Pin strips are drawn as full-length crosses first; the chip body drawn after
                // them covers their middles, leaving only the ends as pins. The strips sit at p =
                // 9, 14.5, 20, 25.5 and 31.
                for (int i = 0; i < 5; ++i) {
                    float p = 9 + float(i) * 5.5f;
                    c.fill(rect(p, 2, 2, 36), hex(0xd0c080));
                    c.fill(rect(2, p, 36, 2), hex(0xd0c080));
                }
                c.fill(chip, linear(0, 6, 0, 34, hex(0x40444c), hex(0x16181c)));
                bevel(c, chip, 2.5f, 0.35f, 0.4f);
                Shape die = roundRect(13, 13, 14, 14, 1.5f);
                c.fill(die, linear(13, 13, 27, 27, hex(0xd0d4dc), hex(0x7a808a)));
                c.fill(circle(10, 10, 1.2f), hex(0xc0c4c8));
            } else if (k == 2) {  // heat sink on a chip: fins, not blades, so it is no blower
                c.fill(roundRect(4, 26, 32, 10, 2), linear(0, 26, 0, 36, hex(0x40444c), hex(0x16181c)));
                for (int i = 0; i < 6; ++i) {
                    // Six fins 3.2 wide, 5 apart, from x 6 to 34.2, standing on the base plate
                    // drawn just before.
                    Shape fin = roundRect(6 + float(i) * 5, 6, 3.2f, 22, 1);
                    c.fill(fin, linear(6 + float(i) * 5, 0, 9.2f + float(i) * 5, 0, hex(0xe8ecf0), hex(0x7a828c)));
                }
                c.fill(rect(5, 24, 30, 4), linear(0, 24, 0, 28, hex(0xc8ccd4), hex(0x6a7078)));
                for (int i = 0; i < 8; ++i) c.fill(rect(6 + float(i) * 3.8f, 35, 2, 3), hex(0xd0c080));
            } else {  // memory stick
                Shape stick = roundRect(3, 10, 34, 20, 2);
                c.fill(stick, hex(0x1a6a3a));
                for (int i = 0; i < 4; ++i) c.fill(roundRect(5 + float(i) * 8, 13, 6, 10, 1), linear(0, 13, 0, 23, hex(0x3a3a44), hex(0x101014)));
                // Ten contacts 3.2 apart along the lower edge, from x 5 to 35.8.
                for (int i = 0; i < 10; ++i) c.fill(rect(5 + float(i) * 3.2f, 26, 2, 4), hex(0xe0c050));
                bevel(c, stick, 2, 0.3f, 0.4f);
            }
            break;
        }
        case ThemeKind::Forest: {
            if (k == 0) {  // tree stump
                Shape body = roundRect(7, 14, 26, 24, 4);
                dropShadow(c, body, 1.5f, 2, 2, rgba(0, 0, 0, 0.6f));
                c.fill(body, linear(7, 0, 33, 0, {{0, hex(0x4a2e14)}, {0.4f, hex(0x8a5a2a)}, {1, hex(0x3a2210)}}));
                for (int i = 0; i < 4; ++i) c.fill(line(11 + float(i) * 6, 20, 11 + float(i) * 6, 36, 1), withAlpha(hex(0x2a1808), 0.7f));
                // The cut top is drawn after the body, so it caps the bark lines.
                Shape top = ellipse(20, 14, 13, 5.5f);
                c.fill(top, radial(20, 14, 13, 5.5f, {{0, hex(0xe8c080)}, {0.5f, hex(0xc89a5a)}, {1, hex(0x8a5a2a)}}));
                c.stroke(ellipse(20, 14, 7, 3), 0.8f, hex(0x8a5a2a));
            } else if (k == 1) {  // thorn bush
                for (int i = 0; i < 7; ++i) {
                    // Seven overlapping leaf circles of radius 9 are set on an ellipse (9 by 7)
                    // around (20, 22), stepping 0.9 radians each.
                    float a = float(i) * 0.9f, x = 20 + 9 * std::cos(a), y = 22 + 7 * std::sin(a);
                    c.fill(circle(x, y, 9), radial(x - 3, y - 3, 12, hex(0x4a8a3a), hex(0x14381a)));
                }
                for (int i = 0; i < 10; ++i) {
                    // Ten thorns step 0.63 radians, close to a tenth of a turn. Each is a triangle
                    // with its base on the inner ellipse (14 by 12), spanning a to a + 0.2, and
                    // its tip on the outer ellipse (19 by 17) at a + 0.1.
                    float a = float(i) * 0.63f;
                    c.fill(polygon({{20 + 14 * std::cos(a), 22 + 12 * std::sin(a)}, {20 + 19 * std::cos(a + 0.1f), 22 + 17 * std::sin(a + 0.1f)},
                                    {20 + 14 * std::cos(a + 0.2f), 22 + 12 * std::sin(a + 0.2f)}}),
                           hex(0xd0c090));
                }
                c.fill(circle(15, 19, 2), hex(0xd02040));
                c.fill(circle(25, 25, 2), hex(0xd02040));
            } else if (k == 2) {  // rock
                Shape rock = polygon({{4, 34}, {7, 16}, {16, 6}, {29, 8}, {36, 20}, {37, 35}});
                dropShadow(c, rock, 1.5f, 2, 2, rgba(0, 0, 0, 0.6f));
                // The rock uses the theme's hard material with its own seed, so it does not repeat
                // a wall's texture.
                c.fill(rock, hardPaint(t, 61, 0, 0, 40, 40));
                bevel(c, rock, 4, 0.5f, 0.5f);
                c.fill(polyline({{16, 6}, {19, 20}, {36, 20}}, 1), withAlpha(t.wallDark, 0.7f));
            } else {  // mushroom
                Shape stem = roundRect(15, 18, 10, 19, 4);
                c.fill(stem, linear(15, 0, 25, 0, hex(0xfff4e0), hex(0xc8b498)));
                // Keeping only the part of the ellipse above y 20 leaves the domed upper half as
                // the cap.
                Shape capShape = intersect(ellipse(20, 19, 17, 15), rect(0, 0, 40, 20));
                dropShadow(c, capShape, 1.5f, 2, 2, rgba(0, 0, 0, 0.5f));
                c.fill(capShape, radial(15, 8, 20, hex(0xff6a50), hex(0x9a1a10)));
                for (auto [x, y, r] : {std::tuple{12.0f, 12.0f, 2.5f}, {22.0f, 8.0f, 3.0f}, {29.0f, 14.0f, 2.2f}}) c.fill(circle(x, y, r), hex(0xfff8f0));
                bevel(c, capShape, 3, 0.35f, 0.3f);
            }
            break;
        }
        case ThemeKind::Underground: {
            if (k == 0) {  // a rock studded with dull quartz: stone, not gems
                Shape rock = polygon({{2, 38}, {3, 20}, {10, 9}, {22, 5}, {33, 10}, {38, 22}, {38, 38}});
                c.fill(rock, hardPaint(t, 59, 0, 0, 40, 40));
                bevel(c, rock, 3, 0.45f, 0.5f);
                for (int i = 0; i < 3; ++i) {
                    // Heights follow 12 + (i * 5) % 7, giving 12, 17 and 15. Each crystal is
                    // rotated about its base point (x, 30) by -18, 0 and +18 degrees, so they fan
                    // out.
                    float x = 13 + float(i) * 7, h = 12 + float((i * 5) % 7);
                    Shape cr = rotate(polygon({{x - 3, 30}, {x - 3, 30 - h + 4}, {x, 30 - h}, {x + 3, 30 - h + 4}, {x + 3, 30}}), x, 30,
                                      float(i - 1) * 18);
                    c.fill(cr, linear(x - 3, 0, x + 3, 0, hex(0xa89ab4), hex(0x4a4052)));
                    c.stroke(cr, 0.8f, hex(0x2a2430));
                }
                c.fill(polyline({{6, 34}, {14, 31}, {26, 32}, {35, 29}}, 1.0f), withAlpha(t.wallDark, 0.8f));
            } else if (k == 1) {  // lantern
                c.fill(rect(19, 0, 2, 8), hex(0x2a2a2a));
                Shape body = roundRect(12, 8, 16, 24, 4);
                glow(c, body, 10, hex(0xffa040), 0.6f);
                c.fill(body, radial(20, 20, 12, hex(0xfff0a0), hex(0xff8020)));
                // Three vertical frame bars at the two sides and the middle of the lantern body.
                for (float x : {12.0f, 20.0f, 28.0f}) c.fill(rect(x - 1, 8, 2, 24), hex(0x2a2220));
                c.fill(roundRect(10, 6, 20, 4, 1.5f), hex(0x3a3230));
                c.fill(roundRect(10, 30, 20, 4, 1.5f), hex(0x3a3230));
            } else if (k == 2) {  // timber pillar
                // A single tall board running the full cell height serves as the post, with two
                // dark bands at y 6 and 30.
                board(c, 11, 0, 18, 40, hex(0x8a5a30), t.seed + 5);
                c.fill(rect(9, 6, 22, 4), hex(0x3a3a40));
                c.fill(rect(9, 30, 22, 4), hex(0x3a3a40));
                rivet(c, t, 20, 8, 1.6f);
                rivet(c, t, 20, 32, 1.6f);
            } else {  // barrel
                Shape barrel = roundRect(8, 4, 24, 33, 8);
                dropShadow(c, barrel, 1.5f, 2, 2, rgba(0, 0, 0, 0.6f));
                c.fill(barrel, linear(8, 0, 32, 0, {{0, hex(0x4a2a14)}, {0.4f, hex(0xa06a3a)}, {1, hex(0x3a2010)}}));
                // Two hoops at y 10 and 30, each shaded across its width.
                for (float y : {10.0f, 30.0f}) c.fill(rect(8, y, 24, 3), linear(8, 0, 32, 0, hex(0x5a5a60), hex(0x2a2a30)));
                c.fill(circle(20, 20, 4), hex(0xf0c020));
                c.fill(star(20, 20, 3, 3.5f, 1.4f), hex(0x1a1a1a));
            }
            break;
        }
        case ThemeKind::Kitchen: {
            if (k == 0) {  // jar of jam
                Shape jar = roundRect(9, 10, 22, 27, 6);
                dropShadow(c, jar, 1.5f, 2, 2, rgba(0, 0, 0, 0.5f));
                c.fill(jar, linear(9, 0, 31, 0, hex(0xc0102a), hex(0x5a0410)));
                c.fill(roundRect(8, 5, 24, 7, 2), linear(0, 0, 40, 0, hex(0xffffff), hex(0xd02020)));
                c.fill(roundRect(12, 18, 16, 10, 2), hex(0xfff4e0));
                c.fill(roundRect(14, 21, 12, 2, 1), hex(0xc0102a));
                specular(c, 13, 16, 2, 6, 0.6f);
            } else if (k == 1) {  // cooking pot
                Shape pot = roundRect(5, 14, 30, 22, 5);
                dropShadow(c, pot, 1.5f, 2, 2, rgba(0, 0, 0, 0.5f));
                c.fill(pot, linear(5, 0, 35, 0, {{0, hex(0x505860)}, {0.35f, hex(0xe0e6ec)}, {1, hex(0x383e44)}}));
                c.fill(ellipse(20, 14, 15, 3.5f), hex(0x2a2e32));
                c.fill(roundRect(1, 17, 5, 3, 1.5f), hex(0x2a2e32));
                c.fill(roundRect(34, 17, 5, 3, 1.5f), hex(0x2a2e32));
                // Three soft white puffs above the pot at x 14, 20 and 26. The middle one sits 2
                // units higher.
                for (int i = 0; i < 3; ++i) c.fillSoft(circle(14 + float(i) * 6, 7 - float(i % 2) * 2, 3), solid(rgba(1, 1, 1, 0.35f)), 3);
            } else if (k == 2) {  // stack of plates
                for (int i = 0; i < 5; ++i) {
                    // Plates stack upward 5 apart, at y 32, 27, 22, 17 and 12. They are drawn
                    // bottom first, so each upper plate overlaps the one below.
                    Shape plate = ellipse(20, 32 - float(i) * 5, 16, 4);
                    c.fill(plate, linear(0, 28 - float(i) * 5, 0, 36 - float(i) * 5, hex(0xffffff), hex(0xb8c4d0)));
                    c.stroke(plate, 0.8f, hex(0x4a7ab0));
                }
            } else {  // bread loaf
                Shape loaf = unite(roundRect(4, 16, 32, 20, 6), ellipse(20, 18, 16, 10));
                dropShadow(c, loaf, 1.5f, 2, 2, rgba(0, 0, 0, 0.5f));
                c.fill(loaf, radial(14, 12, 30, hex(0xf0b860), hex(0x8a4a14)));
                for (int i = 0; i < 3; ++i) c.fill(line(10 + float(i) * 8, 12, 15 + float(i) * 8, 20, 1.8f), hex(0xffe0a0));
                bevel(c, loaf, 3, 0.3f, 0.3f);
            }
            break;
        }
        }
        // The prop drawn into c is mounted into a new wall block, and c is replaced by the result.
        // A theme kind that matched none of the cases above reaches here with nothing drawn and
        // gets an empty niche.
        c = mountedProp(t, seed, c);
        break;
    }
    // Any code not listed above gets the bare theme block.
    default: plainBlock(); break;
    }
    return c;
}

Canvas drawBeam(const Theme& t, int cells, bool vertical) {
    // The beam is always drawn horizontally, cells * 40 long and 40 high; a vertical beam is made
    // by turning this canvas at the end.
    float len = float(cells) * 40;
    Canvas c(int(len), 40);
    ValueNoise n(t.seed + 29);
    Rgba a, b;
    switch (t.kind) {
    case ThemeKind::Computer: a = hex(0x8ab4d8), b = hex(0x1a3450); break;
    case ThemeKind::Forest: a = hex(0x9a6a3a), b = hex(0x3a2410); break;
    case ThemeKind::Underground: a = hex(0xa8806a), b = hex(0x3a2218); break;
    default: a = hex(0xf0d0a0), b = hex(0xa0703a); break;
    }
    Shape body = roundRect(2, 6, len - 4, 28, 10);
    dropShadow(c, body, 1.5f, 2.5f, 2.5f, rgba(0, 0, 0, 0.6f));
    c.fill(body, [&](float x, float y) {
        // (y - 6) / 28 maps the body's top edge at y 6 to 0 and its bottom at y 34 to 1, so the
        // gradient runs across the beam's thickness.
        Rgba col = sampleStops({{0, lighten(a, 0.15f)}, {0.3f, a}, {1, b}}, (y - 6) / 28);
        if (t.kind == ThemeKind::Forest) {
            // The x scale is 18 and the y scale 1.6, so the grain runs along the length of the
            // beam.
            float g = n.fbm(x / 18, y / 1.6f, 3);
            col = mix(darken(col, 0.3f), col, g + 0.3f);
        } else if (t.kind == ThemeKind::Underground) {
            // Rust blotches on an iron pipe.
            float g = n.fbm(x / 6, y / 6, 3);
            // Rust begins above 0.58. Its blend is (g - 0.58) * 4, capped at 1, so g = 0.7 gives
            // 0.48.
            col = g > 0.58f ? mix(col, hex(0x9a4a1a), std::min(1.0f, (g - 0.58f) * 4)) : col;
        }
        return col;
    });
    if (t.kind == ThemeKind::Computer) {
        // A cable duct: joints every cell and status lights.
        for (int i = 1; i < cells; ++i) c.fill(rect(float(i) * 40 - 2, 6, 4, 28), withAlpha(b, 0.8f));
        for (int i = 0; i < cells; ++i) {
            // One status light at the centre of each cell: 20, 60, 100 and so on.
            float x = float(i) * 40 + 20;
            glow(c, circle(x, 20, 2), 3, t.accent, 0.5f);
            c.fill(circle(x, 20, 2.2f), lighten(t.accent, 0.4f));
        }
    } else if (t.kind == ThemeKind::Kitchen) {
        // A rolling pin: handles at the ends.
        for (float x : {2.0f, len - 12}) {
            Shape h = roundRect(x, 14, 10, 12, 4);
            c.fill(h, linear(0, 14, 0, 26, hex(0x8a5a30), hex(0x3a2210)));
            // The ring sits on the inner end of each handle. The left handle at x 2 gets it at 11,
            // and the right handle at len - 12 gets it at len - 13. x < 10 tells them apart, since
            // len - 12 is at least 28.
            c.fill(rect(x + (x < 10 ? 9.0f : -1.0f), 12, 2, 16), hex(0x3a2210));
        }
        for (int i = 0; i < cells; ++i) c.fill(circle(float(i) * 40 + 20, 14, 1.2f), withAlpha(hex(0xffffff), 0.6f));
    } else if (t.kind == ThemeKind::Underground) {
        // Flanged joints, bolted.
        for (int i = 0; i <= cells; ++i) {
            // There are cells + 1 flanges, one on each cell boundary. The clamp pulls the two end
            // flanges 6 units inward so the 7-wide flange and its rivets stay on the canvas. For
            // cells = 2 the flanges sit at 6, 40 and 74.
            float x = std::clamp(float(i) * 40, 6.0f, len - 6);
            Shape flange = roundRect(x - 3.5f, 3, 7, 34, 2);
            c.fill(flange, linear(0, 3, 0, 37, hex(0x9a8a80), hex(0x2a221e)));
            bevel(c, flange, 1.5f, 0.4f, 0.4f);
            rivet(c, t, x, 8, 1.3f);
            rivet(c, t, x, 32, 1.3f);
        }
    } else {
        // Cut ends show the rings.
        for (float x : {9.0f, len - 9}) {
            // Log ends are drawn 9 units in from each end, with an inner ring at half their size.
            Shape end = ellipse(x, 20, 6, 13);
            c.fill(end, radial(x, 20, 6, 13, {{0, hex(0xe8c890)}, {0.6f, hex(0xc09060)}, {1, hex(0x6a4020)}}));
            c.stroke(ellipse(x, 20, 3, 7), 0.8f, hex(0x8a5a30));
        }
    }
    // The bevel and outline come last, so they sit over all the detail above.
    bevel(c, body, 5, 0.35f, 0.45f);
    c.stroke(body, 1.0f, darken(b, 0.5f));
    if (!vertical) return c;
    // The column version: the same object turned upright, lit the same way.
    Canvas v(40, int(len));
    for (int y = 0; y < int(len); ++y)
        for (int x = 0; x < 40; ++x) v.set(x, y, c.at(y, 39 - x));
    return v;
}

Canvas drawObject30(const Theme& t) {
    if (t.kind == ThemeKind::Computer || t.kind == ThemeKind::Underground) {
        // A 7 x 2 block: a server rack row or a bricked-up mine wall with a timber lintel.
        Canvas c(280, 80);
        if (t.kind == ThemeKind::Computer) {
            Shape rack = roundRect(1, 1, 278, 78, 4);
            c.fill(rack, linear(0, 0, 0, 80, hex(0x3a4450), hex(0x141a22)));
            for (int i = 0; i < 7; ++i) {
                float x = float(i) * 40;
                for (int r = 0; r < 4; ++r) {
                    // Four units per cabinet at y 5, 23, 41 and 59, each 15 high, so the last ends
                    // at 74.
                    Shape unit = roundRect(x + 4, 5 + float(r) * 18, 32, 15, 2);
                    c.fill(unit, linear(0, 5 + float(r) * 18, 0, 20 + float(r) * 18, hex(0x5a6470), hex(0x2a3038)));
                    bevel(c, unit, 1.5f, 0.3f, 0.3f);
                    // The LED colour cycles through three choices by (i + r) % 3, so the colours
                    // form diagonal runs across the rack.
                    Rgba led = (i + r) % 3 == 0 ? hex(0x40ff80) : ((i + r) % 3 == 1 ? hex(0x40c0ff) : hex(0xffb040));
                    c.fill(circle(x + 9, 12.5f + float(r) * 18, 1.6f), led);
                    for (int k = 0; k < 4; ++k) c.fill(rect(x + 15 + float(k) * 4.5f, 9 + float(r) * 18, 2.5f, 7), hex(0x101418));
                }
            }
            bevel(c, rack, 4, 0.35f, 0.45f);
            c.stroke(rack, 1.2f, hex(0x080a0e));
        } else {
            // The block-wall brick layout fills the whole 280 x 80 area. The timber is drawn over
            // it: a lintel across the top and three posts.
            bricks(c, t, 0, 0, 280, 80, 10, 20, tile::kBlock);
            board(c, 0, 0, 280, 12, hex(0x8a5a30), t.seed + 30);
            // The posts stand at the left, middle and right edges (4, 136 and 268, each 8 wide).
            // Adding x to the seed gives each post its own grain.
            for (float x : {4.0f, 136.0f, 268.0f}) board(c, x, 10, 8, 70, hex(0x7a4a28), t.seed + 31 + std::uint32_t(x));
        }
        return c;
    }
    // A two-cell object: a mossy boulder pair or a loaf of bread.
    Canvas c(80, 40);
    if (t.kind == ThemeKind::Forest) {
        // Two overlapping ellipses are united into one outline, so a single shadow and bevel cover
        // both boulders.
        Shape rock = unite(ellipse(24, 22, 22, 16), ellipse(56, 23, 22, 15));
        dropShadow(c, rock, 1.5f, 2.5f, 2.5f, rgba(0, 0, 0, 0.6f));
        c.fill(rock, hardPaint(t, 300, 0, 0, 80, 40));
        bevel(c, rock, 5, 0.45f, 0.5f);
        c.fill(polyline({{40, 8}, {42, 20}, {39, 36}}, 1.2f), withAlpha(t.wallDark, 0.8f));
    } else {
        Shape loaf = roundRect(3, 6, 74, 31, 14);
        dropShadow(c, loaf, 1.5f, 2.5f, 2.5f, rgba(0, 0, 0, 0.5f));
        c.fill(loaf, radial(25, 10, 60, 30, {{0, hex(0xf8c870)}, {0.6f, hex(0xc8782a)}, {1, hex(0x6a3810)}}));
        // Five slashes 13 apart across the top of the long loaf.
        for (int i = 0; i < 5; ++i) c.fill(line(12 + float(i) * 13, 12, 19 + float(i) * 13, 26, 2.2f), hex(0xffe0a0));
        bevel(c, loaf, 4, 0.3f, 0.35f);
    }
    return c;
}

Canvas drawRow36(const Theme& t) {
    // One row of seven cells, 280 x 40.
    Canvas c(280, 40);
    if (t.kind == ThemeKind::Computer) {
        // A long keyboard.
        Shape base = roundRect(1, 4, 278, 33, 5);
        dropShadow(c, base, 1.5f, 2.5f, 2, rgba(0, 0, 0, 0.6f));
        c.fill(base, linear(0, 4, 0, 37, hex(0x4a525c), hex(0x1a1e24)));
        bevel(c, base, 3, 0.35f, 0.45f);
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 27; ++k) {
                float x = 6 + float(k) * 10 + float(r) * 2.5f;
                if (x > 270) continue;
                Shape key = roundRect(x, 8 + float(r) * 9.5f, 8, 8, 1.5f);
                c.fill(key, linear(0, 8 + float(r) * 9.5f, 0, 16 + float(r) * 9.5f, hex(0xe8ecf0), hex(0xa0a8b0)));
                bevel(c, key, 1.5f, 0.3f, 0.35f);
            }
    } else if (t.kind == ThemeKind::Kitchen) {
        // A counter with drawers.
        Shape top = roundRect(0, 2, 280, 8, 2);
        // The cabinet body goes in first, the drawers over it, and the worktop last so it overlaps
        // the body's upper edge.
        c.fill(rect(2, 8, 276, 31), hex(0xf0ece4));
        for (int i = 0; i < 7; ++i) {
            // One drawer per 40-unit cell, inset 3, with its handle centred: 13 + 14 / 2 = 20
            // within the cell.
            Shape drawer = roundRect(float(i) * 40 + 3, 12, 34, 24, 2);
            c.fill(drawer, linear(0, 12, 0, 36, hex(0xfaf6ee), hex(0xc8c0b0)));
            bevel(c, drawer, 2, 0.4f, 0.4f);
            c.fill(roundRect(float(i) * 40 + 13, 17, 14, 3, 1.5f), hex(0x6a7078));
        }
        c.fill(top, linear(0, 2, 0, 10, hex(0x9ab0c0), hex(0x4a5a68)));
        bevel(c, top, 2, 0.4f, 0.4f);
    } else {
        // A wooden fence.
        Rgba wood = t.kind == ThemeKind::Forest ? hex(0x9a6a38) : hex(0x7a5230);
        // The two rails are drawn first so the posts stand in front of them.
        board(c, 0, 9, 280, 7, wood, t.seed + 36);
        board(c, 0, 25, 280, 7, wood, t.seed + 37);
        for (int i = 0; i < 14; ++i) {
            // Fourteen posts one every 20 units, from x 4 to 264, each 12 wide with a pointed top.
            float x = float(i) * 20 + 4;
            Shape post = polygon({{x, 39}, {x, 6}, {x + 6, 1}, {x + 12, 6}, {x + 12, 39}});
            dropShadow(c, post, 1, 1.5f, 1.5f, rgba(0, 0, 0, 0.5f));
            c.fill(post, linear(x, 0, x + 12, 0, lighten(wood, 0.2f), darken(wood, 0.3f)));
            bevel(c, post, 2, 0.3f, 0.4f);
            // In the Underground theme, every second post gets a yellow band.
            if (t.kind == ThemeKind::Underground && i % 2 == 0) c.fill(rect(x, 18, 12, 4), hex(0xf0c020));
        }
    }
    return c;
}

Canvas drawObject37(const Theme& t) {
    // Bottom row: a seven-cell base; top row: a two-cell object on cells 1 and 2 (x 40..120).
    Canvas c(280, 80);
    // The two rows are drawn on separate canvases so the top row can be clipped on its own and
    // both rows can be reused for the icon.
    Canvas top(280, 40), base(280, 40);
    switch (t.kind) {
    case ThemeKind::Computer: {
        // The desk top is filled after the legs and cabinet, so it covers their upper ends.
        Shape desk = roundRect(0, 2, 280, 10, 2);
        base.fill(rect(6, 10, 8, 30), hex(0x3a3f46));
        base.fill(rect(266, 10, 8, 30), hex(0x3a3f46));
        Shape cabinet = roundRect(150, 10, 110, 30, 2);
        base.fill(cabinet, linear(0, 10, 0, 40, hex(0x6a7480), hex(0x2a3038)));
        for (int i = 0; i < 3; ++i) base.fill(roundRect(155 + float(i) * 35, 18, 30, 4, 2), hex(0x1a1e24));
        bevel(base, cabinet, 2, 0.35f, 0.4f);
        base.fill(desk, linear(0, 2, 0, 12, hex(0xa0aab6), hex(0x4a525c)));
        bevel(base, desk, 2, 0.4f, 0.4f);
        // The monitor on top.
        Shape monitor = roundRect(44, 2, 72, 30, 4);
        top.fill(rect(76, 30, 8, 8), hex(0x3a3f46));
        top.fill(roundRect(64, 36, 32, 4, 2), hex(0x3a3f46));
        dropShadow(top, monitor, 1.5f, 2, 2, rgba(0, 0, 0, 0.6f));
        top.fill(monitor, linear(0, 2, 0, 32, hex(0x5a6470), hex(0x22282e)));
        Shape screen = roundRect(48, 6, 64, 22, 2);
        top.fill(screen, linear(0, 6, 0, 28, hex(0x0a3a5a), hex(0x04121e)));
        // Line widths follow 14 + (i * 17) % 40, giving 14, 31, 48 and 25. The longest reaches x
        // 99, inside the screen at 48 to 112.
        for (int i = 0; i < 4; ++i) top.fill(rect(51, 9 + float(i) * 4.5f, 14 + float((i * 17) % 40), 2), withAlpha(t.accent, 0.85f));
        specular(top, 62, 8, 14, 2, 0.3f);
        bevel(top, monitor, 2.5f, 0.35f, 0.4f);
        break;
    }
    case ThemeKind::Forest: {
        Shape log = roundRect(1, 8, 278, 30, 12);
        base.fill(log, linear(0, 8, 0, 38, hex(0x9a6a3a), hex(0x3a2410)));
        for (int i = 0; i < 20; ++i) base.fill(line(8 + float(i) * 14, 14 + float(i % 3) * 6, 18 + float(i) * 14, 14 + float(i % 3) * 6, 1.2f), hex(0x2a1808));
        bevel(base, log, 5, 0.35f, 0.45f);
        for (int i = 0; i < 2; ++i) {
            // Two mushrooms at x 58 and 100 with heights 24 and 30. The stem is 0.6 of the height,
            // and the cap sits at 0.55 of it.
            float x = 58 + float(i) * 42, h = i == 0 ? 24.0f : 30.0f;
            top.fill(roundRect(x - 4, 40 - h * 0.6f, 8, h * 0.6f, 3), linear(x - 4, 0, x + 4, 0, hex(0xfff4e0), hex(0xc8b498)));
            // Cutting at the cap's centre line keeps only its upper dome.
            Shape cap = intersect(ellipse(x, 40 - h * 0.55f, 15, 12), rect(x - 16, 0, 32, 40 - h * 0.55f));
            top.fill(cap, radial(x - 4, 40 - h, 18, hex(0xffa060), hex(0xa03a10)));
            top.fill(circle(x - 5, 40 - h * 0.55f - 6, 2), hex(0xfff8f0));
            top.fill(circle(x + 5, 40 - h * 0.55f - 8, 1.6f), hex(0xfff8f0));
            bevel(top, cap, 2.5f, 0.35f, 0.3f);
        }
        break;
    }
    case ThemeKind::Underground: {
        // A rail trolley with a crate on top.
        base.fill(rect(0, 34, 280, 4), hex(0x5a5a60));
        Shape cart = roundRect(4, 4, 272, 28, 3);
        base.fill(cart, hardPaint(t, 37, 0, 0, 280, 40));
        bevel(base, cart, 3, 0.4f, 0.45f);
        for (int i = 0; i < 7; ++i) {
            // One wheel at the centre of each of the seven cells, on the rail at y 34.
            float x = float(i) * 40 + 20;
            base.fill(circle(x, 33, 6), radial(x - 2, 31, 7, hex(0x8a8a90), hex(0x202024)));
            base.fill(circle(x, 33, 2), hex(0x101012));
        }
        // The crate spans 46 to 114, inside the visible top cells.
        Shape crate = roundRect(46, 6, 68, 34, 2);
        top.fill(crate, hex(0x5a3a1a));
        for (int i = 0; i < 3; ++i) board(top, 48, 8 + float(i) * 10.5f, 64, 10, hex(0xa0703a), t.seed + 370 + std::uint32_t(i));
        break;
    }
    case ThemeKind::Kitchen: {
        // A stove with a big pot on it.
        Shape stove = roundRect(1, 2, 278, 37, 3);
        base.fill(stove, linear(0, 2, 0, 39, hex(0xf4f6f8), hex(0xa8b0b8)));
        for (int i = 0; i < 7; ++i) {
            // A burner and an oven door are drawn at the centre of each of the seven cells.
            float x = float(i) * 40 + 20;
            base.fill(circle(x, 12, 5), hex(0x2a2e34));
            base.fill(circle(x, 12, 2.5f), hex(0xd04020));
            base.fill(roundRect(x - 14, 22, 28, 13, 2), hex(0x2a2e34));
        }
        bevel(base, stove, 3, 0.4f, 0.4f);
        // The pot spans 50 to 110, and its two handles at 44 and 108 stay inside the visible range
        // 40 to 120.
        Shape pot = roundRect(50, 10, 60, 30, 6);
        top.fill(roundRect(44, 14, 8, 4, 2), hex(0x2a2e32));
        top.fill(roundRect(108, 14, 8, 4, 2), hex(0x2a2e32));
        top.fill(pot, linear(50, 0, 110, 0, {{0, hex(0x505860)}, {0.35f, hex(0xe0e6ec)}, {1, hex(0x383e44)}}));
        top.fill(ellipse(80, 10, 30, 4), hex(0x2a2e32));
        for (int i = 0; i < 4; ++i) top.fillSoft(circle(62 + float(i) * 12, 4 - float(i % 2), 3.5f), solid(rgba(1, 1, 1, 0.4f)), 3);
        break;
    }
    }
    // Only cells 1 and 2 of the top row are painted by the editor; keep the rest empty.
    top.clip(rect(40, 0, 80, 40));
    // The clipped top row fills y 0 to 40 of the result, and the base row fills y 40 to 80.
    c.over(top, 0, 0);
    c.over(base, 0, 40);
    // Pattern 0 is never painted into a level: it is the object's icon in the editor's palette.
    Canvas icon(40, 40);
    // The icon squeezes the two visible top cells (80 x 40) into 40 x 20 at y 6. Below it, the
    // full base (280 x 40) is squeezed into 40 x 14 at y 25, so the whole object fits in one cell.
    icon.over(top.crop(40, 0, 80, 40).resized(40, 20), 0, 6);
    icon.over(base.resized(40, 14), 0, 25);
    // The icon is written into the top-left cell, which the clip above had left empty.
    c.copy(icon, 0, 0);
    return c;
}

Canvas drawObject40(const Theme& t) {
    // 240 x 120 is six cells by three.
    Canvas c(240, 120);
    switch (t.kind) {
    case ThemeKind::Computer: {
        // A mainframe cabinet with tape reels and a light panel.
        Shape cab = roundRect(1, 1, 238, 118, 5);
        c.fill(cab, linear(0, 0, 0, 120, hex(0xc8ccd4), hex(0x6a7078)));
        bevel(c, cab, 5, 0.45f, 0.5f);
        for (int i = 0; i < 2; ++i) {
            // Two reel windows centred at x 40 and 100, each with reels at y 24 and 52.
            float x = 40 + float(i) * 60;
            Shape window = roundRect(x - 26, 10, 52, 56, 4);
            c.fill(window, hex(0x1a1e24));
            innerShadow(c, window, 4, 0.7f);
            for (float y : {24.0f, 52.0f}) {
                c.fill(circle(x, y, 11), radial(x - 3, y - 3, 12, hex(0x5a5f66), hex(0x202428)));
                c.fill(circle(x, y, 4), hex(0xd0d4da));
                // Three spokes 120 degrees apart, each rotated about the reel's centre.
                for (int s = 0; s < 3; ++s) c.fill(rotate(rect(x - 1, y - 10, 2, 5), x, y, float(s) * 120), hex(0x8a9098));
            }
        }
        Shape panel = roundRect(140, 10, 90, 56, 3);
        c.fill(panel, hex(0x20242a));
        for (int r = 0; r < 5; ++r)
            for (int k = 0; k < 8; ++k) {
                // The hue is (r * 5 + k * 3) % 7 times 50 degrees. For r = 1 and k = 2 that is (5
                // + 6) % 7 = 4, so hue 200.
                Rgba led = hsv(float((r * 5 + k * 3) % 7) * 50, 0.7f, 1);
                float x = 148 + float(k) * 10.5f, y = 18 + float(r) * 10;
                // The LEDs where (r * 3 + k) % 4 is 0 are lit: they get a glow and full colour.
                // The rest are drawn darkened by 0.6.
                if ((r * 3 + k) % 4 == 0) glow(c, circle(x, y, 1.5f), 3, led, 0.6f);
                c.fill(circle(x, y, 2.2f), (r * 3 + k) % 4 == 0 ? led : darken(led, 0.6f));
            }
        for (int i = 0; i < 5; ++i) {
            // Five vents 44 apart, from x 14 to 226, each with five slots.
            Shape vent = roundRect(14 + float(i) * 44, 78, 36, 30, 2);
            c.fill(vent, hex(0x3a3f46));
            for (int k = 0; k < 5; ++k) c.fill(rect(16 + float(i) * 44, 81 + float(k) * 5.6f, 32, 2.5f), hex(0x1a1e22));
        }
        break;
    }
    case ThemeKind::Forest: {
        // A log cabin with a roof and a round window.
        Shape roof = polygon({{0, 40}, {0, 24}, {120, 1}, {240, 24}, {240, 40}});
        // The seven wall logs are drawn before the roof, so the roof's shadow and eaves fall over
        // the top log.
        for (int i = 0; i < 7; ++i) board(c, 8, 40 + float(i) * 11.4f, 224, 10.6f, hex(0x8a5a2c), t.seed + 400 + std::uint32_t(i));
        dropShadow(c, roof, 0, 3, 3, rgba(0, 0, 0, 0.6f));
        c.fill(roof, linear(0, 0, 0, 40, hex(0x6a8a3a), hex(0x2a4a1a)));
        // Shingle rows.
        for (int r = 0; r < 3; ++r) {
            float y = 16 + float(r) * 8;
            // Each shingle line is intersected with the roof, so it stops at the sloping roof
            // edges.
            c.fill(intersect(roof, rect(0, y, 240, 1.2f)), withAlpha(hex(0x1a2a0a), 0.6f));
        }
        bevel(c, roof, 4, 0.4f, 0.4f);
        Shape door = roundRect(100, 64, 40, 56, 10);
        c.fill(door, linear(0, 64, 0, 120, hex(0x5a3a1a), hex(0x2a1a0a)));
        c.fill(circle(132, 94, 2.5f), hex(0xf0c040));
        bevel(c, door, 3, 0.3f, 0.4f);
        for (float x : {50.0f, 190.0f}) {
            Shape window = circle(x, 80, 14);
            glow(c, window, 8, hex(0xffd070), 0.5f);
            c.fill(window, radial(x, 80, 14, hex(0xfff0b0), hex(0xf0a030)));
            // The two bars form a cross over each round window.
            c.fill(rect(x - 1, 66, 2, 28), hex(0x4a2a10));
            c.fill(rect(x - 14, 79, 28, 2), hex(0x4a2a10));
            c.stroke(window, 3, hex(0x4a2a10));
        }
        break;
    }
    case ThemeKind::Underground: {
        // A mine entrance: a timbered frame round a dark tunnel.
        c.fill(rect(0, 0, 240, 120), hardPaint(t, 400, 0, 0, 240, 120));
        // A rectangle united with an ellipse makes an arched opening: square below y 50, rounded
        // above.
        Shape tunnel = unite(rect(40, 50, 160, 70), ellipse(120, 50, 80, 44));
        c.fill(tunnel, radial(120, 100, 110, 80, {{0, hex(0x000000)}, {1, hex(0x1a120c)}}));
        // The two extra arguments past the ones used elsewhere in this file shape the tunnel's
        // inner shadow.
        innerShadow(c, tunnel, 10, 0.8f, 0, 4);
        board(c, 30, 30, 16, 90, hex(0x8a5a30), t.seed + 41);
        board(c, 194, 30, 16, 90, hex(0x8a5a30), t.seed + 42);
        // The lintel is drawn after the posts so it caps them.
        board(c, 22, 20, 196, 16, hex(0x9a6a38), t.seed + 43);
        c.fill(rect(60, 112, 120, 4), hex(0x6a6a70));
        // Six sleepers under the rail, 20 apart from x 66.
        for (int i = 0; i < 6; ++i) c.fill(rect(66 + float(i) * 20, 108, 8, 12), hex(0x5a3a1a));
        glow(c, circle(60, 48, 5), 8, hex(0xffa040), 0.7f);
        c.fill(circle(60, 48, 5), hex(0xfff0a0));
        // Bevelling the whole rectangle shades the edge of the rock face around the entrance.
        bevel(c, rect(0, 0, 240, 120), 5, 0.35f, 0.45f);
        break;
    }
    case ThemeKind::Kitchen: {
        // A dresser with plates on its shelves.
        Shape body = roundRect(2, 2, 236, 116, 4);
        c.fill(body, linear(0, 0, 0, 120, hex(0xb8804a), hex(0x6a3a1a)));
        bevel(c, body, 5, 0.4f, 0.45f);
        for (int s = 0; s < 2; ++s) {
            Shape shelf = roundRect(10, 8 + float(s) * 34, 220, 30, 2);
            c.fill(shelf, hex(0x4a2a14));
            innerShadow(c, shelf, 4, 0.6f);
            for (int k = 0; k < 6; ++k) {
                // Six plates per shelf at x 30 + 36k (30 to 210), centred vertically in each
                // shelf.
                float x = 30 + float(k) * 36, y = 22 + float(s) * 34;
                Shape plate = circle(x, y, 12);
                c.fill(plate, radial(x - 3, y - 3, 13, hex(0xffffff), hex(0xb8c4d0)));
                c.stroke(circle(x, y, 8), 1.2f, hex(0x3a6ab0));
            }
        }
        for (int d = 0; d < 3; ++d) {
            Shape drawer = roundRect(10 + float(d) * 74, 80, 68, 32, 3);
            c.fill(drawer, linear(0, 80, 0, 112, hex(0xc8925a), hex(0x7a4a24)));
            bevel(c, drawer, 2.5f, 0.4f, 0.4f);
            // Each knob sits at the drawer's centre: the drawer starts at 10 + 74d and is 68 wide,
            // so the centre is 44 + 74d.
            c.fill(circle(44 + float(d) * 74, 96, 3), radial(43 + float(d) * 74, 95, 4, hex(0xfff0c0), hex(0xa07a20)));
        }
        break;
    }
    }
    return c;
}

}  // namespace qm::artgen
