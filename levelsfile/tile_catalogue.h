// The tile codes of a level: each code's name, its picture and what the game, the editor and the art tools know of it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace qm {

// A tile code is both a cell's identity and the index of its picture in the level's tile set.
namespace tile {

inline constexpr std::int32_t kBackdrop = 0;  // picture 0: the tile set's full-screen backdrop, never a cell
inline constexpr std::int32_t kBorderTopLeft = 1;
inline constexpr std::int32_t kBorderTopRight = 2;
inline constexpr std::int32_t kBorderHorizontal = 3;  // top and bottom edge
inline constexpr std::int32_t kBorderVertical = 4;    // left and right edge
inline constexpr std::int32_t kBorderBottomLeft = 5;
inline constexpr std::int32_t kBorderBottomRight = 6;
inline constexpr std::int32_t kSnappedCircuit = 7;       // a circuit being eaten in place
inline constexpr std::int32_t kSnappedInfotron = 8;      // an infotron being taken in place
inline constexpr std::int32_t kInfotronRollingLeft = 9;  // picture of a moving infotron only
inline constexpr std::int32_t kBallRollingLeft = 10;     // picture of a moving ball only
inline constexpr std::int32_t kReserved = 11;            // held by something in motion, or by a multi-cell object
inline constexpr std::int32_t kInfotron = 12;
inline constexpr std::int32_t kExtraLife = 13;
inline constexpr std::int32_t kDust = 14;   // may be walked into; nothing else happens
inline constexpr std::int32_t kEmpty = 15;  // one-shot animations end as this
inline constexpr std::int32_t kCircuitA = 16;  // the fill of a new level
inline constexpr std::int32_t kCircuitB = 17;
inline constexpr std::int32_t kCircuitC = 18;
inline constexpr std::int32_t kBomb = 19;
inline constexpr std::int32_t kBall = 20;
inline constexpr std::int32_t kCharge = 21;
inline constexpr std::int32_t kFallingCharge = 22;
// Bounce pads, named by the way they throw the player standing on them.
inline constexpr std::int32_t kBounceRight = 23;
inline constexpr std::int32_t kBounceUp = 24;
inline constexpr std::int32_t kBounceDown = 25;
inline constexpr std::int32_t kBounceLeft = 26;
inline constexpr std::int32_t kWallBricks = 27;
inline constexpr std::int32_t kWallCracked = 28;
inline constexpr std::int32_t kLongRow = 29;     // a row of cells cut from one picture, drawn on top
inline constexpr std::int32_t kBlock = 30;       // two cells, or a 7 x 2 block
inline constexpr std::int32_t kLongColumn = 31;  // a column as long as the long row, drawn on top
inline constexpr std::int32_t kCrate = 32;
inline constexpr std::int32_t kGrate = 33;  // drawn on top
inline constexpr std::int32_t kWallSmallBricks = 34;
inline constexpr std::int32_t kCobbles = 35;
inline constexpr std::int32_t kRow7 = 36;       // a row of 7 cells
inline constexpr std::int32_t kObject7x2 = 37;  // 7 x 2 cells
inline constexpr std::int32_t kCrawler = 38;    // enemy that turns on the spot before it sets off
inline constexpr std::int32_t kSpark = 39;      // enemy that turns at once
inline constexpr std::int32_t kObject6x3 = 40;  // 6 x 3 cells
inline constexpr std::int32_t kHardware = 41;
inline constexpr std::int32_t kWallGrooved = 42;
inline constexpr std::int32_t kWallEmblem = 43;
inline constexpr std::int32_t kWallRibbed = 44;
inline constexpr std::int32_t kWallBraced = 45;
inline constexpr std::int32_t kWallVent = 46;
inline constexpr std::int32_t kWallHazard = 47;
inline constexpr std::int32_t kWallLamp = 48;
// Ports, named by the way they let the player cross.
inline constexpr std::int32_t kPortRight = 49;
inline constexpr std::int32_t kPortDown = 50;
inline constexpr std::int32_t kPortLeft = 51;
inline constexpr std::int32_t kPortUp = 52;
inline constexpr std::int32_t kConsole = 53;       // moving against it sets off the charges near the player
inline constexpr std::int32_t kConsoleOnce = 54;   // the same, moving down only; then spent
inline constexpr std::int32_t kConsoleSpent = 55;
inline constexpr std::int32_t kWallScreen = 56;
inline constexpr std::int32_t kPipeHorizontal = 57;
inline constexpr std::int32_t kPipeVertical = 58;
inline constexpr std::int32_t kDecorA = 59;
inline constexpr std::int32_t kDecorB = 60;
inline constexpr std::int32_t kDecorC = 61;
inline constexpr std::int32_t kDecorD = 62;
inline constexpr std::int32_t kExit = 63;         // the player leaves standing in the cell below it
inline constexpr std::int32_t kTrapTop = 64;      // painted with a timed trap below it
inline constexpr std::int32_t kTimedTrap = 65;
inline constexpr std::int32_t kBlowerLeft = 66;   // pushes the player left; drawn over two cells below
inline constexpr std::int32_t kBlowerRight = 67;  // pushes the player right; drawn over two cells below
inline constexpr std::int32_t kTurbine = 68;      // 3 x 3 animated machine
inline constexpr std::int32_t kSignpost = 69;
// Vanishing circuits: what an eaten circuit leaves behind, one per circuit and direction of the
// step (see vanishingCircuitOf); a one-shot animation that ends as kEmpty.
inline constexpr std::int32_t kFirstVanishingCircuit = 70;
inline constexpr std::int32_t kLastVanishingCircuit = 81;

// Codes that have a picture in every tile set: 0..kCodeCount-1.
inline constexpr std::int32_t kCodeCount = 82;
// The editor's palette offers these codes, three to a row.
inline constexpr std::int32_t kFirstPaletteCode = 12;
inline constexpr std::int32_t kLastPaletteCode = 71;

}  // namespace tile

