// Input-state bits (four directions, buttons 1 to 32) refreshed once per frame from bound keys.
#pragma once

#include <cstdint>
#include <vector>

namespace qm {

enum class InputBit : int {
    Up = 0, Down, Left, Right,
    Button1, Button2, Button3, Button4, Button5, Button6, Button7, Button8,
    Button9, Button10, Button11, Button12, Button13, Button14, Button15, Button16,
    Button17, Button18, Button19, Button20, Button21, Button22, Button23, Button24,
    Button25, Button26, Button27, Button28, Button29, Button30, Button31, Button32,
};
constexpr InputBit buttonBit(int n) { return static_cast<InputBit>(static_cast<int>(InputBit::Button1) + n - 1); }

// Between the edges a bound control reports, a bit keeps whatever value the program gave it.
// Backends report edges with press()/release(); update() applies them in order, once per frame.
class InputDevice {
public:
    void press(InputBit bit) { pending_.push_back({bit, true}); }
    void release(InputBit bit) { pending_.push_back({bit, false}); }
    void update();

    bool isSet(InputBit bit) const { return (bits_ >> static_cast<int>(bit)) & 1u; }
    void set(InputBit bit) { bits_ |= mask(bit); }
    void clear(InputBit bit) { bits_ &= ~mask(bit); }
    std::uint64_t bits() const { return bits_; }
    void setBits(std::uint64_t bits) { bits_ = bits; }

private:
    static std::uint64_t mask(InputBit bit) { return std::uint64_t(1) << static_cast<int>(bit); }
    struct Edge { InputBit bit; bool down; };
    std::vector<Edge> pending_;
    std::uint64_t bits_ = 0;
};

}  // namespace qm
