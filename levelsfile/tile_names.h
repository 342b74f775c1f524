// The names the programs show for tile codes: the catalogue's name in words, with the code.
#pragma once

#include <cstdint>
#include <string>

namespace qm {

// "wall bricks (27)"; "code 90" for a code the catalogue does not know.
std::string tileDescription(std::int32_t code);

}  // namespace qm