// The direction of the step that ate a circuit, in the order the vanishing circuits come.
enum class VanishDirection : std::int32_t { Right = 0, Left = 1, Up = 2, Down = 3 };

// What circuit `circuit` (kCircuitA..kCircuitC) leaves behind when eaten by a step in `direction`.
constexpr std::int32_t vanishingCircuitOf(std::int32_t circuit, VanishDirection direction) {
    return tile::kFirstVanishingCircuit + 4 * (circuit - tile::kCircuitA) + static_cast<std::int32_t>(direction);
}

enum class TileKind : std::uint8_t {
    Backdrop,
    Border,
    Snapped,  // a circuit or infotron being taken in place
    Rolling,  // a picture of a moving object only; never stays in a cell
    Reserved,
    Infotron,
    ExtraLife,
    Dust,
    Empty,
    Circuit,
    Bomb,
    Ball,
    Charge,
    FallingCharge,
    BouncePad,
    Wall,    // a plain wall cell; which ones a blast clears goes by code
    Object,  // a painted object over several cells
    Enemy,
    Port,
    Console,
    Exit,
    Trap,
    Blower,
    Machine,
    VanishingCircuit,
};

// How the editor paints a code into a level, and which layer the painted cells get.
enum class PaintShape : std::uint8_t {
    Single,         // one cell
    OnTop,          // one cell drawn over everything (layer 102)
    PictureRow,     // a row of (picture width / 40) cells, patterns 0, 1, ..., on top
    PictureColumn,  // a column as long as the long row's picture, patterns 0, 1, ..., on top
    PairOrBlock,    // two cells in a row, or 7 x 2 cells when the picture is wideWidth wide
    WideRow,        // a row of 7 cells when the picture is wideWidth wide, else one cell
    WideArch,       // 7 x 2 cells when the picture is wideWidth wide, else one cell
    WideBlock,      // 6 x 3 cells when the picture is wideWidth wide, else one cell
    ExitColumn,     // the exit, empty below it, reserved below that
    TrapPair,       // the trap top with a timed trap below it
    ColumnBelow,    // the cell and two reserved cells below it
    Square,         // the cell over a 3 x 3 block of reserved cells
};

struct TileInfo {
    std::int32_t code;
    TileKind kind;
    std::string_view name;        // the picture is named "tNN_<name>" in a tile set
    std::int16_t pictureFrames;   // frames its picture holds in a row (1: a still picture or an object cut into cells)
    std::int16_t animFrames;      // frames the grid animation runs through; 0: not animated
    std::int16_t animSpeed;       // frames per second of that animation
    bool speedFollowsGameSpeed;   // animSpeed is worked out from the game speed instead
    PaintShape paint;
    std::int16_t wideWidth;       // picture width that gives the object its large painted form; 0: none
};

