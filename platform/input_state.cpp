// Applies the key and joystick edges a backend reported since the last frame.
#include "platform/input_state.h"

namespace qm {

void InputDevice::update() {
    for (const Edge& e : pending_) {
        if (e.down)
            set(e.bit);
        else
            clear(e.bit);
    }
    pending_.clear();
}

}  // namespace qm
