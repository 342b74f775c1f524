// Colour palettes of the four tile sets.
#include "artgen/theme.h"

namespace qm::artgen {

using art::hex;

namespace {

Theme computer() {
    // Theme{} zero-initialises every field before the assignments below; all four palettes set
    // every field of Theme, so a field added later stays zero in any palette that omits it.
    Theme t{};
    t.kind = ThemeKind::Computer;
    t.name = "computer";
    // The seed drives the ValueNoise in the backdrops and grounds; the grounds and the dust add
    // offsets to it, so each theme's textures differ.
    t.seed = 1101;
    t.backdropDeep = hex(0x0b1420);
    t.backdropLight = hex(0x16283a);
    t.backdropDetail = hex(0x2a5a70);
    t.wall = hex(0x6a7684);
    t.wallLight = hex(0xb4c2d0);
    t.wallDark = hex(0x2c343e);
    t.brick = hex(0x8a5a3c);
    t.brickDark = hex(0x4a2c1c);
    t.mortar = hex(0x2a2420);
    t.frame = hex(0x586878);
    t.frameDark = hex(0x1c242c);
    // Index v of ground pairs with index v of groundDetail; drawGround's variant selects both.
    t.ground[0] = hex(0x2f7a3c);
    t.ground[1] = hex(0x2c5a8a);
    t.ground[2] = hex(0x7a5a2c);
    t.groundDetail[0] = hex(0xd8c060);
    t.groundDetail[1] = hex(0x9ad0f0);
    t.groundDetail[2] = hex(0xe0a060);
    t.accent = hex(0x40d0ff);
    t.accentDark = hex(0x105070);
    t.ballLight = hex(0xeef2f8);
    t.ballDark = hex(0x384250);
    t.ballDetail = hex(0x202830);
    return t;
}

Theme forest() {
    // Same layout as the computer palette, with its own seed and colours.
    Theme t{};
    t.kind = ThemeKind::Forest;
    t.name = "forest";
    t.seed = 2202;
    t.backdropDeep = hex(0x1a1a0e);
    t.backdropLight = hex(0x2e2c16);
    t.backdropDetail = hex(0x4a4424);
    t.wall = hex(0x7a7468);
    t.wallLight = hex(0xc4bca8);
    t.wallDark = hex(0x34302a);
    t.brick = hex(0x8a6034);
    t.brickDark = hex(0x4a3018);
    t.mortar = hex(0x2a2010);
    t.frame = hex(0x5a4028);
    t.frameDark = hex(0x24180c);
    t.ground[0] = hex(0x4a8a2c);
    t.ground[1] = hex(0x2e6a3a);
    t.ground[2] = hex(0x7a8a2c);
    t.groundDetail[0] = hex(0xa8e060);
    t.groundDetail[1] = hex(0x70c080);
    t.groundDetail[2] = hex(0xf0d060);
    t.accent = hex(0xffd860);
    t.accentDark = hex(0x806010);
    t.ballLight = hex(0xc8c4b8);
    t.ballDark = hex(0x44423c);
    t.ballDetail = hex(0x507a30);
    return t;
}

Theme underground() {
    // Same layout as the others, with its own seed.
    Theme t{};
    t.kind = ThemeKind::Underground;
    t.name = "underground";
    t.seed = 3303;
    t.backdropDeep = hex(0x120c0a);
    t.backdropLight = hex(0x261a14);
    t.backdropDetail = hex(0x3c2a20);
    t.wall = hex(0x5c5650);
    t.wallLight = hex(0xa8a098);
    t.wallDark = hex(0x26221e);
    t.brick = hex(0x7a4a30);
    t.brickDark = hex(0x3c2214);
    t.mortar = hex(0x1e140e);
    t.frame = hex(0x4a4440);
    t.frameDark = hex(0x181412);
    t.ground[0] = hex(0x7a5434);
    t.ground[1] = hex(0x8a4430);
    t.ground[2] = hex(0x4a3a2c);
    t.groundDetail[0] = hex(0xb08860);
    t.groundDetail[1] = hex(0xc87a58);
    t.groundDetail[2] = hex(0x8a7460);
    t.accent = hex(0xff9a40);
    t.accentDark = hex(0x7a3a10);
    t.ballLight = hex(0xb8aca0);
    t.ballDark = hex(0x3a302a);
    t.ballDetail = hex(0xe8e0f0);
    return t;
}

Theme kitchen() {
    // Same layout as the others. This theme's ballDetail is the darkest of its three ball colours.
    Theme t{};
    t.kind = ThemeKind::Kitchen;
    t.name = "kitchen";
    t.seed = 4404;
    t.backdropDeep = hex(0x2a1c18);
    t.backdropLight = hex(0x4a3428);
    t.backdropDetail = hex(0x6a4a34);
    t.wall = hex(0xc8ccd0);
    t.wallLight = hex(0xffffff);
    t.wallDark = hex(0x6a7078);
    t.brick = hex(0xb05a40);
    t.brickDark = hex(0x602a1c);
    t.mortar = hex(0xe8dcc8);
    t.frame = hex(0x8a5a36);
    t.frameDark = hex(0x3a2414);
    t.ground[0] = hex(0xe8b860);
    t.ground[1] = hex(0xf0d050);
    t.ground[2] = hex(0xc87a9a);
    t.groundDetail[0] = hex(0x8a5a2c);
    t.groundDetail[1] = hex(0xc89a20);
    t.groundDetail[2] = hex(0xfff0f4);
    t.accent = hex(0xff6a40);
    t.accentDark = hex(0x7a2010);
    t.ballLight = hex(0x9ad060);
    t.ballDark = hex(0x1e4a1a);
    t.ballDetail = hex(0x0e2a0c);
    return t;
}

}  // namespace

// The name is compared exactly and is case-sensitive, so "Forest" returns false. out is written
// only on a match and is left untouched when false is returned. Each builder sets name to the very
// string that selects it.
bool themeFor(const std::string& packageName, Theme& out) {
    if (packageName == "computer") out = computer();
    else if (packageName == "forest") out = forest();
    else if (packageName == "underground") out = underground();
    else if (packageName == "kitchen") out = kitchen();
    else return false;
    return true;
}

}  // namespace qm::artgen
