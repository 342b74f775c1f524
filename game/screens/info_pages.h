// Screen 6, the information pages: seven pages turned with Page Up, Page Down and the arrows.
#pragma once

namespace qm {

struct Game;

// The page shown is the shared `infoPage` (the title menu asks for page 1, F1 for page 7).
struct InfoPagesState {
    int pageButton = 0;  // this frame's click: 0 none, 1 back arrow, 2 forward arrow

    bool operator==(const InfoPagesState&) const = default;
};

void infoPagesProc(Game& game, int lag);

}  // namespace qm
