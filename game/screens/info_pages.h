// Screen 6, the information pages, turned with Page Up and Page Down.
#pragma once

namespace qm {

struct Game;

struct InfoPagesState {
    bool pageKeyWasHeld = false;  // a page turns once per press of Page Up or Page Down

    bool operator==(const InfoPagesState&) const = default;
};

void infoPagesProc(Game& game, int lag);

}  // namespace qm