namespace detail {

constexpr TileInfo still(std::int32_t code, TileKind kind, std::string_view name,
                         PaintShape paint = PaintShape::Single, std::int16_t wideWidth = 0) {
    return {code, kind, name, 1, 0, 0, false, paint, wideWidth};
}
constexpr TileInfo framed(std::int32_t code, TileKind kind, std::string_view name, std::int16_t frames) {
    return {code, kind, name, frames, 0, 0, false, PaintShape::Single, 0};
}
constexpr TileInfo animated(std::int32_t code, TileKind kind, std::string_view name, std::int16_t frames,
                            std::int16_t speed, PaintShape paint = PaintShape::Single) {
    return {code, kind, name, frames, frames, speed, false, paint, 0};
}
constexpr TileInfo vanishing(std::int32_t circuit, VanishDirection direction, std::string_view name) {
    return {vanishingCircuitOf(circuit, direction), TileKind::VanishingCircuit, name, 20, 20, 0, true, PaintShape::Single, 0};
}

}  // namespace detail

// One entry per code, in code order.
inline constexpr std::array<TileInfo, tile::kCodeCount> kTileCatalogue = [] {
    using namespace tile;
    using detail::animated, detail::framed, detail::still, detail::vanishing;
    using K = TileKind;
    using P = PaintShape;
    return std::array<TileInfo, kCodeCount>{{
        still(kBackdrop, K::Backdrop, "backdrop"),
        still(kBorderTopLeft, K::Border, "border_tl"),
        still(kBorderTopRight, K::Border, "border_tr"),
        still(kBorderHorizontal, K::Border, "border_h"),
        still(kBorderVertical, K::Border, "border_v"),
        still(kBorderBottomLeft, K::Border, "border_bl"),
        still(kBorderBottomRight, K::Border, "border_br"),
        framed(kSnappedCircuit, K::Snapped, "snapped_circuit", 5),
        framed(kSnappedInfotron, K::Snapped, "snapped_infotron", 5),
        framed(kInfotronRollingLeft, K::Rolling, "infotron_roll_left", 9),
        framed(kBallRollingLeft, K::Rolling, "ball_roll_left", 9),
        still(kReserved, K::Reserved, "reserved"),
        framed(kInfotron, K::Infotron, "infotron", 9),
        still(kExtraLife, K::ExtraLife, "extra_life"),
        still(kDust, K::Dust, "dust"),
        still(kEmpty, K::Empty, "empty"),
        still(kCircuitA, K::Circuit, "circuit_a"),
        still(kCircuitB, K::Circuit, "circuit_b"),
        still(kCircuitC, K::Circuit, "circuit_c"),
        framed(kBomb, K::Bomb, "bomb", 5),
        framed(kBall, K::Ball, "ball", 9),
        still(kCharge, K::Charge, "charge"),
        still(kFallingCharge, K::FallingCharge, "falling_charge"),
        still(kBounceRight, K::BouncePad, "bounce_right"),
        still(kBounceUp, K::BouncePad, "bounce_up"),
        still(kBounceDown, K::BouncePad, "bounce_down"),
        still(kBounceLeft, K::BouncePad, "bounce_left"),
        still(kWallBricks, K::Wall, "wall_bricks"),
        still(kWallCracked, K::Wall, "wall_cracked"),
        still(kLongRow, K::Object, "long_row", P::PictureRow),
        still(kBlock, K::Object, "object_2", P::PairOrBlock, 280),
        still(kLongColumn, K::Object, "long_column", P::PictureColumn),
        still(kCrate, K::Wall, "crate"),
        still(kGrate, K::Wall, "grate", P::OnTop),
        still(kWallSmallBricks, K::Wall, "wall_small_bricks"),
        still(kCobbles, K::Wall, "cobbles"),
        still(kRow7, K::Object, "row_7", P::WideRow, 280),
        still(kObject7x2, K::Object, "object_7x2", P::WideArch, 280),
        framed(kCrawler, K::Enemy, "crawler", 8),
        framed(kSpark, K::Enemy, "spark", 4),
        still(kObject6x3, K::Object, "object_6x3", P::WideBlock, 240),
        still(kHardware, K::Wall, "hardware"),
        still(kWallGrooved, K::Wall, "wall_grooved"),
        still(kWallEmblem, K::Wall, "wall_emblem"),
        still(kWallRibbed, K::Wall, "wall_ribbed"),
        still(kWallBraced, K::Wall, "wall_braced"),
        still(kWallVent, K::Wall, "wall_vent"),
        still(kWallHazard, K::Wall, "wall_hazard"),
        still(kWallLamp, K::Wall, "wall_lamp"),
        animated(kPortRight, K::Port, "port_right", 4, 10, P::OnTop),
        animated(kPortDown, K::Port, "port_down", 4, 10, P::OnTop),
        animated(kPortLeft, K::Port, "port_left", 4, 10, P::OnTop),
        animated(kPortUp, K::Port, "port_up", 4, 10, P::OnTop),
        still(kConsole, K::Console, "console"),
        still(kConsoleOnce, K::Console, "console_once"),
        still(kConsoleSpent, K::Console, "console_spent"),
        still(kWallScreen, K::Wall, "wall_screen"),
        still(kPipeHorizontal, K::Wall, "pipe_h"),
        still(kPipeVertical, K::Wall, "pipe_v"),
        still(kDecorA, K::Wall, "decor_a"),
        still(kDecorB, K::Wall, "decor_b"),
        still(kDecorC, K::Wall, "decor_c"),
        still(kDecorD, K::Wall, "decor_d"),
        still(kExit, K::Exit, "exit", P::ExitColumn),
        still(kTrapTop, K::Trap, "trap_top", P::TrapPair),
        animated(kTimedTrap, K::Trap, "timed_trap", 8, 10),
        animated(kBlowerLeft, K::Blower, "blower_left", 11, 50, P::ColumnBelow),
        animated(kBlowerRight, K::Blower, "blower_right", 11, 50, P::ColumnBelow),
        animated(kTurbine, K::Machine, "turbine", 10, 50, P::Square),
        still(kSignpost, K::Wall, "signpost"),
        vanishing(kCircuitA, VanishDirection::Right, "vanish_a_right"),
        vanishing(kCircuitA, VanishDirection::Left, "vanish_a_left"),
        vanishing(kCircuitA, VanishDirection::Up, "vanish_a_up"),
        vanishing(kCircuitA, VanishDirection::Down, "vanish_a_down"),
        vanishing(kCircuitB, VanishDirection::Right, "vanish_b_right"),
        vanishing(kCircuitB, VanishDirection::Left, "vanish_b_left"),
        vanishing(kCircuitB, VanishDirection::Up, "vanish_b_up"),
        vanishing(kCircuitB, VanishDirection::Down, "vanish_b_down"),
        vanishing(kCircuitC, VanishDirection::Right, "vanish_c_right"),
        vanishing(kCircuitC, VanishDirection::Left, "vanish_c_left"),
        vanishing(kCircuitC, VanishDirection::Up, "vanish_c_up"),
        vanishing(kCircuitC, VanishDirection::Down, "vanish_c_down"),
    }};
}();

