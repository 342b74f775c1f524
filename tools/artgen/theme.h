// The four tile-set looks: colours and materials that the shared tile drawings are painted in.
#pragma once

#include <cstdint>
#include <string>

#include "artkit/colour.h"

namespace qm::artgen {

using art::Rgba;

enum class ThemeKind { Computer, Forest, Underground, Kitchen };

struct Theme {
    ThemeKind kind;
    std::string name;
    std::uint32_t seed;
    Rgba backdropDeep, backdropLight, backdropDetail;  // the floor seen through empty cells
    Rgba wall, wallLight, wallDark;                    // indestructible walls
    Rgba brick, brickDark, mortar;                     // destructible walls
    Rgba frame, frameDark;                             // the border ring
    Rgba ground[3];                                    // the three edible ground variants
    Rgba groundDetail[3];
    Rgba accent, accentDark;                           // lights, ports, exit glow
    Rgba ballLight, ballDark, ballDetail;              // the rolling ball
};

// The theme for a tile-set package name ("computer", "forest", "underground", "kitchen").
// Returns false for any other name.
bool themeFor(const std::string& packageName, Theme& out);

}  // namespace qm::artgen
