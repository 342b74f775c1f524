// Input-state bits: four directions and buttons 1 to 32, as a plain value.
#pragma once

#include <cstdint>

namespace qm {

enum class InputBit : int {
    Up = 0, Down, Left, Right,
    Button1, Button2, Button3, Button4, Button5, Button6, Button7, Button8,
    Button9, Button10, Button11, Button12, Button13, Button14, Button15, Button16,
    Button17, Button18, Button19, Button20, Button21, Button22, Button23, Button24,
    Button25, Button26, Button27, Button28, Button29, Button30, Button31, Button32,
};
constexpr InputBit buttonBit(int n) { return static_cast<InputBit>(static_cast<int>(InputBit::Button1) + n - 1); }

// Bound controls set and clear their bits through the edges of a frame's input; between the
// edges a bit keeps whatever value the program gave it.
class InputBits {
public:
    bool isSet(InputBit bit) const { return (bits_ >> static_cast<int>(bit)) & 1u; }
    void set(InputBit bit) { bits_ |= mask(bit); }
    void clear(InputBit bit) { bits_ &= ~mask(bit); }
    std::uint64_t bits() const { return bits_; }

    bool operator==(const InputBits&) const = default;

private:
    static std::uint64_t mask(InputBit bit) { return std::uint64_t(1) << static_cast<int>(bit); }
    std::uint64_t bits_ = 0;
};

}  // namespace qm