namespace detail {
constexpr bool catalogueInCodeOrder() {
    for (std::size_t i = 0; i < kTileCatalogue.size(); ++i)
        if (kTileCatalogue[i].code != static_cast<std::int32_t>(i)) return false;
    return true;
}
}  // namespace detail
static_assert(detail::catalogueInCodeOrder(), "entry k of the tile catalogue describes code k");

// The entry of a code; nullptr for a code the catalogue does not know.
constexpr const TileInfo* tileInfo(std::int32_t code) {
    if (code < 0 || code >= tile::kCodeCount) return nullptr;
    return &kTileCatalogue[static_cast<std::size_t>(code)];
}

constexpr bool isTileKind(std::int32_t code, TileKind kind) {
    const TileInfo* info = tileInfo(code);
    return info && info->kind == kind;
}
constexpr bool isBorderTile(std::int32_t code) { return isTileKind(code, TileKind::Border); }
constexpr bool isCircuitTile(std::int32_t code) { return isTileKind(code, TileKind::Circuit); }
constexpr bool isEnemyTile(std::int32_t code) { return isTileKind(code, TileKind::Enemy); }
constexpr bool isPortTile(std::int32_t code) { return isTileKind(code, TileKind::Port); }
constexpr bool isVanishingCircuitTile(std::int32_t code) { return isTileKind(code, TileKind::VanishingCircuit); }
constexpr bool isPaletteTile(std::int32_t code) {
    return code >= tile::kFirstPaletteCode && code <= tile::kLastPaletteCode;
}

}  // namespace qm
